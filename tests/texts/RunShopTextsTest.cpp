// Checks of the run, gear, shop and service texts: the entries other code relies on verbatim, and
// the rules that tie the per-item descriptions of each language to one pattern, so an edit of a
// single gear item in a single language cannot drift from its siblings unnoticed.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "texts/AllLanguages.h"

namespace {

using Texts = std::vector<std::string>;
using Items = std::vector<Texts>;

// A signed int, so that it can bound the loops that start from the enum values below.
constexpr int kLanguages = 11;
// A plain enum, so its values convert to indices without a cast. The order has to match that of
// the language list in AllLanguages, with VI, the last one, equal to kLanguages - 1.
enum Lang { EN, RU, FR, DE, ES, PT, AR, JA, KO, ZH, VI };

// Splits at line breaks and keeps empty pieces, so the result has one entry more than there are
// breaks: "Glider Jet\n" gives "Glider Jet" and "". An empty text gives one empty line, so index 0
// exists for any input.
std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t nl = s.find('\n', start);
        // The last piece has no break after it and takes everything up to the end.
        out.push_back(s.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) return out;
        start = nl + 1;
    }
}

// The same text with every number ("75", "2.0") turned into '#': what is left is the pattern.
std::string Shape(const std::string& s) {
    // Kept static so the pattern is compiled once. The fraction is part of the match, so "5.8 kg"
    // becomes "# kg" and not "#.# kg".
    static const std::regex number("[0-9]+(\\.[0-9]+)?");
    return std::regex_replace(s, number, "#");
}

