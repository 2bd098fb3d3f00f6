// Power-ups and vehicles in the game as shipped: a double tap rides a board from the stock, the
// board's slot counts down and ends (a slot, not a box), a board takes a head-on crash, a boat starts on
// water and ends on dry ground, upgrade levels lengthen a ride, each flight and timed power-up starts from
// its pick-up on the track, and the hoverboard button warns of a short stock for a moment.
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
    scenario::PlayerWith(folder, {.boards = boards, .levelSkis = levelSkis, .scene = scene, .piece = piece});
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
    EXPECT_TRUE(early.dump["boxes"]["open"].empty()) << "a slot is no box: " << early.dump["boxes"].dump();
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

// Where the track lays the power-up pieces: the city's flights (jet ball left, jetpack middle,
// trampoline right) and the harbour's alley of timed power-ups down the middle lane, with the
// hoverbike pick-up at its end. A run resumes at the piece before, whose lanes ahead lie open.
constexpr int kCity = 0, kBeforeFlights = 17;
constexpr int kHarbour = 1, kBeforePowerUps = 15;
const std::string kTapPlay = "9.0 tap 240 400\n";

TEST(PowerUpsScenarioTest, EachFlightStartsFromItsPickUpOnTheTrackAndEnds) {
    struct Case {
        const char* lane;
        const char* kind;
        const char* flag;
        const char* model;
    };
    const Case cases[] = {{"", "jetpack", "useRocket", "Rocket"},
                          {"11.2 swipe left\n", "jetball", "useJetBall", "JetBall"}};
    for (const Case& c : cases) {
        scenario::Folder folder;
        const std::string script = kTapPlay + c.lane;
        PlayerWithBoards(folder, 0, 0, kCity, kBeforeFlights);
        const auto flying = scenario::Play(folder, script, Frames(16));
        ASSERT_EQ(flying.exitCode, 0) << flying.errors;
        EXPECT_EQ(flying.dump["run"][c.flag], true) << c.kind << " " << flying.dump["run"].dump();
        EXPECT_NE(SlotOf(flying.dump, c.kind), nullptr) << c.kind << " " << flying.dump["powerUps"].dump();
        EXPECT_TRUE(Wears(flying.dump, c.model)) << c.kind;
        EXPECT_GT(flying.dump["run"]["y"].get<double>(), 15) << c.kind << " hovers high";

        // Its slot runs out (10 s at most), the hero falls back and runs on.
        PlayerWithBoards(folder, 0, 0, kCity, kBeforeFlights);
        const auto landed = scenario::Play(folder, script, Frames(26));
        EXPECT_EQ(landed.dump["run"][c.flag], false) << c.kind;
        EXPECT_EQ(SlotOf(landed.dump, c.kind), nullptr) << c.kind;
        EXPECT_FALSE(Wears(landed.dump, c.model)) << c.kind;
        // Down from the flight's height: on the track, or on a train's roof (4.6) it came down on.
        EXPECT_LT(landed.dump["run"]["y"].get<double>(), 5) << c.kind;
        EXPECT_EQ(landed.dump["statusGameName"], "play") << c.kind;
    }
}

TEST(PowerUpsScenarioTest, TheTrampolineThrowsTheHeroUpAtItsOwnSpeedUntilItsFall) {
    scenario::Folder folder;
    const std::string script = kTapPlay + "11.2 swipe right\n";
    PlayerWithBoards(folder, 0, 0, kCity, kBeforeFlights);
    const auto up = scenario::Play(folder, script, Frames(14));
    ASSERT_EQ(up.exitCode, 0) << up.errors;
    EXPECT_EQ(up.dump["run"]["useJumper"], true) << up.dump["run"].dump();
    EXPECT_NEAR(up.dump["run"]["speedGame"].get<double>(), 1.2, 1e-4);
    EXPECT_GT(up.dump["run"]["y"].get<double>(), 3);

    // Past the top of the jump the fall has begun and the run's own speed is back.
    PlayerWithBoards(folder, 0, 0, kCity, kBeforeFlights);
    const auto down = scenario::Play(folder, script, Frames(16));
    EXPECT_EQ(down.dump["run"]["useJumper"], false);
    EXPECT_LT(down.dump["run"]["speedGame"].get<double>(), 0.8);
    EXPECT_EQ(down.dump["statusGameName"], "play");
}

