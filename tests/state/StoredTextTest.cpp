// Stored value formats: the digit-by-digit integer reader, the half-to-even roundings, lists
// and ";"-records.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "state/Modules.h"
#include "state/StoredText.h"

// Checks the conversions between stored strings and values in both directions, without a fixture
// since the functions under test are called directly with literals. Tables pair an input with its
// expected text or number. Readers that can refuse a text report it as an empty optional, so a
// refused text stays distinct from a stored zero.
TEST(StoredText, IntegersAreDigitsWithALeadingSignOnly) {
    using O = std::optional<int>;
    struct Case {
        const char* text;
        O value;
    };
    const Case cases[] = {
        {"0", 0},
        {"92", 92},
        {"007", 7},
        {"1250", 1250},
        {"-5", -5},
        {"+5", 5},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"--5", std::nullopt},
        {"5-", std::nullopt},
        {"1.5", std::nullopt},
        {"5000:::", std::nullopt},  // ':' comes right after the digits in the character table
        {"3~", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"\xef\xbc\x95", std::nullopt},  // a full-width digit
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"4294967296", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredText::ReadInteger(c.text), c.value) << '"' << c.text << '"';
        // The same table drives this reader, which has no way to signal refusal: a refused text
        // comes out as 0, the same as a real "0".
        EXPECT_EQ(Modules::IntParseFast(c.text), c.value.value_or(0)) << '"' << c.text << '"';
    }
}

TEST(StoredText, RoundedScoreHalvesToEven) {
    struct Case {
        float value;
        const char* text;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values beyond the int range
    // stop at its ends, and NaN becomes 0.
    const Case cases[] = {
        {2.5f, "2"},   {3.5f, "4"}, {100, "100"},          {250.7f, "251"}, {0.5f, "0"},
        {-2.5f, "-2"}, {0, "0"},    {1e20f, "2147483647"}, {NAN, "0"},      {-1e20f, "-2147483648"}};
    for (const auto& c : cases) EXPECT_EQ(StoredText::RoundedScore(c.value), c.text) << c.value;
}

TEST(StoredText, ThousandthsWriteAndRead) {
    struct Case {
        float value;
        const char* text;
        float readBack;
    };
    // Writing scales by 1000 and rounds: -12.3456 becomes -12345.6, then "-12346", which reads
    // back as -12.346, so the fourth decimal is lost. 0.0005 and 0.0015 are the ties 0.5 and 1.5,
    // giving 0 and 2. A tiny negative must write "0", not "-0".
    const Case cases[] = {
        {-12.3456f, "-12346", -12.346f},
        {0.0005f, "0", 0},
        {0.0015f, "2", 0.002f},
        {2.5f, "2500", 2.5f},
        {0, "0", 0},
        {-0.0004f, "0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StoredText::Thousandths(c.value), c.text);
        EXPECT_FLOAT_EQ(StoredText::ReadThousandths(c.text), c.readBack);
    }
    EXPECT_FLOAT_EQ(StoredText::ReadThousandths("--12"), -0.012f);  // every "-" goes
}

TEST(StoredText, ListsJoinRefuseSeparatorsAndSplitWithoutEmptyItems) {
    using L = std::vector<std::string>;
    EXPECT_EQ(StoredText::JoinList({"001", "002"}), "001;002");
    EXPECT_EQ(StoredText::JoinList({"001"}), "001");
    EXPECT_EQ(StoredText::JoinList({}), "");
    // An item holding the separator is dropped whole, because on reading it would come back as two
    // items.
    EXPECT_EQ(StoredText::JoinList({"001", "a;b", "003"}), "001;003");

    EXPECT_EQ(StoredText::SplitList("001;002"), (L{"001", "002"}));
    EXPECT_EQ(StoredText::SplitList(""), L{});
    EXPECT_EQ(StoredText::SplitList(";001;;002;"), (L{"001", "002"}));
    EXPECT_EQ(StoredText::SplitList("xxx"), L{"xxx"});
}

TEST(StoredText, RecordsNeedAllTheirFields) {
    using R = std::optional<std::vector<int>>;
    EXPECT_EQ(StoredText::ReadIntRecord("5;3;2024", 3), (R{{5, 3, 2024}}));
    // Fields past the requested count are ignored, while too few refuse the record.
    EXPECT_EQ(StoredText::ReadIntRecord("5;3;2024;9", 3), (R{{5, 3, 2024}}));
    EXPECT_EQ(StoredText::ReadIntRecord("5;3", 3), std::nullopt);
    EXPECT_EQ(StoredText::ReadIntRecord("", 3), std::nullopt);
    EXPECT_EQ(StoredText::ReadIntRecord("1;0;0", 3), (R{{1, 0, 0}}));
    EXPECT_EQ(StoredText::ReadIntRecord("1;x;0", 3), std::nullopt);
    // An empty field in the middle refuses the record; it is neither read as 0 nor skipped to
    // leave a shorter valid one.
    EXPECT_EQ(StoredText::ReadIntRecord("1;;0", 3), std::nullopt);
    EXPECT_EQ(StoredText::JoinInts({1, 0, 0}), "1;0;0");
}

TEST(StoredText, StandardParseNeverThrows) {
    using O = std::optional<int>;
    EXPECT_EQ(StoredText::ParseInt("2"), O{2});
    EXPECT_EQ(StoredText::ParseInt("-7"), O{-7});
    // Surrounding spaces are accepted here, whereas ReadInteger refuses " 5" and "5 ".
    EXPECT_EQ(StoredText::ParseInt(" 12 "), O{12});
    EXPECT_EQ(StoredText::ParseInt("+3"), O{3});
    for (const char* bad : {"", "abc", "1x", "99999999999", "+-1", "-"})
        EXPECT_EQ(StoredText::ParseInt(bad), std::nullopt) << bad;
}

TEST(StoredText, CounterText) {
    EXPECT_EQ(StoredText::CounterText(5), "5");
    EXPECT_EQ(StoredText::CounterText(0), "0");
    EXPECT_EQ(StoredText::CounterText(20), "20");
    // A fraction shows only when there is one: 20 stays "20", without a decimal point.
    EXPECT_EQ(StoredText::CounterText(2.5f), "2.5");
}
