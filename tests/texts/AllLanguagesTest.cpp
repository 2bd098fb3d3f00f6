// Checks over the real interface-text table: its shape, the rules every text keeps, and the
// values other parts of the game rely on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "state/Modules.h"
#include "texts/AllLanguages.h"

namespace {

// Pairs a field's name with its getter, so a loop can read each list and still say in a failure
// which field it was. The getter returns one text per language.
struct Plain {
    const char* name;
    const std::vector<std::string>& (*get)();
};
// The same pairing for fields with one more level: the outer index is the gear item, the inner one
// the language.
struct Items {
    const char* name;
    const std::vector<std::vector<std::string>>& (*get)();
};

// Includes the field list with macros that turn each entry into a name and a getter address. Item
// fields expand to nothing here, and joined fields count as plain because their getters have the
// same type. A field added to the list is therefore covered by the loops below without an edit
// here.
const std::vector<Plain>& PlainFields() {
    // Built once and kept, so callers can hold the reference. Taking a getter's address does not
    // call it, so making this list does not by itself read the text table.
    static const std::vector<Plain> fields = {
#define ER_TEXT_FIELD(n) {#n, &AllLanguages::n},
#define ER_ITEM_FIELD(n)
#define ER_JOINED_FIELD(n) {#n, &AllLanguages::n},
#include "texts/AllFields.inc"
#undef ER_TEXT_FIELD
#undef ER_ITEM_FIELD
#undef ER_JOINED_FIELD
    };
    return fields;
}

// The counterpart of PlainFields: the same include with the macros swapped, so that only item
// fields leave an entry. The #undef lines after each include let the next one define the macros
// afresh.
const std::vector<Items>& ItemFields() {
    static const std::vector<Items> fields = {
#define ER_TEXT_FIELD(n)
#define ER_ITEM_FIELD(n) {#n, &AllLanguages::n},
#define ER_JOINED_FIELD(n)
#include "texts/AllFields.inc"
#undef ER_TEXT_FIELD
#undef ER_ITEM_FIELD
#undef ER_JOINED_FIELD
    };
    return fields;
}

// Every text of the table with a label saying where it sits.
std::vector<std::pair<std::string, const std::string*>> AllTexts() {
    // Holds pointers into the table rather than copies, so the entries are usable only while the
    // table's strings stay where they are.
    std::vector<std::pair<std::string, const std::string*>> out;
    // Gives labels such as "topWeek[9]", field and then language.
    for (const Plain& f : PlainFields())
        for (size_t l = 0; l < f.get().size(); ++l)
            out.push_back({std::string(f.name) + "[" + std::to_string(l) + "]", &f.get()[l]});
    // Gives labels such as "heroInfoBoat[15][10]", field, item and then language.
    for (const Items& f : ItemFields())
        for (size_t i = 0; i < f.get().size(); ++i)
            for (size_t l = 0; l < f.get()[i].size(); ++l)
                out.push_back({std::string(f.name) + "[" + std::to_string(i) + "][" + std::to_string(l) + "]",
                               &f.get()[i][l]});
    return out;
}

TEST(AllLanguages, FirstReadOfOneFieldBuildsTheWholeTable) {
    // In a fresh process, so nothing has touched the table before this read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process reports through its exit code: 0 if every condition held, 1 otherwise. The
    // bonus is changed only in the child, so the tests that look for 300 in this process are not
    // disturbed. The empty pattern accepts whatever the child prints.
    EXPECT_EXIT(
        {
            const std::string waiting = AllLanguages::menuWaitMoment()[0];
            // The invitation note was joined by that first read: a later bonus does not show.
            Modules::coinBonusInvite = 777;
            bool ok = waiting == "Wait a moment..." && AllLanguages::listLanguage().size() == 11 &&
                      AllLanguages::menuNoteInvite()[0].find("(300 coins") != std::string::npos &&
                      AllLanguages::menuNoteInvite()[0].find("777") == std::string::npos;
            for (const Plain& f : PlainFields()) ok = ok && f.get().size() == 11;
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Each problem becomes a failure of its own and the loop goes on, so one run lists all the faults
// in the data.
TEST(AllLanguages, DataMatchesTheDeclaredFieldsWithoutFaults) {
    // Covers: every declared field has data, every data block names a declared field, and no
    // block has a missing language, a duplicate or a bad escape.
    for (const std::string& p : AllLanguages::BuildProblems()) ADD_FAILURE() << p;
}

// Fixes the number and order of the languages, on which each numeric language index in these tests
// depends.
TEST(AllLanguages, EveryListHasOneEntryPerLanguage) {
    EXPECT_EQ(AllLanguages::listSupport(), std::vector<bool>(11, true));
    // The position is the language number used below: 0 is English, 1 Russian, 6 Arabic, 7
    // Japanese, 8 Korean and 10 Vietnamese. Moving an entry would shift the meaning of all those
    // numbers.
    EXPECT_EQ(AllLanguages::listLanguage(),
              (std::vector<std::string>{"English", "Русский", "Français", "Deutsche", "Español", "Português",
                                        "عربى", "日本語", "한국어", "中文", "Tiếng Việt"}));
    for (const Plain& f : PlainFields()) EXPECT_EQ(f.get().size(), 11u) << f.name;
    for (const Items& f : ItemFields())
        for (size_t i = 0; i < f.get().size(); ++i)
            EXPECT_EQ(f.get()[i].size(), 11u) << f.name << " item " << i;
}

// Goes from the declared fields to the expected counts, so a new per-item field stops the test
// until its count is entered in the map.
TEST(AllLanguages, PerItemFieldsHaveTheirItemCounts) {
    std::map<std::string, size_t> expected = {{"heroInfoHero", 7},
                                              {"heroInfoHoverboard", 20},
                                              {"heroInfoJetpack", 8},
                                              {"heroInfoBoat", 16},
                                              {"otherNameItemBonus", 6}};
    for (const Items& f : ItemFields()) {
        // Has to come before the lookup below, since operator[] on a map would quietly insert an
        // unknown name with a count of 0.
        ASSERT_TRUE(expected.count(f.name)) << "unexpected per-item field " << f.name;
        EXPECT_EQ(f.get().size(), expected[f.name]) << f.name;
    }
}

TEST(AllLanguages, ShortCodesAreDistinctStorableAndShort) {
    const auto& codes = AllLanguages::listLangShort();
    // Stops here on a wrong size, because the next lines index the list directly.
    ASSERT_EQ(codes.size(), 11u);
    EXPECT_EQ(codes[0], "EN");
    EXPECT_EQ(codes[1], "RU");
    // Duplicates collapse in the set, so two equal codes would leave fewer than 11 entries.
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 11u);
    // regex_match needs the whole string to fit, so a third letter, a blank or a lower-case letter
    // fails.
    for (const auto& c : codes) EXPECT_TRUE(std::regex_match(c, std::regex("[A-Z]{2}"))) << c;
}

TEST(AllLanguages, OnlyTheWeeklyRewardTextHoldsAQuestionMark) {
    // Its page replaces the mark with the coins paid; a mark anywhere else would be shown raw.
    for (const auto& [where, text] : AllTexts()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The bracket in the prefix keeps out any field whose name merely begins the same
        // way.
        const bool reward = where.rfind("menuDetailWeekReward[", 0) == 0;
        // An equality, so it works both ways: each language of the reward text must have the mark,
        // and no other text may.
        EXPECT_EQ(text->find('?') != std::string::npos, reward) << where << ": " << *text;
        // The full-width mark consists of other bytes, which the search for '?' cannot see, so it
        // is ruled out on its own, in the reward text too.
        EXPECT_EQ(text->find("？"), std::string::npos) << where;
    }
}

// Walks the tags of each text from left to right and keeps a depth that goes up on an opening tag
// and down on a closing one.
TEST(AllLanguages, ColourTagsAreBalanced) {
    // The Japanese invitation note writes its tags with blanks; they still open and close.
    const std::regex tag("<\\s*(/?)\\s*color\\s*(=[^>]*)?>");
    for (const auto& [where, text] : AllTexts()) {
        int depth = 0;
        bool ok = true;
        // Group 1 of a match holds the slash of a closing tag, and group 2 the "=value" part of an
        // opening one.
        for (std::sregex_iterator it(text->begin(), text->end(), tag), end; it != end; ++it) {
            const bool close = (*it)[1].length() > 0;
            // A well-formed tag has exactly one of the two: "<color=lime>" has a value and no
            // slash, "</color>" a slash and no value. Equal flags mean both or neither.
            if (close == (*it)[2].matched) ok = false;  // "</color=...>" or "<color>"
            depth += close ? -1 : 1;
            // The final depth alone would miss a wrong order: "</color><color=red>" ends at 0 but
            // passes through -1.
            if (depth < 0) ok = false;
        }
        EXPECT_TRUE(ok && depth == 0) << where << ": " << *text;
    }
}

TEST(AllLanguages, ArabicIsStoredAsPlainLettersWithoutDirectionMarks) {
    for (const auto& [where, text] : AllTexts()) {
        // The pattern after this loop works on UTF-8 bytes. It leaves out the lead bytes EF BC,
        // which begin full-width signs such as the bracket in the Japanese invitation note, so
        // those are not taken for Arabic shapes.
        for (const char* mark :
             {"\u200E", "\u200F", "\u061C", "\u202A", "\u202B", "\u202C", "\u202E", "\u2067"})
            EXPECT_EQ(text->find(mark), std::string::npos) << where;
        // Presentation forms would be contextual shapes stored in place of the letters.
        EXPECT_FALSE(std::regex_search(*text, std::regex("\xEF[\xAD-\xB7\xB9-\xBB]"))) << where;
    }
    // The dots come first in the stored string and FACEBOOK comes last in the next one. An editor
    // that reorders mixed-direction text may show them elsewhere, so check the stored order when
    // changing these lines.
    EXPECT_EQ(AllLanguages::menuWaitMoment()[6], "...انتظر لحظة");
    EXPECT_EQ(AllLanguages::topLoginFacebook()[6], "تسجيل دخول FACEBOOK");
}

// Compares each Apply entry with the Cancel entries of all languages, not just its own, because a
// lookup among all Cancel entries would also hit a caption from another language.
TEST(AllLanguages, ApplyAndCancelNeverShareAnEntry) {
    // The mission box tells a cancel press by finding its caption among the Cancel entries.
    for (const auto& apply : AllLanguages::menuApply())
        for (const auto& cancel : AllLanguages::menuCancel()) EXPECT_NE(apply, cancel);
}

TEST(AllLanguages, InvitationNoteHoldsTheBonusRightAfterTheBracket) {
    const auto& note = AllLanguages::menuNoteInvite();
    // The number is joined into the note when the table is built, so this holds only if the bonus
    // was 300 at the first read in this process.
    EXPECT_EQ(
        note[0],
        "Send out invitations to your friends <color=green>(300 coins/ friend)</color>. The more friends you "
        "invite, the more diamonds you will get.");
    // Finds the first "300" in each language and looks at the characters on both sides of it.
    for (size_t l = 0; l < note.size(); ++l) {
        const size_t at = note[l].find("300");
        ASSERT_NE(at, std::string::npos) << l;
        const std::string before = note[l].substr(0, at);
        // Both the ASCII and the full-width bracket are accepted, as the Japanese note uses the
        // latter.
        EXPECT_TRUE(before.ends_with("(") || before.ends_with("（")) << l << ": " << note[l];
        // If the text ended right after the number, this index would give the terminating null
        // character, which counts as no blank.
        EXPECT_EQ(note[l][at + 3] == ' ', l != 7) << "only Japanese goes on without a blank: " << note[l];
    }
    EXPECT_NE(note[7].find("<color = green>（300ダイアモンド/ 友達）</ color>"), std::string::npos);
}

// Exact wordings, many of them in pairs that show where languages part: rankDiamond is "COIN" in
// English but "DIAMOND" in Russian, so the English word must not be copied into the other rows.
TEST(AllLanguages, PinnedTexts) {
    struct Pin {
        const std::vector<std::string>& list;
        size_t language;
        const char* text;
    };
    const Pin pins[] = {
        {AllLanguages::menuDetailWeekReward(), 0,
         "You get <color=#00F4FFFF>?</color> coins in the world top weekly contest."},
        {AllLanguages::menuDetailWeekReward(), 4,
         "You get <color=#00F4FFFF>?</color> diamonds in the world top weekly contest."},
        {AllLanguages::menuCompititor(), 0, "COMPETITOR\n(Need to reset)"},
        {AllLanguages::menuCompititor(), 8, "경쟁사 (재설정 필요)"},
        {AllLanguages::menuGetHoverboard(), 2, "OBTENIR L’HOVERBOARD"},
        {AllLanguages::menuTitleWeekReward(), 10, "thưởng hàng tuần"},
        {AllLanguages::topNoName(), 3, "Kein name"},
        {AllLanguages::topNoName(), 0, "No name"},
        {AllLanguages::rankDiamond(), 0, "COIN"},
        {AllLanguages::rankDiamond(), 1, "DIAMOND"},
        {AllLanguages::rankDiamond(), 10, "KIM CƯƠNG"},
        {AllLanguages::topWeek(), 9, "WEEK"},
        {AllLanguages::topWeek(), 10, "TUẦN"},
        {AllLanguages::topTimeLeft(), 1, "Оставшееся время"},
        {AllLanguages::topNoteGetStart(), 0, "GET"},
        {AllLanguages::topNoteGetEnd(), 0, "COINS IMMEDIATELY"},
        {AllLanguages::playCoins(), 0, "coins"},
    };
    // at() throws on a language number outside the list, so a wrong pin fails instead of reading
    // foreign memory.
    for (const Pin& p : pins) EXPECT_EQ(p.list.at(p.language), p.text);
}

TEST(AllLanguages, RowFormsTheLabelsRelyOn) {
    // The competitor label is two lines except in Korean.
    for (size_t l = 0; l < 11; ++l)
        EXPECT_EQ(AllLanguages::menuCompititor()[l].find('\n') != std::string::npos, l != 8) << l;
    // The player's name is stored in ";"-joined records, and board rows are split at ";".
    for (const auto& name : AllLanguages::topNoName()) EXPECT_EQ(name.find(';'), std::string::npos) << name;
    // The week widget and bonus note add their own separators; the rows hold no line breaks.
    for (auto* list :
         {&AllLanguages::topWeek(), &AllLanguages::topTimeLeft(), &AllLanguages::topNoteGetStart(),
          &AllLanguages::topNoteGetEnd(), &AllLanguages::topLoading()})
        for (const auto& t : *list) {
            EXPECT_EQ(t.find('\n'), std::string::npos) << t;
            EXPECT_FALSE(t.empty());
            EXPECT_NE(t.back(), ' ') << t;
        }
}

TEST(AllLanguages, PinnedTextsOfTheRunAndShopGroups) {
    EXPECT_EQ(AllLanguages::buttonResumeText()[5], "RESUME");
    EXPECT_EQ(AllLanguages::buttonResumeText()[1], "ПРОДОЛЖАТЬ");
    // Guards the direct index 15 on the next line, which reads the last boat in the last language.
    ASSERT_EQ(AllLanguages::heroInfoBoat().size(), 16u);
    EXPECT_FALSE(AllLanguages::heroInfoBoat()[15][10].empty());
}

// The asset lists are shared by the whole process, so the first checks hold only if nothing has
// handed lists over before, and the test has to undo its own hand-over.
TEST(AllLanguages, AssetListsStayEmptyUntilTheRegistryHandsThemOver) {
    EXPECT_TRUE(AllLanguages::listIconLang().empty());
    EXPECT_TRUE(AllLanguages::listFontLangA().empty());
    EXPECT_TRUE(AllLanguages::listFontLangB().empty());

    auto font = std::make_shared<engine::Font>();
    auto icon = std::make_shared<engine::Sprite>();
    // The two font lists get different lengths, 1 and 2, so lists stored the wrong way round would
    // show in the checks below.
    AllLanguages::SetAssetLists({icon}, {font}, {font, font});
    EXPECT_EQ(AllLanguages::listIconLang().size(), 1u);
    // Compares shared pointers, so it must be the very same font object and not merely an equal
    // one.
    EXPECT_EQ(AllLanguages::listFontLangA().front(), font);
    EXPECT_EQ(AllLanguages::listFontLangB().size(), 2u);
    EXPECT_EQ(AllLanguages::menuWaitMoment().size(), 11u) << "texts survive the hand-over";
    // Puts the empty state back; otherwise a repeated run in the same process would fail at the
    // first check.
    AllLanguages::SetAssetLists({}, {}, {});
}

}  // namespace
