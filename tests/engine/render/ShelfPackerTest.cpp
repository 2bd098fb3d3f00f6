// The atlas packer: placements never overlap or leave the sheet, a full sheet says so, and a
// reset gives all of it back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ShelfPacker.h"

using namespace engine;

// Places a repeating mix of sizes on a 256 by 256 sheet, comparing each placement with the earlier
// ones, then fills the rest with small squares, tries sizes that must be refused and resets.
TEST(ShelfPacker, PlacesWithoutOverlapUntilFullThenStartsOver) {
    ShelfPacker p(256);
    struct Placed {
        int x, y, w, h;
    };
    std::vector<Placed> placed;
    const int sizes[][2] = {{100, 20}, {30, 30}, {200, 10}, {64, 64}, {10, 60}, {256, 5}, {50, 20}};
    for (int round = 0; round < 40; ++round) {
        const int* s = sizes[round % 7];
        int x = -1, y = -1;
        // A refusal is no failure here: a later, smaller size may still fit.
        if (!p.Place(s[0], s[1], &x, &y)) continue;
        ASSERT_GE(x, 0);
        ASSERT_GE(y, 0);
        ASSERT_LE(x + s[0], 256);
        ASSERT_LE(y + s[1], 256);
        for (const Placed& o : placed)
            ASSERT_TRUE(x + s[0] <= o.x || o.x + o.w <= x || y + s[1] <= o.y || o.y + o.h <= y)
                << "overlap at round " << round;
        placed.push_back({x, y, s[0], s[1]});
    }
    int x, y, more = 0;
    while (more < 10000 && p.Place(16, 16, &x, &y)) ++more;
    // 256 x 256 / (16 x 16) = 256 squares would need an empty sheet.
    EXPECT_LT(more, 256) << "never more than the sheet's area";
    EXPECT_FALSE(p.Place(16, 16, &x, &y)) << "full stays full";
    EXPECT_FALSE(p.Place(300, 10, &x, &y)) << "wider than the sheet";
    EXPECT_FALSE(p.Place(0, 10, &x, &y));
    p.Reset();
    // Fits only if nothing at all is left from before the reset.
    EXPECT_TRUE(p.Place(256, 256, &x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}
