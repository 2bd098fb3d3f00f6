// The task texts of every language: each file complete and clean, each text with the numbers and
// colour tags of its English text, and the table in the layout the readers index.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "state/Modules.h"
#include "tasks/LanguageTask.h"
#include "texts/TextData.h"

namespace {

// The numbers of a text, thousands separators (",", ".", spaces) dropped: "50,000" and
// "50 000" both read 50000.
std::vector<std::string> Numbers(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            current += c;
            continue;
        }
        // A separator between two digit groups keeps the number going.
        auto digitAt = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
        // The separator must be followed directly by a digit: "1,000" reads 1000, while "5, 10"
        // gives 5 and 10. A decimal point is dropped too, so "3.5" reads 35.
        if (!current.empty() && (c == ',' || c == '.' || c == ' ') && digitAt(i + 1)) continue;
        // The UTF-8 no-break space takes two bytes; the extra step here and the loop's own pass
        // over both.
        if (!current.empty() && text.compare(i, 2, "\xC2\xA0") == 0 && digitAt(i + 2)) {
            ++i;
            continue;
        }
        // The narrow no-break space takes three bytes, so two extra steps are needed.
        if (!current.empty() && text.compare(i, 3, "\xE2\x80\xAF") == 0 && digitAt(i + 3)) {
            i += 2;
            continue;
        }
        if (!current.empty()) out.push_back(current), current.clear();
    }
    if (!current.empty()) out.push_back(current);
    // A translation may name its numbers in another order than the English text, so only the set
    // with its repeats is compared.
    std::sort(out.begin(), out.end());
    return out;
}

// Tags keep their order, unlike the numbers: an opening tag that moved behind its closing tag must
// show as a difference.
std::vector<std::string> Tags(const std::string& text) {
    std::vector<std::string> out;
    static const std::regex tag("<[^>]*>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

}  // namespace

TEST(LanguageTask, EveryLanguageFileIsCompleteAndClean) {
    // Comparing with an empty list, rather than testing for emptiness, prints the problems
    // themselves on failure.
    EXPECT_EQ(LanguageTask::BuildProblems(), std::vector<std::string>{});
    ASSERT_EQ(LanguageTask::taskContent().size(), 160u);
    for (const auto& list : LanguageTask::taskContent()) EXPECT_EQ(list.size(), 11u);
    EXPECT_EQ(LanguageTask::taskTitle().size(), 11u);
    EXPECT_EQ(LanguageTask::taskButSkip().size(), 11u);
}

TEST(LanguageTask, TranslationsKeepTheNumbersAndTagsOfTheEnglishText) {
    std::vector<const LanguageTask::List*> lists = {
        &LanguageTask::taskTitle(),      &LanguageTask::taskNote(),     &LanguageTask::taskMessage(),
        &LanguageTask::taskSkipNote(),   &LanguageTask::taskCantSkip(), &LanguageTask::taskNotEnough(),
        &LanguageTask::taskTitleBonus(), &LanguageTask::taskButSkip()};
    // The per-task lists join the single texts as pointers, so one loop covers them all without
    // copying.
    for (const auto& list : LanguageTask::taskContent()) lists.push_back(&list);
    for (const auto* list : lists) {
        // Column 0 is English and the other ten languages are measured against it.
        const std::string& english = (*list)[0];
        for (int lang = 1; lang < 11; ++lang) {
            const std::string& text = (*list)[lang];
            EXPECT_EQ(Numbers(text), Numbers(english)) << TextData::kCodes[lang] << ": " << text;
            EXPECT_EQ(Tags(text), Tags(english)) << TextData::kCodes[lang] << ": " << text;
        }
    }
}

// The number and tag checks only compare columns with each other, so they would miss rows shifted
// alike in every language. Fixed texts at the first and last task, and one between, pin the rows;
// the Russian one pins column 1.
TEST(LanguageTask, TheEnglishTextsAreEnglish) {
    EXPECT_EQ(LanguageTask::taskContent()[133][0], "Dodge 80 barriers");
    EXPECT_EQ(LanguageTask::taskContent()[133][1], "Увернуться от 80 бочек");
    EXPECT_EQ(LanguageTask::taskContent()[0][0], "Collect 100 coins");
    EXPECT_EQ(LanguageTask::taskContent()[159][0], "Stay in same lane for 30 seconds");
    EXPECT_EQ(LanguageTask::taskCantSkip()[0], "<color=red>Can't skip</color>");
}

TEST(LanguageTask, AFileWithFaultsNamesThemAndFallsBackToEnglish) {
    std::vector<LanguageTask::Source> sources = LanguageTask::GameSources();
    // One fault a line from the second on: a repeated name, a task number past 159, a line with no
    // tab, and a task with an empty text. Only the first line is valid.
    const std::string broken = "taskTitle\tLISTE\ntaskTitle\tAGAIN\ntask 160\tx\nnonsense\ntask 3\t\n";
    sources[2] = {"fr.txt", broken};
    LanguageTask::Table t = LanguageTask::Build(sources);
    auto named = [&](const std::string& what) {
        for (const std::string& p : t.problems)
            if (p.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(named("fr.txt:2: taskTitle is given twice"));
    EXPECT_TRUE(named("fr.txt:3"));
    EXPECT_TRUE(named("fr.txt:4"));
    EXPECT_TRUE(named("fr.txt:5: task 3"));
    // Tasks the file never mentions are reported by language, with no line number to give.
    EXPECT_TRUE(named("fr: task 159 is missing"));
    // The first of the two titles is kept.
    EXPECT_EQ(t.fields[0][2], "LISTE");
    // Task 3 was given with an empty text, so the French column holds the English one.
    EXPECT_EQ(t.content[3][2], "Jump 20 times");
}

TEST(LanguageTask, TextsFollowTheCurrentLanguage) {
    // The language index is shared by the whole test program, so it is put back at the end.
    const int saved = Modules::indexLanguage;
    Modules::indexLanguage = 3;
    EXPECT_EQ(LanguageTask::Text(LanguageTask::taskTitle()), LanguageTask::taskTitle()[3]);
    Modules::indexLanguage = 42;  // out of range: English
    EXPECT_EQ(LanguageTask::TaskText(1), "Score 1000 points in one run");
    // Tasks run from 0 to 159; one past the end gives the empty text, even while the language
    // falls back.
    EXPECT_EQ(LanguageTask::TaskText(160), "");
    Modules::indexLanguage = saved;
}
