// The pause of a run in the game as shipped: the pause button and the back key stop the run and
// open the pause box, Resume and the back key count 3, 2, 1 before the run goes on, Home takes
// the player back to the menu with the run's coins banked, and a board ride's time stands
// still while paused.
#include <gtest/gtest.h>

#include <string>

#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/StoredText.h"
#include "support/Scenario.h"

namespace {

using nlohmann::json;

// A returning player past the guide, with coins, boards, and a best score any run beats.
void Player(const scenario::Folder& folder, int coins = 100, int boards = 3) {
    scenario::PlayerWith(folder, {.coins = coins, .boards = boards, .bestScore = 1});
}

int Frames(double seconds) {
    return static_cast<int>(seconds * 60);
}

bool Open(const json& dump, const std::string& box) {
    for (const json& name : dump["boxes"]["open"])
        if (name == box) return true;
    return false;
}

// Play at 9 s; the pause button (top left of the run screen) at 12 s.
const std::string kPauseByButton =
    "9.0 tap 240 400\n"
    "12.0 tap 44 44\n";

struct Shot {
    double at;
    json dump;
};

// The same script played to several end times, each on a fresh copy of the player.
std::vector<Shot> PlayTo(const std::string& script, std::initializer_list<double> times, int coins = 100) {
    std::vector<Shot> shots;
    for (double t : times) {
        scenario::Folder folder;
        Player(folder, coins);
        const auto r = scenario::Play(folder, script, Frames(t));
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        shots.push_back({t, r.dump});
    }
    return shots;
}

TEST(PauseScenarioTest, ThePauseButtonStopsTheRunAndResumeCountsThreeTwoOne) {
    const std::string script = kPauseByButton + "14.0 press ButtonCloseClick\n";
    const auto shots = PlayTo(script, {12.5, 13.8, 14.5, 15.5, 16.5, 17.5});
    const json& paused = shots[0].dump;
    EXPECT_TRUE(Open(paused, "mesPauseGame")) << paused["boxes"].dump();
    EXPECT_EQ(paused["timeScale"], 0);
    EXPECT_EQ(paused["statusGameName"], "play");
    // Over a second of frames nothing of the run moves.
    const json& later = shots[1].dump;
    EXPECT_EQ(later["run"]["scorePlayer"], paused["run"]["scorePlayer"]);
    EXPECT_EQ(later["time"], paused["time"]);
    EXPECT_GT(paused["run"]["scorePlayer"].get<double>(), 0);

    // Resume: the count shows 3, 2, 1 over the standing run, and then the run goes on.
    for (int i = 0; i < 3; ++i) {
        const json& d = shots[2 + i].dump;
        EXPECT_EQ(d["boxes"]["countdown"], 3 - i) << shots[2 + i].at << ": " << d["boxes"].dump();
        EXPECT_TRUE(Open(d, "mesCountTime"));
        EXPECT_FALSE(Open(d, "mesPauseGame"));
        EXPECT_EQ(d["timeScale"], 0);
        EXPECT_EQ(d["run"]["scorePlayer"], paused["run"]["scorePlayer"]);
    }
    const json& going = shots[5].dump;
    EXPECT_FALSE(going["boxes"].contains("countdown")) << going["boxes"].dump();
    EXPECT_FALSE(Open(going, "mesCountTime"));
    EXPECT_EQ(going["timeScale"], 1);
    EXPECT_EQ(going["statusGameName"], "play");
    EXPECT_GT(going["run"]["scorePlayer"].get<double>(), paused["run"]["scorePlayer"].get<double>());
}

TEST(PauseScenarioTest, TheBackKeyPausesAndAgainCountsWhileThePauseButtonIsOutOfReach) {
    const std::string script =
        "9.0 tap 240 400\n"
        "12.0 key Escape\n"
        "13.0 key Escape\n"
        // During the count the pause button lies under the countdown's dimmed screen.
        "14.0 tap 44 44\n";
    const auto shots = PlayTo(script, {12.5, 14.5, 16.5});
    const json& paused = shots[0].dump;
    EXPECT_TRUE(Open(paused, "mesPauseGame")) << paused["boxes"].dump();
    EXPECT_EQ(paused["timeScale"], 0);
    const json& counting = shots[1].dump;
    EXPECT_EQ(counting["boxes"]["countdown"], 2) << counting["boxes"].dump();
    EXPECT_FALSE(Open(counting, "mesPauseGame"));
    EXPECT_EQ(counting["boxes"]["shown"]["mesPauseGame"], 1);
    EXPECT_EQ(counting["run"]["scorePlayer"], paused["run"]["scorePlayer"]);
    const json& going = shots[2].dump;
    EXPECT_EQ(going["timeScale"], 1);
    EXPECT_GT(going["run"]["scorePlayer"].get<double>(), paused["run"]["scorePlayer"].get<double>());
}

TEST(PauseScenarioTest, HomeBanksTheRunsCoinsAndBestScoreAndShowsTheMenu) {
    scenario::Folder folder;
    Player(folder, 100);
    // The left lane picks up coins for a few seconds before the pause.
    const std::string script =
        "9.0 tap 240 400\n"
        "12.8 swipe left\n"
        "16.5 tap 44 44\n"
        "17.5 press ButtonHomeClick\n";
    const auto r = scenario::Play(folder, script, Frames(19));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const json& d = r.dump;
    ASSERT_TRUE(d.contains("lastRun")) << d.dump();
    const json& last = d["lastRun"];
    EXPECT_EQ(last["endedBy"], "home");
    const int coins = last["coinPlayer"].get<int>();
    EXPECT_GT(coins, 0);
    EXPECT_EQ(d["statusGameName"], "menu");
    EXPECT_EQ(d["timeScale"], 1);
    EXPECT_EQ(d["totals"]["coin"], 100 + coins);
    EXPECT_EQ(d["totals"]["score"], last["scorePlayer"]);
    EXPECT_TRUE(d["boxes"]["open"].empty()) << d["boxes"].dump();
    // No page after a run: the main page alone.
    EXPECT_EQ(d["pages"]["active"], json::array({"containMainGame"})) << d["pages"].dump();
    std::string storedCoins, storedBest;
    scenario::Seed(folder, [&] {
        storedCoins = SaveLoadData::LoadData("SaveCoin");
        storedBest = SaveLoadData::LoadData("SaveScore");
    });
    EXPECT_EQ(storedCoins, std::to_string(100 + coins));
    // The new best is stored: the next start shows it, not the old best of 1.
    const std::string best = StoredText::RoundedScore(last["scorePlayer"].get<float>());
    EXPECT_EQ(storedBest, best);
    const auto restarted = scenario::Play(folder, "# nothing\n", Frames(scenario::kMenuReady));
    ASSERT_EQ(restarted.exitCode, 0) << restarted.errors;
    EXPECT_EQ(restarted.dump["totals"]["score"], std::stof(best));

    // Play on the menu after Home starts a fresh run.
    scenario::Folder again;
    Player(again, 100);
    const auto next = scenario::Play(again, script + "20.0 tap 240 400\n", Frames(24));
    EXPECT_EQ(next.dump["statusGameName"], "play");
    EXPECT_EQ(next.dump["timeScale"], 1);
    EXPECT_GT(next.dump["run"]["scorePlayer"].get<double>(), 0);
    EXPECT_EQ(next.dump["lastRun"]["endedBy"], "home");
}

TEST(PauseScenarioTest, ABoardRidesSlotStandsStillWhilePausedAndCountsAgainAfterTheCount) {
    const std::string script =
        "9.0 tap 240 400\n"
        "12.5 tap 240 400\n"
        "12.6 tap 240 400\n"
        "12.8 swipe right\n"
        "13.5 tap 44 44\n"
        "15.5 press ButtonCloseClick\n";
    const auto shots = PlayTo(script, {14.0, 15.5, 19.5});
    auto stepsLeft = [](const json& dump) {
        for (const json& slot : dump["powerUps"])
            if (slot["kind"] == "hoverboard") return slot["stepsLeft"].get<int>();
        ADD_FAILURE() << "no board slot: " << dump["powerUps"].dump();
        return -1;
    };
    const int paused = stepsLeft(shots[0].dump);
    EXPECT_EQ(shots[0].dump["timeScale"], 0);
    EXPECT_EQ(stepsLeft(shots[1].dump), paused);
    const json& going = shots[2].dump;
    EXPECT_EQ(going["timeScale"], 1);
    const int after = stepsLeft(going);
    // About a second of play since the count ended.
    EXPECT_LT(after, paused);
    EXPECT_GT(after, paused - 100);
}

}  // namespace
