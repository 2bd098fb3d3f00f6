// What the track lays in a player's way in the game as shipped: the city's crossroads with its
// crate of TNT and its speed arrow, and the canal's water ramp that lifts a boat out of the water.
#include <gtest/gtest.h>

#include <string>

#include "support/Scenario.h"

namespace {

using nlohmann::json;

int Frames(double seconds) {
    return static_cast<int>(seconds * 60);
}

// The text of the label whose path ends with `tail`, or empty when none shows.
std::string LabelEndingIn(const json& dump, const std::string& tail) {
    for (const json& l : dump["ui"]["labels"]) {
        const std::string path = l["path"];
        if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
            return l["text"];
    }
    return "";
}

const json* Model(const json& dump, const std::string& name) {
    for (const json& m : dump["run"]["heroModels"])
        if (m["name"] == name) return &m;
    return nullptr;
}

// The city's track resumed two pieces before its crossroads: the TNT lies in the left lane before
// the crossing, the speed arrow in the left lane after it.
constexpr int kCity = 0, kBeforeCrossing = 3;
const std::string kDodgeLeftAndTurn =
    "9.0 tap 240 400\n"
    "14.0 swipe left\n"   // into the TNT's lane
    "15.3 swipe left\n";  // in the crossing: the world turns

TEST(TrackScenarioTest, ARunMeetsTheTntTheCrossroadsAndTheSpeedArrow) {
    struct Stop {
        double at;
        const char* what;
    };
    for (Stop stop : {Stop{15.0, "tnt"}, Stop{15.7, "crossroads"}, Stop{16.6, "arrow"}}) {
        SCOPED_TRACE(stop.what);
        scenario::Folder folder;
        scenario::PlayerWith(folder, {.scene = kCity, .piece = kBeforeCrossing});
        const auto r = scenario::Play(folder, kDodgeLeftAndTurn, Frames(stop.at));
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        ASSERT_EQ(r.dump["statusGameName"], "play");
        const json& run = r.dump["run"];
        const std::string what = stop.what;
        if (what == "tnt") {
            // The crate's blast costs coins (none yet here) and says how many, 15 to 37.
            const std::string lost = LabelEndingIn(r.dump, "MesDiamondDeduction(Clone)/TextValue");
            ASSERT_FALSE(lost.empty()) << r.dump["ui"]["labels"].dump();
            EXPECT_EQ(lost[0], '-');
            const int n = std::stoi(lost.substr(1));
            EXPECT_GE(n, 15);
            EXPECT_LE(n, 37);
            EXPECT_EQ(run["coinPlayer"], 0);
        } else if (what == "crossroads") {
            // The swipe turned the crossing's streets a quarter left instead of changing lane.
            ASSERT_TRUE(run.contains("rotateCrossroads")) << run.dump();
            EXPECT_EQ(run["rotateCrossroads"]["piece"], "CityCrossing(Clone)");
            EXPECT_NEAR(run["rotateCrossroads"]["yaw"].get<double>(), 90, 0.01);
            EXPECT_EQ(run["runCrossroads"], false);
            EXPECT_EQ(run["lane"], -1);
        } else {
            EXPECT_NEAR(run["speedBuleArrow"].get<double>(), 0.35, 1e-4);
        }
    }
}

TEST(TrackScenarioTest, ABoatOverAWaterRampTurnsItsSprayOff) {
    // The harbour's canal, reached in the middle lane past the trains before it.
    const std::string script = "9.0 tap 240 400\n11.0 swipe right\n14.5 swipe left\n";
    struct Stop {
        double at;
        bool spray;
    };
    for (Stop stop : {Stop{15.2, true}, Stop{15.6, false}}) {
        SCOPED_TRACE(stop.at);
        scenario::Folder folder;
        scenario::PlayerWith(folder, {.scene = 1, .piece = 1});
        const auto r = scenario::Play(folder, script, Frames(stop.at));
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        EXPECT_EQ(r.dump["run"]["useBoat"], true) << r.dump["run"].dump();
        const json* boat = Model(r.dump, "Skis");
        ASSERT_NE(boat, nullptr) << r.dump["run"]["heroModels"].dump();
        EXPECT_EQ((*boat)["sparks"], stop.spray);
        if (!stop.spray) {
            EXPECT_GT(r.dump["run"]["y"].get<double>(), 0) << "lifted off the water";
        }
    }
}

}  // namespace
