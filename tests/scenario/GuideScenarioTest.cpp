// A new player's first run as the shipped game plays it: the guide asks for each move in turn,
// then calls a drone to catch on its slow pass (200 coins), the double tap for the hoverboard
// ends it, and from then on runs are the plain ones with score and obstacles.
#include <gtest/gtest.h>

#include <string>

#include "support/GuideRun.h"
#include "support/Scenario.h"

namespace {

using guide::At;
using guide::kFollowTheGuide;
using guide::NewPlayerUntil;
using guide::PlayUntil;

constexpr double kPlayAt = scenario::kMenuReady + 0.2;

// The text of the label on the screen whose path ends with `name`, or empty when none shows.
std::string Label(const scenario::Result& r, const std::string& name) {
    for (const auto& label : r.dump["ui"]["labels"]) {
        const std::string path = label["path"];
        if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
            return label["text"];
    }
    return "";
}

std::string Hint(const scenario::Result& r) {
    return Label(r, "TextGuide");
}

}  // namespace

TEST(GuideScenarioTest, ANewPlayerFollowsTheHintsAndLeavesTheGuideForPlainRuns) {
    // Each play starts the same new player afresh and stops just after one more move.
    struct Stop {
        double at;
        int step;
        std::string hint;
    };
    const Stop stops[] = {
        {11.8, 0, "Swipe left"}, {12.6, 1, "Swipe right"},      {13.6, 2, "Swipe up"},
        {14.8, 3, "Swipe down"}, {16.4, 4, "Catch the Drone!"},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.at);
        const scenario::Result r = NewPlayerUntil(kFollowTheGuide, s.at);
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        ASSERT_EQ(r.dump["statusGameName"], "play");
        EXPECT_EQ(r.dump["run"]["stepGuide"], s.step);
        EXPECT_EQ(Hint(r), s.hint);
        EXPECT_EQ(r.dump["run"]["scorePlayer"], 0) << "no score counts in the guide";
        EXPECT_EQ(r.dump["settings"]["gameGuide"], "YES");
        if (s.step == 0) {
            // The first hint: the keys for a desktop player, and the chaser close behind.
            EXPECT_NE(Label(r, "KeyLeft/Text"), "") << "a desktop player is shown the keys";
            EXPECT_EQ(r.dump["run"]["distanceEnemy"], 2);
        }
        if (s.step == 4) {
            // The roll called the step's drone at once; it flies in from behind.
            ASSERT_EQ(r.dump["run"]["drones"].size(), 1u) << r.dump["run"].dump();
            EXPECT_EQ(r.dump["run"]["drones"][0]["state"], "comeIn");
            EXPECT_EQ(r.dump["run"]["guideText"], "Catch the Drone!");
        }
    }

    // The jump under the drone's slow pass catches it: 200 coins and the hoverboard's hint.
    double catchAt = 0;
    const std::string caught = guide::CatchTheDrone(catchAt);
    ASSERT_GT(catchAt, 0);
    const scenario::Result paid = NewPlayerUntil(caught, catchAt + 1.2);
    ASSERT_EQ(paid.exitCode, 0) << paid.errors;
    ASSERT_EQ(paid.dump["statusGameName"], "play");
    EXPECT_EQ(paid.dump["run"]["coinPlayer"], 200);
    EXPECT_EQ(paid.dump["run"]["stepGuide"], 5);
    EXPECT_EQ(Hint(paid), "Double tap to\nfor HOVERBOARD");
    EXPECT_EQ(paid.dump["run"]["drones"].size(), 0u) << "the caught drone is gone";
    EXPECT_EQ(Label(paid, "MesDiamondIncrease(Clone)/TextValue"), "+200");

    const std::string board = caught + At(catchAt + 2, "tap 240 400") + At(catchAt + 2.1, "tap 240 400");
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    const scenario::Result ended = PlayUntil(folder, board, catchAt + 3.5);
    ASSERT_EQ(ended.exitCode, 0) << ended.errors;
    ASSERT_EQ(ended.dump["statusGameName"], "play");
    EXPECT_EQ(ended.dump["run"]["stepGuide"], 6);
    EXPECT_TRUE(ended.dump["run"]["useSkis"].get<bool>()) << "the double tap started the board";
    EXPECT_EQ(Hint(ended), "") << "the guide's panel is gone";
    EXPECT_EQ(ended.dump["settings"]["gameGuide"], "NO") << "the end of the guide is stored at once";
    EXPECT_GT(ended.dump["run"]["scorePlayer"].get<double>(), 0) << "the rest of this run counts";
    EXPECT_EQ(Label(ended, "TextDiamond(Clone)"), "DOUBLE COINS!") << "double coins come with the end";
    // The first delivery is due soon after: a 5 s cool-down.
    EXPECT_EQ(ended.dump["run"]["bag"]["timeCoolNow"], 5);

    // Ten seconds on, the hero is praised for the moves.
    const scenario::Result praise = NewPlayerUntil(board, catchAt + 13.6);
    ASSERT_EQ(praise.exitCode, 0) << praise.errors;
    EXPECT_EQ(Label(praise, "ParentTextEffect/TextStartMove(Clone)"), "RUN!");

    // The next start of the game: no guide, and with no input the hero soon meets an obstacle.
    const scenario::Result next = PlayUntil(folder, "9.5 tap 240 400\n", kPlayAt + 9.3);
    ASSERT_EQ(next.exitCode, 0) << next.errors;
    EXPECT_EQ(next.dump["settings"]["gameGuide"], "NO");
    EXPECT_EQ(next.dump["statusGameName"], "over") << "an obstacle stood in the way";
    EXPECT_GT(next.dump["run"]["scorePlayer"].get<double>(), 50);
    EXPECT_EQ(Hint(next), "");
}