TEST(PowerUpsScenarioTest, EachTimedPowerUpShowsItsSlotAndWhatTheHeroWears) {
    scenario::Folder folder;
    PlayerWithBoards(folder, 0, 0, kHarbour, kBeforePowerUps);
    const auto r = scenario::Play(folder, kTapPlay, Frames(15));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto& run = r.dump["run"];
    for (const char* kind : {"magnet", "sneaker", "xpoint", "doubleCoin"})
        EXPECT_NE(SlotOf(r.dump, kind), nullptr) << kind << " " << r.dump["powerUps"].dump();
    EXPECT_EQ(run["useMagnet"], true);
    EXPECT_EQ(run["usePower"], true);
    EXPECT_EQ(run["useXPoint"], true);
    EXPECT_EQ(run["useDouble"], true);
    EXPECT_EQ(run["xPointPlayer"], 2);
    for (const char* model : {"Magnet", "ShoeLeft", "ShoeRight"}) EXPECT_TRUE(Wears(r.dump, model)) << model;
    // The hoverbike pick-up at the alley's end is not there while hoverbikes are switched off.
    EXPECT_EQ(run["useCable"], false);
    EXPECT_EQ(SlotOf(r.dump, "hoverbike"), nullptr);
    EXPECT_FALSE(Wears(r.dump, "Cable"));

    // What each does. The stretch after the alley holds ten coins down the middle lane and twelve
    // in the side lanes; the hero stays in the middle, the magnet brings in all twenty-two, and
    // under double coins each counts 4.
    PlayerWithBoards(folder, 0, 0, kHarbour, kBeforePowerUps);
    const auto swept = scenario::Play(folder, kTapPlay, Frames(15.5));
    ASSERT_EQ(swept.exitCode, 0) << swept.errors;
    EXPECT_EQ(swept.dump["run"]["lane"], 0);
    EXPECT_EQ(swept.dump["run"]["coinPlayer"], 22 * 4) << "the side lanes' coins came in";
    for (double at : {14.6, 14.85, 15.1}) {
        PlayerWithBoards(folder, 0, 0, kHarbour, kBeforePowerUps);
        const auto counted = scenario::Play(folder, kTapPlay, Frames(at));
        EXPECT_EQ(counted.dump["run"]["coinPlayer"].get<int>() % 4, 0) << "coins step by 4 at " << at;
    }
    // The sneakers' jump climbs past the top of a plain one (5).
    PlayerWithBoards(folder, 0, 0, kHarbour, kBeforePowerUps);
    const auto high = scenario::Play(folder, kTapPlay + "14.0 swipe up\n", Frames(14.8));
    EXPECT_EQ(high.dump["run"]["usePower"], true);
    EXPECT_GT(high.dump["run"]["y"].get<double>(), 6.5);
    PlayerWithBoards(folder, 0, 0, kCity, 0);
    const auto plain = scenario::Play(folder, kTapPlay + "11.0 swipe up\n", Frames(11.8));
    EXPECT_EQ(plain.dump["run"]["usePower"], false);
    EXPECT_LE(plain.dump["run"]["y"].get<double>(), 5.05);
    EXPECT_GT(plain.dump["run"]["y"].get<double>(), 4);
}

TEST(PowerUpsScenarioTest, TheHoverboardButtonShowsTheBoardsLeftForThreeSeconds) {
    // The first warning comes 25 s into the game; the jetpack keeps the run going past it.
    auto button = [](const json& dump) -> const json* {
        for (const json& b : dump["ui"]["buttons"])
            if (b["path"] == "CanvasMainGame/UIPlay/ButtonHoverboard") return &b;
        return nullptr;
    };
    auto label = [](const json& dump) -> std::string {
        for (const json& l : dump["ui"]["labels"])
            if (l["path"] == "CanvasMainGame/UIPlay/ButtonHoverboard/TextSkis") return l["text"];
        return "";
    };
    scenario::Folder folder;
    PlayerWithBoards(folder, 2, 0, kCity, kBeforeFlights);
    const auto shown = scenario::Play(folder, kTapPlay, Frames(25.5));
    ASSERT_EQ(shown.exitCode, 0) << shown.errors;
    ASSERT_EQ(shown.dump["statusGameName"], "play");
    ASSERT_NE(button(shown.dump), nullptr) << shown.dump["ui"].dump();
    EXPECT_EQ(label(shown.dump), "2");
    EXPECT_EQ((*button(shown.dump))["operations"], json::array({"UseHoverboard"}));

    PlayerWithBoards(folder, 2, 0, kCity, kBeforeFlights);
    // Three seconds on the button goes by itself, whether the run still goes on or has just met
    // an obstacle (the track past the flight is drawn at random).
    const auto hidden = scenario::Play(folder, kTapPlay, Frames(28.5));
    ASSERT_EQ(hidden.exitCode, 0) << hidden.errors;
    ASSERT_NE(hidden.dump["statusGameName"], "menu");
    EXPECT_EQ(button(hidden.dump), nullptr);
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

TEST(PowerUpsScenarioTest, AHoverbikeKeepsItsOwnClipsThroughAJumpAndALaneChange) {
    // The player rides the hoverbike board in the right lane: its jump, the run after it and a
    // lane change all keep the hoverbike's clips.
    const std::string script = kRideRightScript + "13.6 swipe up\n15.2 swipe left\n";
    struct Stop {
        double at;
        const char* clip;
    };
    for (Stop stop : {Stop{13.4, "RunCable"}, Stop{13.8, "JumpCable"}, Stop{15.15, "RunCable"},
                      Stop{15.35, "LeftCable"}}) {
        SCOPED_TRACE(stop.at);
        scenario::Folder folder;
        PlayerWithBoards(folder, 3);
        scenario::Seed(folder, [] {
            Modules::listSkisUnlock = {"001", "013"};
            Modules::SaveListSkisUnlock();
            Modules::codeSkisUse = "013";
            Modules::SaveSkisHero();
        });
        const auto r = scenario::Play(folder, script, Frames(stop.at));
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        ASSERT_EQ(r.dump["run"]["useSkis"], true) << r.dump["run"].dump();
        EXPECT_EQ(r.dump["clips"].value("ContainGameMain/Hero001(Clone)", ""), stop.clip)
            << r.dump["clips"].dump();
    }
}

}  // namespace
