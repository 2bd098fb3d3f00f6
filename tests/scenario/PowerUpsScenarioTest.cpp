// Power-ups and vehicles in the game as shipped: a double tap rides a board from the stock, the
// board's slot counts down and ends, a board takes a head-on crash, a boat starts on water and
// ends on dry ground, and upgrade levels lengthen a ride.
#include <gtest/gtest.h>

#include <string>

#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/Scenario.h"

namespace {

using nlohmann::json;

// A returning player past the first-run guide, with boards in stock; optionally resuming the
// track at a piece of a scene.
void PlayerWithBoards(const scenario::Folder& folder, int boards, int levelSkis = 0, int scene = -1,
                      int piece = 0) {
    scenario::ReturningPlayer(folder);
    scenario::Seed(folder, [&] {
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
        Modules::totalSkis = boards;
        Modules::SaveSkis();
        Modules::levelUpgradeSkis = levelSkis;
        Modules::SaveLevelSkis();
        if (scene >= 0) {
            Modules::indexTypeTerrain = scene;
            Modules::SaveIndexTypeTerrain();
            Modules::indexRunTerrain = piece;
            Modules::SaveIndexRunTerrain();
        }
    });
}

// Starts the run at the menu and double-taps 3.5 s later, once the run is under way.
const std::string kRideScript =
    "9.0 tap 240 400\n"
    "12.5 tap 240 400\n"
    "12.6 tap 240 400\n";
// The same ride in the right lane, which the first stretch of the track leaves open longest.
const std::string kRideRightScript = kRideScript + "12.8 swipe right\n";

const json* SlotOf(const json& dump, const std::string& kind) {
    if (!dump.contains("powerUps")) return nullptr;
    for (const json& slot : dump["powerUps"])
        if (slot["kind"] == kind) return &slot;
    return nullptr;
}

bool Wears(const json& dump, const std::string& name) {
    for (const json& m : dump["run"]["heroModels"])
        if (m["name"] == name && m["shown"] == true) return true;
    return false;
}

int Frames(double seconds) {
    return static_cast<int>(seconds * 60);
}

TEST(PowerUpsScenarioTest, ADoubleTapRidesABoardWhoseSlotCountsDownAndEnds) {
    scenario::Folder folder;
    PlayerWithBoards(folder, 3);

    const auto early = scenario::Play(folder, kRideRightScript, Frames(14));
    ASSERT_EQ(early.exitCode, 0) << early.errors;
    EXPECT_EQ(early.dump["run"]["useSkis"], true) << early.dump["run"].dump();
    EXPECT_EQ(early.dump["totals"]["skis"], 2);
    EXPECT_TRUE(Wears(early.dump, "Skis"));
    const json* slot = SlotOf(early.dump, "hoverboard");
    ASSERT_NE(slot, nullptr) << early.dump["powerUps"].dump();
    EXPECT_GE((*slot)["totalTime"].get<int>(), 22 * 50);
    EXPECT_LE((*slot)["totalTime"].get<int>(), 26 * 50);
    std::string stored;
    scenario::Seed(folder, [&] { stored = SaveLoadData::LoadData("SaveSkis"); });
    EXPECT_EQ(stored, "2");

    // The same run a little later: the slot has counted down.
    PlayerWithBoards(folder, 3);
    const auto later = scenario::Play(folder, kRideRightScript, Frames(16));
    const json* counted = SlotOf(later.dump, "hoverboard");
    ASSERT_NE(counted, nullptr) << later.dump["powerUps"].dump();
    EXPECT_LT((*counted)["stepsLeft"].get<int>(), (*slot)["stepsLeft"].get<int>());

    // The first obstacle met head-on ends the ride (its slot waits for the ground, then goes) and
    // the run goes on.
    PlayerWithBoards(folder, 3);
    const auto done = scenario::Play(folder, kRideRightScript, Frames(18.5));
    EXPECT_GE(done.dump["run"]["boardCrashesTaken"].get<int>(), 1);
    EXPECT_EQ(SlotOf(done.dump, "hoverboard"), nullptr) << done.dump["powerUps"].dump();
    EXPECT_EQ(done.dump["run"]["useSkis"], false);
    EXPECT_FALSE(Wears(done.dump, "Skis"));
    EXPECT_EQ(done.dump["statusGameName"], "play");
}

TEST(PowerUpsScenarioTest, WithoutBoardsInStockADoubleTapRidesNothing) {
    scenario::Folder folder;
    PlayerWithBoards(folder, 0);
    const auto r = scenario::Play(folder, kRideScript, Frames(14));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["run"]["useSkis"], false);
    EXPECT_EQ(r.dump["totals"]["skis"], 0);
    EXPECT_EQ(SlotOf(r.dump, "hoverboard"), nullptr);
}

TEST(PowerUpsScenarioTest, ABoardTakesAHeadOnCrashAndTheRunGoesOn) {
    scenario::Folder folder;
    PlayerWithBoards(folder, 3);
    // Riding straight ahead in the middle lane meets the track's obstacles head-on.
    const auto r = scenario::Play(folder, kRideScript, Frames(15.5));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_GE(r.dump["run"]["boardCrashesTaken"].get<int>(), 1) << r.dump["run"].dump();
    EXPECT_EQ(r.dump["statusGameName"], "play");
    EXPECT_EQ(r.dump["run"]["useSkis"], false);  // the crash used the board up
    EXPECT_EQ(r.dump["totals"]["skis"], 2);
}

TEST(PowerUpsScenarioTest, ABoatStartsOnTheCanalAndEndsOnDryGround) {
    scenario::Folder folder;
    // The harbour's track, resuming two pieces before its canal.
    PlayerWithBoards(folder, 0, 0, 1, 2);
    const std::string script = "9.0 tap 240 400\n";
    const auto before = scenario::Play(folder, script, Frames(11));
    ASSERT_EQ(before.exitCode, 0) << before.errors;
    EXPECT_EQ(before.dump["run"]["useBoat"], false);
    PlayerWithBoards(folder, 0, 0, 1, 2);
    const auto on = scenario::Play(folder, script, Frames(14));
    EXPECT_EQ(on.dump["run"]["useBoat"], true) << on.dump["run"].dump();
    EXPECT_TRUE(Wears(on.dump, "Skis"));  // the boat hangs where a board does
    EXPECT_EQ(on.dump["run"]["distanceEnemy"], 2);
    PlayerWithBoards(folder, 0, 0, 1, 2);
    const auto off = scenario::Play(folder, script, Frames(17));
    EXPECT_EQ(off.dump["run"]["useBoat"], false) << off.dump["run"].dump();
    EXPECT_FALSE(Wears(off.dump, "Skis"));
    EXPECT_EQ(off.dump["statusGameName"], "play");
}

TEST(PowerUpsScenarioTest, AnUpgradeLevelLengthensTheRide) {
    scenario::Folder folder;
    PlayerWithBoards(folder, 3, 10);  // 22-26 s become 52-56 s
    const auto r = scenario::Play(folder, kRideRightScript, Frames(14));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const json* slot = SlotOf(r.dump, "hoverboard");
    ASSERT_NE(slot, nullptr) << r.dump["powerUps"].dump();
    EXPECT_GE((*slot)["totalTime"].get<int>(), 52 * 50);
    EXPECT_LE((*slot)["totalTime"].get<int>(), 56 * 50);
}

}  // namespace
