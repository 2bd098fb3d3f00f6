// Reading board replies: rows in order, unreadable rows skipped, replies and fields bounded.
#include <gtest/gtest.h>

#include "online/BoardRows.h"

TEST(BoardRowsTest, ReadsRowsAndSkipsWhatCannotBeRead) {
    // A row has nine fields: name, avatar, all-time score, board score, week, seconds left, row
    // id, likes, country. Bob drops out for a score that is no number, Dee for the negative row
    // id.
    const std::string reply =
        "Ann;Null;5000;900;12;3600;7;3;US\n"
        "short;row\n"
        "\n"
        "Bob;https://x/a.jpg;notanumber;1;12;3600;8;0;FR\n"
        "Cid;Null;10;20;12;3600;9;1;fr\r\n"
        "Dee;Null;10;20;12;3600;-1;1;US\n"
        "\n\n";
    const auto rows = BoardRows::Read(reply, 15);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Ann");
    EXPECT_EQ(rows[0].allTime, 5000);
    EXPECT_EQ(rows[0].boardScore, 900);
    EXPECT_EQ(rows[0].week, 12);
    EXPECT_EQ(rows[0].secondsLeft, 3600);
    EXPECT_EQ(rows[0].rowId, "7");
    EXPECT_EQ(rows[0].likes, 3);
    EXPECT_EQ(rows[0].country, "US");
    EXPECT_EQ(rows[1].name, "Cid");
    // A country that cannot be used does not cost the row: the lower-case "fr" is replaced by
    // "Null" and Cid stays, even with a line ending in \r\n.
    EXPECT_EQ(rows[1].country, "Null");
    EXPECT_TRUE(BoardRows::Read("null", 15).empty());
    EXPECT_TRUE(BoardRows::Read("", 15).empty());
}

TEST(BoardRowsTest, RepliesAndFieldsAreBounded) {
    std::string many;
    for (int i = 0; i < 10000; ++i)
        many += "P" + std::to_string(i) + ";Null;1;1;1;1;" + std::to_string(i + 1) + ";0;US\n";
    const auto rows = BoardRows::Read(many, 15);
    // The second argument limits the rows, and the first ones are kept, so index 14 holds P14.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[14].name, "P14");
    const auto huge =
        BoardRows::Read(std::string(100000, 'x') + ";" + std::string(100000, 'y') + ";1;1;1;1;5;0;US", 15);
    // Fields that are too long are cut to their limit and the row is kept. This reply also has no
    // newline at its end.
    ASSERT_EQ(huge.size(), 1u);
    EXPECT_EQ(huge[0].name.size(), BoardRows::kMaxName);
    EXPECT_EQ(huge[0].avatar.size(), BoardRows::kMaxField);
    // Out-of-range numbers are clamped, not wrapped.
    const auto odd = BoardRows::Read("A;Null;1;1;99999999999;-5;5;-3;US", 15);
    ASSERT_EQ(odd.size(), 1u);
    // 99999999999 does not fit a 32-bit int and becomes the upper limit of 1,000,000. The negative
    // seconds and likes become 0.
    EXPECT_EQ(odd[0].week, 1'000'000);
    EXPECT_EQ(odd[0].secondsLeft, 0);
    EXPECT_EQ(odd[0].likes, 0);
}
