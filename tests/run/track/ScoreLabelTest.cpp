// The run's score label text: seven digits at least, rounded half to even, never negative.
#include <gtest/gtest.h>

#include "run/track/ScoreLabel.h"

TEST(ScoreLabel, PadsToSevenDigitsAndRoundsHalvesToEven) {
    struct Case {
        double score;
        const char* text;
    } cases[] = {{12345, "0012345"}, {12345678, "12345678"}, {0, "0000000"},        {2.5, "0000002"},
                 {3.5, "0000004"},   {-7, "0000000"},        {9999999.5, "10000000"}, {4.0e12, "4000000000000"}};
    for (const Case& c : cases) EXPECT_EQ(ScoreLabel::Text(c.score), c.text) << c.score;
}