TEST(GuideScenarioTest, MovesOutOfOrderMoveTheHeroButNotTheGuide) {
    // A right swipe and a jump before the left swipe, then a roll before the right swipe.
    const scenario::Result r = NewPlayerUntil(
        "9.2 tap 240 400\n12.0 swipe right\n12.8 swipe up\n14.5 swipe left\n15.5 swipe left\n16.5 swipe "
        "down\n",
        17.5);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.dump["statusGameName"], "play");
    EXPECT_EQ(r.dump["run"]["stepGuide"], 1) << "only the first left swipe counted";
    EXPECT_EQ(r.dump["run"]["lane"], -1) << "every swipe moved the hero";
    EXPECT_EQ(Hint(r), "Swipe right");
    EXPECT_EQ(r.dump["run"]["drones"].size(), 0u) << "no drone before its step";
}

TEST(GuideScenarioTest, AGuideLeftMidwayStartsAgainAtTheFirstStep) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    const scenario::Result left = PlayUntil(folder, kFollowTheGuide, 14.5);
    ASSERT_EQ(left.exitCode, 0) << left.errors;
    ASSERT_EQ(left.dump["run"]["stepGuide"], 3);
    EXPECT_NE(scenario::StoredValue(folder, "SaveGameGuide"), "NO") << "the guide is still due";

    const scenario::Result again = PlayUntil(folder, "9.5 tap 240 400\n", 12.5);
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    ASSERT_EQ(again.dump["statusGameName"], "play");
    EXPECT_EQ(again.dump["settings"]["gameGuide"], "YES");
    EXPECT_EQ(again.dump["run"]["stepGuide"], 0);
    EXPECT_EQ(Hint(again), "Swipe left");
}

TEST(GuideScenarioTest, AGuidedRunWithNoInputShowsNoObstacleAndWaitsAtTheFirstHint) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    const scenario::Result r = PlayUntil(folder, "9.2 tap 240 400\n", kPlayAt + 9.3);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["statusGameName"], "play") << "nothing to crash into in the guide";
    EXPECT_EQ(r.dump["run"]["stepGuide"], 0);
    EXPECT_EQ(Hint(r), "Swipe left");
    EXPECT_EQ(r.dump["settings"]["gameGuide"], "YES");
}
