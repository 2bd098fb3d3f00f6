// The run's special scenes in the game as shipped: the ramp at the end of the harbour throws the
// hero onto the bonus road, and the road brings it back to the harbour; the balloon in the right
// lane of the power alley lifts the hero high over the track, swaps the scene under it and sets it
// down on the new one.
#include <gtest/gtest.h>

#include <string>

#include "support/Scenario.h"

namespace {

using nlohmann::json;

int Frames(double seconds) {
    return static_cast<int>(seconds * 60);
}

// The harbour a piece before its ramp (in the middle lane), and a piece before its power alley
// (the balloon in the right lane).
constexpr int kHarbour = 1, kBeforeRamp = 17, kBeforeAlley = 15;
const std::string kMiddleLane = "9.0 tap 240 400\n";
const std::string kRightLane = kMiddleLane + "11.5 swipe right\n";

json RunAt(int piece, const std::string& script, double seconds) {
    scenario::Folder folder;
    scenario::PlayerWith(folder, {.scene = kHarbour, .piece = piece});
    const auto r = scenario::Play(folder, script, Frames(seconds));
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    return r.dump;
}

TEST(BonusScenesScenarioTest, TheRampLeadsOntoTheBonusRoadAndBackToTheHarbour) {
    struct Stop {
        double at;
        const char* what;
    };
    // Back in the harbour before the first obstacle there, which a run with no input meets.
    int shownBefore = -1;
    for (Stop stop : {Stop{14.0, "ramp"}, Stop{16.5, "shown"}, Stop{18.3, "road"}, Stop{23.0, "back"}}) {
        SCOPED_TRACE(stop.what);
        const json dump = RunAt(kBeforeRamp, kMiddleLane, stop.at);
        const json& run = dump["run"];
        const std::string what = stop.what;
        if (what == "ramp") {
            // Thrown up off the ramp; the backdrop comes in over the harbour.
            EXPECT_EQ(dump["statusGameName"], "bonusEffect") << run.dump();
            EXPECT_EQ(run["useBonus"], true);
            EXPECT_EQ(run["sceneKind"], "normal");
            EXPECT_GT(run["y"].get<double>(), 1);
            shownBefore = run["heroChildrenShown"];
        } else if (what == "shown") {
            // Under the backdrop the road is laid out; the hero waits hidden above its middle.
            EXPECT_EQ(run["sceneKind"], "bonus") << run.dump();
            EXPECT_EQ(run["hideMeshBonus"], true);
            EXPECT_EQ(run["heroChildrenShown"], 0);
            EXPECT_EQ(run["x"], 0);
            EXPECT_NEAR(run["y"].get<double>(), 10, 1e-3);
        } else if (what == "road") {
            // The road has turned round: the hero runs it, showing what it showed before, no more
            // (the stun stars stay off).
            EXPECT_EQ(dump["statusGameName"], "play") << run.dump();
            EXPECT_EQ(run["sceneKind"], "bonus");
            EXPECT_EQ(run["hideMeshBonus"], false);
            EXPECT_EQ(run["heroChildrenShown"], shownBefore);
        } else {
            // The road's reward box taken (or the road run off): dropped back into the harbour's run.
            EXPECT_EQ(dump["statusGameName"], "play") << run.dump();
            EXPECT_EQ(run["sceneKind"], "normal");
            EXPECT_EQ(run["useBonus"], false);
            EXPECT_EQ(run["runAffterDownBonus"], true);
            EXPECT_EQ(run["backdrop"], "hidden");
            EXPECT_EQ(run["lane"], 0);
            EXPECT_GE(run["speedAddMoreUse"].get<double>(), 1.0);
        }
    }
}

TEST(BonusScenesScenarioTest, ABalloonClimbsSwapsTheSceneAndLands) {
    struct Stop {
        double at;
        const char* what;
    };
    int sceneBefore = -1;
    for (Stop stop : {Stop{16.0, "climb"}, Stop{21.0, "fall"}, Stop{25.0, "landed"}}) {
        SCOPED_TRACE(stop.what);
        const json dump = RunAt(kBeforeAlley, kRightLane, stop.at);
        const json& run = dump["run"];
        const std::string what = stop.what;
        if (what == "climb") {
            EXPECT_EQ(dump["statusGameName"], "flyScene") << run.dump();
            EXPECT_EQ(run["balloon"], true);
            EXPECT_EQ(run["mesFlyBalloon"], true);
            EXPECT_GT(run["y"].get<double>(), 0.5);
            sceneBefore = run["sceneIndex"];
        } else if (what == "fall") {
            // Over the top the scene below is another normal one, and the hero sinks onto it.
            EXPECT_EQ(dump["statusGameName"], "flyScene") << run.dump();
            EXPECT_EQ(run["mesFlyBalloon"], false);
            EXPECT_EQ(run["sceneKind"], "normal");
            EXPECT_NE(run["sceneIndex"], sceneBefore);
            EXPECT_LT(run["y"].get<double>(), 45);
            EXPECT_GT(run["y"].get<double>(), 1);
        } else {
            // Down again: the balloon stays behind on the ground and the run goes on.
            EXPECT_EQ(dump["statusGameName"], "play") << run.dump();
            EXPECT_EQ(run["balloon"], false);
            EXPECT_NEAR(run["y"].get<double>(), 0, 0.1);
            EXPECT_EQ(run["lane"], 1);
        }
    }
}

}  // namespace
