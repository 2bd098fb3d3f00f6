// The text-data reader: how it decodes blocks, and that every kind of broken data is named
// in a message and leaves a usable entry behind instead of a crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "texts/TextData.h"

namespace {

using Kind = TextData::Kind;

// A block with all 11 language lines "CODE<TAB>CODE-text" plus `tail`; `fr` and `en` replace
// the French and English ones.
std::string Block(const std::string& header, const std::string& fr = "fr\tFR", const std::string& en = "",
                  const std::string& tail = "") {
    std::string s = header + "\n";
    for (auto code : TextData::kCodes) {
        if (code == "fr")
            s += fr + "\n";
        else if (code == "en" && !en.empty())
            s += en + "\n";
        else
            s += std::string(code) + "\t" + std::string(code) + "-text" + tail + "\n";
    }
    return s;
}

TextData::Result BuildOne(const std::vector<TextData::Field>& fields, const std::string& data) {
    return TextData::Build(fields, {{"test.txt", data}});
}

bool Mentions(const std::vector<std::string>& problems, const std::string& what) {
    for (const auto& p : problems)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

TEST(TextData, DecodesEscapesAndKeepsBlanksVerbatim) {
    std::string data = "# a comment\n\n" + Block("@field a", "fr\t  two  blanks \\n\\tand \\\\ end  ");
    data += "\r\n";
    auto r = BuildOne({{"a", Kind::Plain}}, data);
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    ASSERT_EQ(r.entries[0].texts.size(), 11u);
    EXPECT_EQ(r.entries[0].texts[0], "en-text");
    EXPECT_EQ(r.entries[0].texts[2], "  two  blanks \n\tand \\ end  ");
    EXPECT_EQ(r.entries[0].texts[10], "vi-text");
}

TEST(TextData, WindowsLineEndingsAreNotPartOfTheText) {
    std::string data = Block("@field a");
    std::string crlf;
    for (char c : data) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    auto r = BuildOne({{"a", Kind::Plain}}, crlf);
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(r.entries[0].texts[2], "FR");
}

TEST(TextData, JoinedBlocksSplitAtTheBar) {
    auto r = BuildOne({{"j", Kind::Joined}}, Block("@joined j", "fr\tbefore (\\| after)", "", "\\|"));
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(r.entries[0].texts[2], "before (");
    EXPECT_EQ(r.entries[0].tails[2], " after)");
}

TEST(TextData, ItemsKeepTheirOrder) {
    std::string data = Block("@item it 0", "fr\tzero") + Block("@item it 1", "fr\tone");
    auto r = BuildOne({{"it", Kind::Item}}, data);
    EXPECT_TRUE(r.problems.empty());
    ASSERT_EQ(r.entries[0].items.size(), 2u);
    EXPECT_EQ(r.entries[0].items[0][2], "zero");
    EXPECT_EQ(r.entries[0].items[1][2], "one");
    EXPECT_EQ(r.entries[0].items[1][0], "en-text");
}

// Each broken French line: the fault is named and French falls back to the English text.
struct BadLine {
    const char* label;
    const char* frLine;
    const char* problem;
};

class TextDataBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(TextDataBadLine, IsReportedAndFallsBackToEnglish) {
    const BadLine& c = GetParam();
    auto r = BuildOne({{"a", Kind::Plain}}, Block("@field a", c.frLine));
    EXPECT_TRUE(Mentions(r.problems, c.problem)) << c.label;
    EXPECT_TRUE(Mentions(r.problems, "test.txt:")) << "messages name the file and line";
    ASSERT_EQ(r.entries[0].texts.size(), 11u);
    EXPECT_EQ(r.entries[0].texts[2], "en-text");
    EXPECT_EQ(r.entries[0].texts[3], "de-text") << "the lines after the bad one still count";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextDataBadLine,
    testing::Values(BadLine{"unknown escape", "fr\tbad \\q escape", "bad escape \\q"},
                    BadLine{"backslash at the end", "fr\ttrailing \\", "backslash at the end"},
                    BadLine{"bar outside a joined block", "fr\ta \\| b", "bad escape \\|"},
                    BadLine{"line left out", "", "missing language line fr"},
                    BadLine{"no tab after the code", "fr text", "expected a language line"},
                    BadLine{"unknown code", "xx\ttext", "expected a language line"}));

TEST(TextData, JoinedLineWithoutOrWithTwoBarsFallsBackToEnglishPieces) {
    for (const char* line : {"fr\tno bar", "fr\ta\\|b\\|c"}) {
        auto r = BuildOne({{"j", Kind::Joined}}, Block("@joined j", line, "en\tE1\\|E2", "\\|"));
        EXPECT_EQ(r.problems.size(), 1u) << line;
        EXPECT_TRUE(Mentions(r.problems, "\\|")) << line;
        EXPECT_EQ(r.entries[0].texts[2] + "|" + r.entries[0].tails[2], "E1|E2") << line;
    }
}

TEST(TextData, BrokenEnglishLineLeavesEmptyEntries) {
    std::string data = "@field a\nen\tbad \\x\n";
    auto r = BuildOne({{"a", Kind::Plain}}, data);
    EXPECT_TRUE(Mentions(r.problems, "bad escape"));
    EXPECT_TRUE(Mentions(r.problems, "missing language line(s) ru, fr"));
    ASSERT_EQ(r.entries[0].texts.size(), 11u);
    for (const auto& t : r.entries[0].texts) EXPECT_EQ(t, "");
}

TEST(TextData, RepeatedOrReorderedLanguageIsReported) {
    std::string data = "@field a\nen\tE\nru\tR\nru\tR2\n";
    auto r = BuildOne({{"a", Kind::Plain}}, data);
    EXPECT_TRUE(Mentions(r.problems, "'ru' repeated or out of order"));
    EXPECT_EQ(r.entries[0].texts[1], "R");
}

TEST(TextData, FieldLevelFaultsAreReported) {
    const std::vector<TextData::Field> fields = {{"a", Kind::Plain}, {"b", Kind::Plain}, {"it", Kind::Item}};
    struct Case {
        const char* label;
        std::string data;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"unknown field", Block("@field a") + Block("@field b") + Block("@item it 0") + Block("@field zz"),
         "zz: no such text field"},
        {"duplicate field",
         Block("@field a", "fr\tfirst") + Block("@field a", "fr\tsecond") + Block("@field b"),
         "a: duplicate field"},
        {"field without data", Block("@field a"), "text field b has no data"},
        {"wrong block kind", Block("@field a") + Block("@item b 0"), "declared for @field blocks, not @item"},
        {"malformed header", "@field\n" + Block("@field a"), "malformed header"},
        {"bad item index", Block("@item it x"), "malformed header"},
        {"text before any block", "en\tstray\n" + Block("@field a"), "text outside a block"},
        {"duplicate item", Block("@item it 0") + Block("@item it 0"), "it item 0: duplicate item"},
        {"item gap", Block("@item it 0") + Block("@item it 2"), "items 1 to 1 are missing"},
    };
    for (const Case& c : cases) {
        auto r = BuildOne(fields, c.data);
        EXPECT_TRUE(Mentions(r.problems, c.problem)) << c.label;
        // Whatever is wrong, every plain field still has 11 entries to index.
        EXPECT_EQ(r.entries[0].texts.size(), 11u) << c.label;
        EXPECT_EQ(r.entries[1].texts.size(), 11u) << c.label;
    }
}

TEST(TextData, FirstOfTwoDuplicatesIsKeptAndItemGapsKeepPositions) {
    auto dup =
        BuildOne({{"a", Kind::Plain}}, Block("@field a", "fr\tfirst") + Block("@field a", "fr\tsecond"));
    EXPECT_EQ(dup.entries[0].texts[2], "first");

    auto gap = BuildOne({{"it", Kind::Item}}, Block("@item it 0") + Block("@item it 2", "fr\ttwo"));
    ASSERT_EQ(gap.entries[0].items.size(), 3u);
    EXPECT_EQ(gap.entries[0].items[1].size(), 11u);
    EXPECT_EQ(gap.entries[0].items[2][2], "two");
}

TEST(TextData, LinesOfAMalformedHeaderAreSkippedQuietly) {
    auto r = BuildOne({{"a", Kind::Plain}}, Block("@item a") + Block("@field a"));
    EXPECT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.entries[0].texts[2], "FR");
}

}  // namespace
