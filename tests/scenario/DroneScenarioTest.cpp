// The guide's drone as a new player meets it on the shipped game: it drops a trap that closes on
// the hero and takes coins, and after the guide the first parcel comes quickly: a courier hands
// the bag over, the distance counts down, and the goal pays its coins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/GuideRun.h"
#include "support/Scenario.h"

namespace {

using guide::At;
using guide::kFollowTheGuide;
using guide::NewPlayerUntil;
using nlohmann::json;

std::string LabelEnding(const scenario::Result& r, const std::string& tail) {
    return scenario::LabelEnding(r.dump, tail);
}

bool Pooled(const json& trap) {
    return !trap["active"].get<bool>() && (trap["on"] == "ContainTraps" || trap["on"] == "ContainSeaTraps");
}

}  // namespace

TEST(DroneScenarioTest, ATrapTheDroneDropsClosesOnTheHeroAndTakesCoins) {
    // The first trap leaves its pool as the drone lets it go.
    const double dropped = guide::FirstMoment(kFollowTheGuide, 16, 90, [](const json& run) {
        for (const json& t : run["traps"])
            if (!Pooled(t)) return true;
        return false;
    });
    ASSERT_GT(dropped, 0) << "the guide's drone dropped no trap";
    const scenario::Result falling = NewPlayerUntil(kFollowTheGuide, dropped);
    json trap;
    for (const json& t : falling.dump["run"]["traps"])
        if (!Pooled(t)) trap = t;
    ASSERT_TRUE(trap["falling"].get<bool>()) << trap.dump();
    EXPECT_NEAR(trap["z"].get<double>(), 20, 0.01) << "dropped where the drone hovers";

    // The player runs into its lane.
    const int lane = static_cast<int>(std::lround(trap["x"].get<double>() / 5));
    std::string script = kFollowTheGuide;
    if (lane != 0) script += At(dropped + 0.05, lane < 0 ? "swipe left" : "swipe right");
    const scenario::Result hit = NewPlayerUntil(script, dropped + 3);
    ASSERT_EQ(hit.exitCode, 0) << hit.errors;
    ASSERT_EQ(hit.dump["statusGameName"], "play") << "a trap costs coins, not the run";
    for (const json& t : hit.dump["run"]["traps"])
        if (t["name"] == trap["name"]) {
            EXPECT_EQ(t["on"], "BoneTrap") << "it closed round the hero's ankle";
            EXPECT_FALSE(t["active"].get<bool>()) << "and blew up";
        }
    const std::string lost = LabelEnding(hit, "MesDiamondDeduction(Clone)/TextValue");
    ASSERT_FALSE(lost.empty());
    EXPECT_EQ(lost[0], '-');
    const int n = std::stoi(lost.substr(1));
    EXPECT_GE(n, 10);
    EXPECT_LE(n, 29);
    EXPECT_EQ(hit.dump["run"]["coinPlayer"], 0) << "the guide's run had no coins, and none go below 0";
}

TEST(DroneScenarioTest, AfterTheGuideTheFirstParcelIsHandedOverCarriedAndDelivered) {
    double catchAt = 0;
    std::string script = guide::CatchTheDrone(catchAt);
    ASSERT_GT(catchAt, 0);
    // Back to the middle lane, where the goal will stand; then the board ends the guide, and a
    // fresh board after each crash keeps the run going.
    const scenario::Result caught = NewPlayerUntil(script, catchAt + 1);
    const int lane = caught.dump["run"]["lane"];
    for (int i = 0; i < std::abs(lane); ++i)
        script += At(catchAt + 1 + 0.5 * i, lane < 0 ? "swipe right" : "swipe left");
    const double guideEnd = catchAt + 2.5;
    for (double t = guideEnd; t < guideEnd + 36; t += 3)
        script += At(t, "tap 240 400") + At(t + 0.1, "tap 240 400");

    const scenario::Result carrying = NewPlayerUntil(script, guideEnd + 27);
    ASSERT_EQ(carrying.exitCode, 0) << carrying.errors;
    ASSERT_EQ(carrying.dump["settings"]["gameGuide"], "NO");
    ASSERT_EQ(carrying.dump["statusGameName"], "play") << carrying.dump["run"].dump();
    const json& bag = carrying.dump["run"]["bag"];
    EXPECT_TRUE(bag["useBag"].get<bool>()) << bag.dump();
    EXPECT_TRUE(bag["stateBag"] == "runPlay" || bag["stateBag"] == "endBag") << bag.dump();
    const std::string left = bag["textLeftKm"].is_string() ? bag["textLeftKm"].get<std::string>() : "";
    EXPECT_EQ(left.substr(left.size() < 3 ? 0 : left.size() - 3), " Km") << bag.dump();
    EXPECT_EQ(LabelEnding(carrying, "PanelLeftKm/TextLeftKm"), left);

    const scenario::Result delivered = NewPlayerUntil(script, guideEnd + 38);
    ASSERT_EQ(delivered.exitCode, 0) << delivered.errors;
    ASSERT_EQ(delivered.dump["statusGameName"], "play") << delivered.dump["run"].dump();
    const json& after = delivered.dump["run"]["bag"];
    EXPECT_FALSE(after["useBag"].get<bool>()) << after.dump();
    EXPECT_EQ(after["stateBag"], "cooldown") << "the next round has begun";
    EXPECT_EQ(after["timeCoolNow"], 60);
    // The reward: 200 to 499 coins, paid at once.
    const int coins = delivered.dump["totals"]["coin"];
    EXPECT_GE(coins, 200);
    EXPECT_LE(coins, 499);
}
