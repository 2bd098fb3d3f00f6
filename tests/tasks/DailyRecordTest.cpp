// The daily records as the game accepts them: only lines whose every field is valid.
#include <gtest/gtest.h>

#include "tasks/DailyRecord.h"

TEST(DailyRecord, AMissionIsTakenOnlyWhenEveryFieldIsValid) {
    auto m = DailyRecord::ParseMission("7;x;2;15;0;500", 4);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->item, 2);
    EXPECT_EQ(m->count, 15);
    EXPECT_EQ(m->kind, 0);
    EXPECT_EQ(m->amount, 500);
    for (const char* bad : {"7;x;4;15;0;500",          // item past the catalogue
                            "7;x;2;15;7;500",          // no reward kind 7
                            "7;x;2;0;0;500",           // nothing to collect
                            "7;x;-1;15;0;500",         // sign
                            "7;x;2;15;0;99999999999",  // huge
                            "7;x;2;15;0;5e3",          // not digits
                            "7;x;2;15;0",              // short
                            "7;x;2;15;0;500;1",        // long
                            "", "null", "<html>error</html>"})
        EXPECT_FALSE(DailyRecord::ParseMission(bad, 4)) << bad;
    EXPECT_FALSE(DailyRecord::ParseMission("7;x;0;15;0;500", 0));  // no catalogue
}

TEST(DailyRecord, AChallengeSplitsItsWordByCharacter) {
    auto c = DailyRecord::ParseChallenge("1;x;GO;0;100,101", {"G", "O"});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->letters, (std::vector<std::string>{"G", "O"}));
    EXPECT_EQ(DailyRecord::DrawAmount(c->min, c->max), 100);
    EXPECT_EQ(DailyRecord::DrawAmount(5, 5), 5);
    EXPECT_EQ(DailyRecord::DrawAmount(9, 3), 9);  // an empty range gives its first end

    auto word = DailyRecord::ParseChallenge("1;x;ДОМ;1;1,2", {});
    ASSERT_TRUE(word);
    EXPECT_EQ(word->letters, (std::vector<std::string>{"Д", "О", "М"}));
    EXPECT_EQ(DailyRecord::SplitLetters("\xD0"), std::vector<std::string>{});  // cut letter

    for (const char* bad : {"1;x;ДОМ;0;1,2",  // letters the track cannot show
                            "1;x;GO;9;1,2",   // kind
                            "1;x;GO;0;12",    // no range
                            "1;x;GO;0;-1,2",  // sign
                            "1;x;GO;0;1,",    // half a range
                            "1;x;;0;1,2",     // no word
                            "1;x;GOGOGOGOGOGOGOGOGOGOGOGOG;0;1,2", "1;x;GO;0"})
        EXPECT_FALSE(DailyRecord::ParseChallenge(bad, {"G", "O"})) << bad;
}