// The counterpart of Shape: returns what Shape blanks out, in reading order. The numbers stay
// text, so "5.0" and "5" count as different.
std::vector<std::string> Numbers(const std::string& s) {
    static const std::regex number("[0-9]+(\\.[0-9]+)?");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

// Replaces the first occurrence only. If the value is absent it returns a line that says so
// instead of the unchanged text, so the comparison in the hero test fails with the reason in its
// message.
std::string ReplaceOnce(std::string line, const std::string& from, const std::string& to) {
    size_t at = line.find(from);
    if (at == std::string::npos) return "<" + from + " not in " + line + ">";
    return line.replace(at, from.size(), to);
}

// Name, origin, age, height, weight and hobby as they stand in a hero's English entry.
struct HeroValues {
    // Chooses which of the two pattern entries the hero is compared with. The word itself is not
    // kept among the values, because its line is taken from the pattern and never replaced.
    bool male;
    std::vector<std::string> values;  // indexed like the lines they sit on: 0, 2, 3, 4, 5, 6
};

// Splits an English hero entry into its values. The dot does not match a line break, so each group
// stays within its own line and the entry must have exactly these seven lines.
HeroValues ReadHero(const std::string& english) {
    std::smatch m;
    static const std::regex form(
        "Name: (.+)\n(Male|Female)\n(.+)\n(.+) years old\nHeight: ([0-9]+) cm\nWeight: ([0-9]+) kg\nHobbies: "
        "(.+)");
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns one.
    EXPECT_TRUE(std::regex_match(english, m, form)) << english;
    // Hands back six empty values after a failed match, so callers can still index 0 to 5.
    if (m.empty()) return {true, std::vector<std::string>(6)};
    // Group 2, the gender, goes into the flag, so the list jumps from group 1 to group 3.
    return {m[2] == "Male", {m[1], m[3], m[4], m[5], m[6], m[7]}};
}

// Checks sizes from the outside in, and each ASSERT protects the indexing that follows it.
TEST(RunShopTexts, ItemRowsHoldOneEntryPerLanguageForEveryGearItem) {
    struct Row {
        const char* name;
        const Items& items;
        size_t count;
    };
    const Row rows[] = {{"heroInfoHero", AllLanguages::heroInfoHero(), 7},
                        {"heroInfoHoverboard", AllLanguages::heroInfoHoverboard(), 20},
                        {"heroInfoJetpack", AllLanguages::heroInfoJetpack(), 8},
                        {"heroInfoBoat", AllLanguages::heroInfoBoat(), 16},
                        {"otherNameItemBonus", AllLanguages::otherNameItemBonus(), 6}};
    for (const Row& r : rows) {
        ASSERT_EQ(r.items.size(), r.count) << r.name;
        for (size_t i = 0; i < r.count; ++i) {
            ASSERT_EQ(r.items[i].size(), size_t(kLanguages)) << r.name << " item " << i;
            for (int l = 0; l < kLanguages; ++l) EXPECT_FALSE(r.items[i][l].empty()) << r.name << i << l;
        }
    }
    // Looks only at problems that mention the two data files behind these texts, so a fault
    // elsewhere in the table does not fail this test.
    for (const std::string& problem : AllLanguages::BuildProblems()) {
        EXPECT_EQ(problem.find("run.txt"), std::string::npos) << problem;
        EXPECT_EQ(problem.find("shop.txt"), std::string::npos) << problem;
    }
}

// Compares single entries to the letter, including forms that look like slips, such as the colon
// at the start of the Arabic speed label. Tidying one of them in the data fails here.
TEST(RunShopTexts, EntriesOtherCodeAndPlayersSeeVerbatim) {
    struct Case {
        const Texts& row;
        int lang;
        const char* text;
    };
    // Several rows are pinned in two languages because the wording differs on purpose of the test:
    // shopDouble says "COIN FRENZY" in English and "DIAMOND FRENZY" in German.
    const Case cases[] = {
        {AllLanguages::buttonResumeText(), PT, "RESUME"},
        {AllLanguages::buttonResumeText(), RU, "ПРОДОЛЖАТЬ"},
        {AllLanguages::shopDouble(), DE, "DIAMOND FRENZY"},
        {AllLanguages::shopDouble(), EN, "COIN FRENZY"},
        {AllLanguages::shopDetailWheelSpin(), ES,
         "Get a chance to win diamonds, keys, hoverboards and more."},
        {AllLanguages::shopDetailWheelSpin(), EN,
         "Get a chance to win coins, lollipops, hoverboards and more."},
        {AllLanguages::playBonusContent(), EN,
         "You have earned 5000 coins and 3 lollipops for your first run."},
        {AllLanguages::playBonusContent(), AR,
         "يمكنك الحصول على <color=orange>5000</color>النقود وفتح <color=green>Hunny Bunny</color>لأول مرة "
         "اللعب."},
        {AllLanguages::heroSpeedSkis(), AR, ":السرعة"},
        {AllLanguages::playKeyNeed(), EN, "Need lollipops:"},
        {AllLanguages::notifiButNext(), VI, "TIẾP"},
        // Starts with a Latin capital A, the rest Cyrillic.
        {AllLanguages::textUpgradeBoosts(), RU, "A\u043f\u0433\u0440\u0435\u0439\u0434\u043e\u0432"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.row[c.lang], c.text);

    // The drone request and the boat hint stay English except where a translation exists.
    for (int l = FR; l <= ZH; ++l) {
        // The loop covers the languages from French to Chinese. Russian and Vietnamese lie just
        // outside it and are checked below.
        EXPECT_EQ(AllLanguages::playCatchFlyCam()[l], "Catch the Drone!") << l;
        EXPECT_EQ(AllLanguages::playDownBoat()[l], "Swipe down to increase speed") << l;
    }
    EXPECT_NE(AllLanguages::playCatchFlyCam()[RU], "Catch the Drone!");
    EXPECT_NE(AllLanguages::playCatchFlyCam()[VI], "Catch the Drone!");
    // Russian differs between the two texts: the drone request is translated, the boat hint is
    // not. That is why the two outer languages are checked separately for each text.
    EXPECT_EQ(AllLanguages::playDownBoat()[RU], "Swipe down to increase speed");
    EXPECT_NE(AllLanguages::playDownBoat()[VI], "Swipe down to increase speed");
}

TEST(RunShopTexts, PermissionNoteKeepsItsOddCharactersInTheEnglishSlots) {
    const Texts& t = AllLanguages::notifiPermission();
    // The Japanese and Korean slots repeat the English text, so an edit of the English one must be
    // made in all three.
    EXPECT_EQ(t[JA], t[EN]);
    EXPECT_EQ(t[KO], t[EN]);
    // Two blanks after "device." and a Cyrillic es in "functionality" are part of the text.
    EXPECT_NE(t[EN].find("device.  These"), std::string::npos);
    // The letter looks like a Latin c but has other bytes, so a search typed on a Latin keyboard
    // does not find the word. The next check makes sure that the ordinary spelling does not occur
    // beside it.
    EXPECT_NE(t[EN].find("fun\u0441tionality"), std::string::npos);
    EXPECT_EQ(t[EN].find("functionality"), std::string::npos);
}

// States that Russian is the only translation of these labels. Translating one of them into a
// further language means taking its row out of this list.
TEST(RunShopTexts, LabelsAfterThePermissionNoteDifferOnlyInRussian) {
    const Texts* rows[] = {
        &AllLanguages::buttonMissions(),     &AllLanguages::buttonChallenge(),
        &AllLanguages::buttonFreeText(),     &AllLanguages::buttonItemsText(),
        &AllLanguages::buttonBoostsText(),   &AllLanguages::buttonHoverText(),
        &AllLanguages::buttonJetpackText(),  &AllLanguages::freeStuffText(),
        &AllLanguages::watchAdLongText(),    &AllLanguages::freeCoinsText(),
        &AllLanguages::freeLollipopsText(),  &AllLanguages::freeWheelText(),
        &AllLanguages::noConnectionText(),   &AllLanguages::textUpgradeBoosts(),
        &AllLanguages::textFreeCoinsNote(),  &AllLanguages::textFreeLollipopsNote(),
        &AllLanguages::textFreeWheelsNote(), &AllLanguages::scoreBoostersText(),
        &AllLanguages::hoverboardsText(),    &AllLanguages::safeBoxesText(),
        &AllLanguages::buttonResumeText(),   &AllLanguages::notificationSettingsText(),
    };
    for (const Texts* row : rows) {
        EXPECT_NE((*row)[RU], (*row)[EN]);
        for (int l = FR; l < kLanguages; ++l) EXPECT_EQ((*row)[l], (*row)[EN]) << (*row)[EN] << " in " << l;
    }
}

TEST(RunShopTexts, EveryPrizePageTextIsTranslatedInEveryLanguage) {
    // A vector rather than an array, because the bonus item names are appended below, each with
    // its item number in the label.
    std::vector<std::pair<std::string, const Texts*>> rows = {
        {"otherNewHighScore", &AllLanguages::otherNewHighScore()},
        {"otherTapContinue", &AllLanguages::otherTapContinue()},
        {"otherTapOpen", &AllLanguages::otherTapOpen()},
        {"otherTapSpin", &AllLanguages::otherTapSpin()},
        {"otherTitleItemCard", &AllLanguages::otherTitleItemCard()},
        {"otherNoteItemCard", &AllLanguages::otherNoteItemCard()},
        {"otherTitleCard", &AllLanguages::otherTitleCard()},
        {"otherProgressCard", &AllLanguages::otherProgressCard()},
        {"otherDetailsCard", &AllLanguages::otherDetailsCard()},
        {"otherQuickScratch", &AllLanguages::otherQuickScratch()},
        {"otherUnlockedItem", &AllLanguages::otherUnlockedItem()},
        {"textDoublePrize", &AllLanguages::textDoublePrize()},
        {"textDoubleReward", &AllLanguages::textDoubleReward()},
        {"menuSpin", &AllLanguages::menuSpin()},
        {"menuHero", &AllLanguages::menuHero()},
    };
    const Items& names = AllLanguages::otherNameItemBonus();
    for (size_t i = 0; i < names.size(); ++i)
        rows.push_back({"otherNameItemBonus " + std::to_string(i), &names[i]});
    // Compares with the English entry, so what it finds is a slot still filled with the English
    // text.
    for (const auto& [name, row] : rows)
        for (int l = RU; l < kLanguages; ++l) {
            // French, German, Spanish and Portuguese players call the board a hoverboard too.
            if (name == "otherNameItemBonus 2" && l >= FR && l <= PT) continue;
            EXPECT_NE((*row)[l], (*row)[EN]) << name << " in " << l;
        }
}

// Counts pieces, so exactly one break is required: a second break or none would give 3 or 1.
TEST(RunShopTexts, TwoLineTextsKeepTheirLineBreakInEveryLanguage) {
    for (int l = 0; l < kLanguages; ++l) {
        EXPECT_EQ(Lines(AllLanguages::otherTapSpin()[l]).size(), 2u) << l;
        EXPECT_EQ(Lines(AllLanguages::playUseHoverboard()[l]).size(), 2u) << l;
        EXPECT_EQ(Lines(AllLanguages::playUseHoverbike()[l]).size(), 2u) << l;
        // The two riding hints must also keep their lime highlight in each language, whatever the
        // words around it.
        for (const Texts* row : {&AllLanguages::playUseHoverboard(), &AllLanguages::playUseHoverbike()})
            EXPECT_NE((*row)[l].find("<color=lime>"), std::string::npos) << l;
    }
}

// Every hero's entry is the first male (item 0) or female (item 1) entry of its language with
// that hero's own values put in; the values stay in English in every language.
TEST(RunShopTexts, HeroDescriptionsFollowTheirGendersPattern) {
    // Builds the expected text for each hero and language from the pattern entry and compares it
    // line by line.
    const Items& heroes = AllLanguages::heroInfoHero();
    ASSERT_EQ(heroes.size(), 7u);
    // The two patterns are read once. The checks below confirm that item 0 is male and item 1
    // female, so reordering the first two heroes stops the test instead of mixing up the patterns.
    const HeroValues base[2] = {ReadHero(heroes[0][EN]), ReadHero(heroes[1][EN])};
    ASSERT_TRUE(base[0].male);
    ASSERT_FALSE(base[1].male);
    const int valueLine[6] = {0, 2, 3, 4, 5, 6};
    for (size_t item = 0; item < heroes.size(); ++item) {
        HeroValues hero = ReadHero(heroes[item][EN]);
        // Values come from the English pattern and lines from the same hero's entry in language l.
        // This works because the values are the same in all languages.
        const HeroValues& from = base[hero.male ? 0 : 1];
        const Texts& pattern = heroes[hero.male ? 0 : 1];
        for (int l = 0; l < kLanguages; ++l) {
            std::vector<std::string> want = Lines(pattern[l]);
            // Needed before the loop writes to lines as high as 6.
            ASSERT_EQ(want.size(), 7u) << l;
            // Swaps the pattern hero's value for this hero's on each line, leaving the translated
            // label and unit around it untouched.
            for (int v = 0; v < 6; ++v)
                want[valueLine[v]] = ReplaceOnce(want[valueLine[v]], from.values[v], hero.values[v]);
            EXPECT_EQ(Lines(heroes[item][l]), want) << "hero " << item << " language " << l;
        }
    }
}

// Hoverboards and jetpacks: English and Russian show the name and one line break; the other
// languages add the three measure lines of the first hoverboard's pattern.
TEST(RunShopTexts, BoardAndJetpackDescriptionsFollowTheFirstBoardsPattern) {
    // Jetpacks are held to the hoverboard pattern too, so a label changed for hoverboards has to
    // change for jetpacks as well.
    const Texts& pattern = AllLanguages::heroInfoHoverboard()[0];
    for (const Items* row : {&AllLanguages::heroInfoHoverboard(), &AllLanguages::heroInfoJetpack()}) {
        for (size_t item = 0; item < row->size(); ++item) {
            const Texts& t = (*row)[item];
            // The English entry is the source of the name, and the next two checks require that it
            // holds nothing else but the break.
            const std::string name = Lines(t[EN])[0];
            EXPECT_EQ(t[EN], name + "\n");
            EXPECT_EQ(t[RU], t[EN]);
            // English has no measures here, so French serves as the reference for the other
            // languages. The blanks between the lines keep digits of neighbouring lines from
            // running together, and the name line is left out.
            std::vector<std::string> numbers =
                Numbers(Lines(t[FR])[1] + " " + Lines(t[FR])[2] + " " + Lines(t[FR])[3]);
            ASSERT_EQ(numbers.size(), 3u) << item;
            for (int l = FR; l < kLanguages; ++l) {
                std::vector<std::string> got = Lines(t[l]), want = Lines(pattern[l]);
                ASSERT_EQ(got.size(), 4u) << item << " language " << l;
                // The last hoverboard's full name appears only outside English and Russian.
                EXPECT_EQ(got[0], name == "Harvid-Daleyson" ? name + " Special" : name) << l;
                for (int k = 1; k < 4; ++k) {
                    // Compares labels and units with the numbers blanked out: "Länge: 56 cm"
                    // becomes "Länge: # cm" and must equal the same line of the first hoverboard
                    // in that language.
                    EXPECT_EQ(Shape(got[k]), Shape(want[k])) << item << " language " << l;
                    // Line k must hold exactly one number, equal to the French one on that line; k
                    // starts at 1 because of the name, hence k - 1.
                    EXPECT_EQ(Numbers(got[k]), std::vector<std::string>{numbers[k - 1]}) << item << " " << l;
                }
            }
        }
    }
    // The checks above only compare entries with one another, so a change made alike to all of
    // them would pass. These two full texts tie the pattern to fixed wording.
    EXPECT_EQ(AllLanguages::heroInfoJetpack()[0][DE],
              "Glider Jet\nLänge: 56 cm\nBreite: 98 cm\nGewicht: 5.8 kg");
    EXPECT_EQ(AllLanguages::heroInfoHoverboard()[12][FR],
              "Tourister XT\nLongueur: 189 cm\nLargeur: 90 cm\nPoids: 38 kg");
}

// Boats differ from boards in that English carries the measures itself, so it serves as the
// reference for names and numbers, while the first boat gives the pattern of each language.
TEST(RunShopTexts, BoatDescriptionsCarryTheirEnglishMeasuresInEveryLanguage) {
    const Items& boats = AllLanguages::heroInfoBoat();
    ASSERT_EQ(boats.size(), 16u);
    for (size_t item = 0; item < boats.size(); ++item) {
        const std::string name = Lines(boats[item][EN])[0];
        // Taken from the whole entry, name included. With exactly three numbers required, a digit
        // added to a boat's name would fail here.
        const std::vector<std::string> numbers = Numbers(boats[item][EN]);
        ASSERT_EQ(numbers.size(), 3u) << item;
        for (int l = 0; l < kLanguages; ++l) {
            std::vector<std::string> got = Lines(boats[item][l]);
            ASSERT_EQ(got.size(), 4u) << item << " language " << l;
            EXPECT_EQ(got[0], name);
            // Blanks the numbers and then cuts off the name by its length, leaving text such as
            // "\nDài: # cm\nRộng: # cm\nNặng: # kg" to compare. The cut fits because the name has
            // no digits; blanking a number in it could change its length.
            EXPECT_EQ(Shape(boats[item][l]).substr(got[0].size()),
                      Shape(boats[0][l]).substr(Lines(boats[0][l])[0].size()))
                << item << " language " << l;
            // The order counts as well, so length and width swapped in one language would fail.
            EXPECT_EQ(Numbers(boats[item][l]), numbers) << item << " language " << l;
        }
    }
    // A full text of the last boat in the last language, as a fixed point for the relative checks
    // above.
    EXPECT_EQ(boats[15][VI], "Escapade\nDài: 206 cm\nRộng: 80 cm\nNặng: 38 kg");
}

}  // namespace
