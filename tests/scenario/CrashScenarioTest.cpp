// The run's obstacles as a player meets them in the shipped game: with no input the hero runs
// into one within seconds, swipes never take the hero off the track, and the chaser that closes
// in on a stumble falls back again.
#include <gtest/gtest.h>

#include <string>

#include "state/Modules.h"
#include "support/Scenario.h"

namespace {

constexpr int kFps = 60;
// The tap on the menu that starts a run; the camera's way in and the intro take about 2 s more.
constexpr double kPlayAt = scenario::kMenuReady + 0.5;

std::string At(double t, const std::string& line) {
    return std::to_string(t) + " " + line + "\n";
}

// A returning player past the first-run guide.
void Player(const scenario::Folder& folder) {
    scenario::PlayerWith(folder, {});
}

scenario::Result PlayFor(const scenario::Folder& folder, const std::string& script, double seconds) {
    return scenario::Play(folder, script, static_cast<int>(seconds * kFps), {"--ads", "unavailable"});
}

const nlohmann::json& RunOf(const scenario::Result& r) {
    return r.dump["run"];
}

}  // namespace

TEST(CrashScenarioTest, WithNoInputTheRunPlaysAndThenCrashesIntoAnObstacleWithinSeconds) {
    scenario::Folder folder;
    Player(folder);

    // Two seconds into the run: playing, the world moving and the score counting.
    const auto early = PlayFor(folder, At(kPlayAt, "tap 240 400"), kPlayAt + 4.5);
    ASSERT_EQ(early.exitCode, 0) << early.errors;
    ASSERT_FALSE(early.dump.is_discarded());
    EXPECT_EQ(early.dump["statusGameName"], "play");
    EXPECT_GT(RunOf(early)["speedGameNow"].get<double>(), 0.6);
    EXPECT_GT(RunOf(early)["scorePlayer"].get<double>(), 50.0) << "the score counts up visibly";

    // A few seconds later the hero has run into an obstacle: a crash, not a fall.
    const auto later = PlayFor(folder, At(kPlayAt, "tap 240 400"), kPlayAt + 9);
    ASSERT_EQ(later.exitCode, 0) << later.errors;
    EXPECT_EQ(later.dump["statusGameName"], "over");
    const auto& run = RunOf(later);
    const std::string status = run.value("statusHero", "");
    EXPECT_TRUE(status == "fallA" || status == "fallB") << status;
    EXPECT_GT(run["y"].get<double>(), -5.0) << "the hero is down on the track";
}

TEST(CrashScenarioTest, SwipesTowardTheEdgeKeepTheHeroOnTheTrack) {
    for (const char* side : {"right", "left"}) {
        scenario::Folder folder;
        Player(folder);
        const double go = kPlayAt + 2.5;  // the run is playing by then
        const std::string script = At(kPlayAt, "tap 240 400") + At(go, std::string("swipe ") + side) +
                                   At(go + 0.2, std::string("swipe ") + side) +
                                   At(go + 0.9, std::string("swipe ") + side);
        const auto r = PlayFor(folder, script, go + 1.5);
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        const auto& run = RunOf(r);
        const int lane = run["lane"];
        EXPECT_EQ(lane, side == std::string("right") ? 1 : -1) << side;
        EXPECT_LE(std::abs(run["x"].get<double>()), 5.0) << side;
    }
}

TEST(CrashScenarioTest, TheChaserFallsBackToFarAfterTheStartAndAfterAStumble) {
    // The run's speed grows on a 3 s beat that starts when the track is reset. The first reset
    // comes with the game scene, whose load moves with the loading screen (one pooled piece per
    // physics step), so a run started from there meets its obstacles a little earlier or later.
    // Home resets the track at a time this script sets, so the run started after it always
    // keeps the same pace.
    const double play = kPlayAt + 5.5;
    const std::string home = At(kPlayAt, "tap 240 400") + At(kPlayAt + 2, "tap 44 44") +
                             At(kPlayAt + 3, "press ButtonHomeClick");
    // The city's opening leaves the right-hand lane to a hurdle, a hedge that only slows the
    // hero down about nine seconds into the run, a hurdle after it and a train to jump onto.
    const std::string script = home + At(play, "tap 240 400") + At(play + 2, "swipe right") +
                               At(play + 7.8, "swipe up") + At(play + 14.3, "swipe up") +
                               At(play + 16.35, "swipe up");
    struct Check {
        double at;
        int distance;
        const char* what;
    };
    // The run plays from about 1.75 s after the tap; the stumble comes about 9.25 s after it.
    const Check checks[] = {
        {play + 9.0, 2, "seven seconds after the start the chaser falls back"},
        {play + 9.6, 1, "the hedge's stumble brings it close"},
        {play + 16.0, 1, "it stays close for seven seconds"},
        {play + 17.0, 2, "seven seconds after the stumble it falls back again"},
    };
    for (const Check& c : checks) {
        scenario::Folder folder;
        Player(folder);
        const auto r = PlayFor(folder, script, c.at);
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        EXPECT_EQ(r.dump["statusGameName"], "play") << c.what;
        EXPECT_EQ(RunOf(r)["distanceEnemy"].get<int>(), c.distance) << c.what;
        EXPECT_EQ(r.dump["lastRun"]["endedBy"], "home") << c.what;
    }
}
