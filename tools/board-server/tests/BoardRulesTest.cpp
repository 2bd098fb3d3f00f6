// What the board server accepts: cleaned names, clamped numbers, checked countries and ids,
// and the board week.
#include <gtest/gtest.h>

#include "BoardRules.h"

using board::BoardRules;

// Checks the BoardRules functions on their own, without a store or a server. Each takes raw text
// or a time and gives back a usable value, a fallback or, for ids, nothing. The cases sit mostly
// at the edges: the last byte that fits, numbers too long for 64 bits, and the second before a
// week turns.
TEST(BoardRulesTest, TextIsCleanedAndCapped) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Ann", "Ann"},
        {"A;n,n", "Ann"},
        {"line\nbreak\r", "linebreak"},
        {"  spaced  ", "spaced"},
        {"<b>tag</b>", "<b>tag</b>"},  // the client escapes what it shows
        {std::string(100, 'x'), std::string(32, 'x')},
        // A two-byte character at the cap is dropped whole, not cut in two.
        {std::string(31, 'x') + "\xC3\xA9", std::string(31, 'x')},
        {";;;", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BoardRules::CleanText(c.in, BoardRules::kMaxName), c.out) << c.in;
}

TEST(BoardRulesTest, NumbersClampAndCountriesAndIdsAreChecked) {
    EXPECT_EQ(BoardRules::ClampNumber("15", 1, 50, 15), 15);
    EXPECT_EQ(BoardRules::ClampNumber("100000", 1, 50, 15), 50);
    EXPECT_EQ(BoardRules::ClampNumber("-5", 0, 50, 15), 0);
    // Too many digits for 64 bits still counts as a number: it lands on the bound of its own sign,
    // not on the fallback 7.
    EXPECT_EQ(BoardRules::ClampNumber("99999999999999999999999", 0, 1000, 7), 1000);
    EXPECT_EQ(BoardRules::ClampNumber("-99999999999999999999999", -3, 1000, 7), -3);
    EXPECT_EQ(BoardRules::ClampNumber("15; DROP TABLE players", 1, 50, 15), 15);
    EXPECT_EQ(BoardRules::ClampNumber("", 1, 50, 9), 9);
    // The fallback 9 comes back, neither the leading 1 nor the upper bound 50.
    EXPECT_EQ(BoardRules::ClampNumber("1e9", 1, 50, 9), 9);

    EXPECT_EQ(BoardRules::CleanCountry("US"), "US");
    EXPECT_EQ(BoardRules::CleanCountry("JR"), "JR");
    // Lower case is not folded to upper; whatever is refused becomes the text "Null".
    EXPECT_EQ(BoardRules::CleanCountry("us"), "Null");
    EXPECT_EQ(BoardRules::CleanCountry("US' OR '1'='1"), "Null");
    EXPECT_EQ(BoardRules::CleanCountry(""), "Null");

    EXPECT_EQ(BoardRules::CheckIdUser("0123456789abcdef0123"), "0123456789abcdef0123");
    EXPECT_FALSE(BoardRules::CheckIdUser("Null"));
    EXPECT_FALSE(BoardRules::CheckIdUser(""));
    EXPECT_FALSE(BoardRules::CheckIdUser("a'b"));
    EXPECT_FALSE(BoardRules::CheckIdUser(std::string(65, 'a')));
}

TEST(BoardRulesTest, WeeksStartOnMondayAtMidnight) {
    const int64_t monday = 1704672000;  // 2024-01-08 00:00 UTC, a Monday
    EXPECT_EQ(BoardRules::WeekOf(monday), BoardRules::WeekOf(monday - 1) + 1);
    EXPECT_EQ(BoardRules::WeekOf(monday), BoardRules::WeekOf(monday + BoardRules::kWeekSeconds - 1));
    EXPECT_EQ(BoardRules::SecondsLeftInWeek(monday), BoardRules::kWeekSeconds);
    EXPECT_EQ(BoardRules::SecondsLeftInWeek(monday - 1), 1);
    // 1970-01-01 was a Thursday, so day 4 is the first Monday after it, and week 1 begins there.
    EXPECT_EQ(BoardRules::WeekOf(4 * 86400), 1);
}
