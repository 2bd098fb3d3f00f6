// A new player's first run as the shipped game plays it: the guide asks for each move in turn,
// the double tap for the hoverboard ends it, and from then on runs are the plain ones with score
// and obstacles.
#include <gtest/gtest.h>

#include <string>

#include "support/Scenario.h"

namespace {

constexpr int kFps = 60;
constexpr double kPlayAt = scenario::kMenuReady + 0.2;

// The player follows each hint about a second after it shows.
const std::string kFollowTheGuide =
    "9.2 tap 240 400\n"
    "12.0 swipe left\n"
    "13.0 swipe right\n"
    "14.0 swipe up\n"
    "15.5 swipe down\n"
    "17.0 tap 240 400\n"
    "17.1 tap 240 400\n";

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

scenario::Result PlayUntil(const scenario::Folder& folder, const std::string& script, double seconds) {
    return scenario::Play(folder, script, static_cast<int>(seconds * kFps), {"--ads", "unavailable"});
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
        {11.8, 0, "Swipe left"},
        {12.6, 1, "Swipe right"},
        {13.6, 2, "Swipe up"},
        {14.8, 3, "Swipe down"},
        {16.4, 5, "Double tap to\nfor HOVERBOARD"},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.at);
        scenario::Folder folder;
        scenario::ReturningPlayer(folder);  // nothing seeded: the guide is due
        const scenario::Result r = PlayUntil(folder, kFollowTheGuide, s.at);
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
    }

    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    const scenario::Result ended = PlayUntil(folder, kFollowTheGuide, 18.5);
    ASSERT_EQ(ended.exitCode, 0) << ended.errors;
    ASSERT_EQ(ended.dump["statusGameName"], "play");
    EXPECT_EQ(ended.dump["run"]["stepGuide"], 6);
    EXPECT_TRUE(ended.dump["run"]["useSkis"].get<bool>()) << "the double tap started the board";
    EXPECT_EQ(Hint(ended), "") << "the guide's panel is gone";
    EXPECT_EQ(ended.dump["settings"]["gameGuide"], "NO") << "the end of the guide is stored at once";
    EXPECT_GT(ended.dump["run"]["scorePlayer"].get<double>(), 0) << "the rest of this run counts";
    EXPECT_EQ(Label(ended, "TextDiamond(Clone)"), "DOUBLE COINS!") << "double coins come with the end";

    // Ten seconds on, the hero is praised for the moves.
    scenario::Folder praised;
    scenario::ReturningPlayer(praised);
    const scenario::Result praise = PlayUntil(praised, kFollowTheGuide, 28.6);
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
