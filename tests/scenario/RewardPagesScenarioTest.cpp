// The prize pages as a player meets them in the shipped game: the shop's free-stuff videos each
// paying their prize once on the mystery-box page, a bought Safe Box kept across a restart and
// opened once, the wheel's spin spending one spin for one stored prize (a held one lasting
// 30 s), no spin at 0 spins, the main page's video, and the pages after a run in their order,
// ending on the results page.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "state/Modules.h"
#include "support/Scenario.h"

namespace {

constexpr int kFps = 60;
constexpr double kOpen = scenario::kMenuReady + 0.5;
// Where the wheel's hold-to-spin button and the free-stuff rows' buttons stand.
constexpr const char* kSpinButton = "240 740";

std::string At(double t, const std::string& action) {
    std::ostringstream s;
    s << t << " " << action << "\n";
    return s.str();
}

int Frames(double seconds) {
    return static_cast<int>(seconds * kFps);
}

bool Active(const nlohmann::json& dump, const char* page) {
    const auto& active = dump["pages"]["active"];
    return std::find(active.begin(), active.end(), page) != active.end();
}

// The counts a prize can change, from the dump's totals.
struct Stock {
    int coin = 0, key = 0, skis = 0, scoreBooster = 0, headStart = 0, wheelSpin = 0, mysteryBox = 0,
        scratchCard = 0;
    static Stock Of(const nlohmann::json& dump) {
        const auto& t = dump["totals"];
        return {t["coin"],      t["key"],       t["skis"],       t["scoreBooster"],
                t["headStart"], t["wheelSpin"], t["mysteryBox"], t["scratchCard"]};
    }
    Stock operator-(const Stock& o) const {
        return {coin - o.coin,
                key - o.key,
                skis - o.skis,
                scoreBooster - o.scoreBooster,
                headStart - o.headStart,
                wheelSpin - o.wheelSpin,
                mysteryBox - o.mysteryBox,
                scratchCard - o.scratchCard};
    }
    bool operator==(const Stock&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Stock& s) {
    return out << "{coin " << s.coin << " key " << s.key << " skis " << s.skis << " boosters "
               << s.scoreBooster << " headStarts " << s.headStart << " spins " << s.wheelSpin << " boxes "
               << s.mysteryBox << " cards " << s.scratchCard << "}";
}

const Stock kStart{250, 10, 20, 4, 2, 0, 0, 0};

void Player(const scenario::Folder& folder, const Stock& s = kStart) {
    scenario::PlayerWith(folder, {.bonusFirst = 1,
                                  .coins = s.coin,
                                  .keys = s.key,
                                  .boards = s.skis,
                                  .boosters = s.scoreBooster,
                                  .headStarts = s.headStart,
                                  .bestScore = 1000000});
    scenario::Seed(folder, [&] {
        Modules::totalWheelSpin = s.wheelSpin;
        Modules::SaveSpinWheel();
        Modules::totalMysteryBox = s.mysteryBox;
        Modules::SaveMysteryBox();
        Modules::totalScratchCard = s.scratchCard;
        Modules::SaveScratchCard();
    });
}

std::string OpenFreeStuff() {
    return At(kOpen, "press ButtonShopClick") + At(kOpen + 1, "press ButtonFreeStuffClicked");
}

}  // namespace

// Each free-stuff video: its reward id, the row's button, and what the prize adds.
struct FreeVideo {
    int id;
    const char* watch;
    Stock paid;
    // The wheel's button is the last of the list: the player scrolls it up before tapping it.
    bool scrollFirst = false;
};

class FreeStuffVideoTest : public ::testing::TestWithParam<FreeVideo> {};

TEST_P(FreeStuffVideoTest, PaysItsPrizeOnceOnTheBoxPage) {
    const FreeVideo& c = GetParam();
    scenario::Folder folder;
    Player(folder);
    // The stand-in video is closed after its end; the prize shows, and a tap goes back.
    const std::string script = OpenFreeStuff() + (c.scrollFirst ? At(11, "drag 240 650 240 300 0.4") : "") +
                               At(12, c.watch) + At(19, "press CloseVideo") + At(21, "press TapScene") +
                               At(22, "press TapScene");
    const auto r = scenario::Play(folder, script, Frames(23), {"--ads", "earned"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["ads"]["lastChoice"], c.id);
    EXPECT_EQ(Stock::Of(r.dump) - kStart, c.paid);
    EXPECT_EQ(r.dump["pages"]["opened"]["containOpenBox"], 1);
    EXPECT_TRUE(Active(r.dump, "containShopItem")) << r.dump["pages"].dump();
    // Stored: the next start has them.
    const auto again = scenario::Play(folder, "", Frames(scenario::kMenuReady));
    EXPECT_EQ(Stock::Of(again.dump) - kStart, c.paid);
}

INSTANTIATE_TEST_SUITE_P(
    RewardPagesScenarioTest, FreeStuffVideoTest,
    ::testing::Values(FreeVideo{5, "tap 395 283", {.coin = 1000}}, FreeVideo{6, "tap 395 381", {.key = 5}},
                      FreeVideo{7, "tap 395 478", {.scoreBooster = 2}},
                      FreeVideo{8, "tap 395 576", {.skis = 3}},
                      FreeVideo{10, "press ButtonRewardWheelClicked", {.wheelSpin = 1}, true}),
    [](const ::testing::TestParamInfo<FreeVideo>& info) { return "Id" + std::to_string(info.param.id); });

TEST(RewardPagesScenarioTest, ABoughtOrWatchedSafeBoxIsKeptAcrossARestartAndOpenedOnce) {
    scenario::Folder folder;
    Stock start = kStart;
    start.coin = 5000;
    start.skis = start.headStart = start.scoreBooster = 0;  // no run buttons to take the taps
    Player(folder, start);
    // Bought in the shop (1500 coins), and the game ends with the box page still closed.
    const std::string buy = At(kOpen, "press ButtonShopClick") + At(kOpen + 1, "tap 395 332");
    const auto bought = scenario::Play(folder, buy, Frames(kOpen + 3));
    ASSERT_EQ(bought.exitCode, 0) << bought.errors;
    ASSERT_TRUE(Active(bought.dump, "containOpenBox")) << bought.dump["pages"].dump();
    EXPECT_EQ(Stock::Of(bought.dump).coin, 3500);
    EXPECT_EQ(Stock::Of(bought.dump).mysteryBox, 1);

    // The next start still has it; a run's end opens it, once.
    const auto kept = scenario::Play(folder, "", Frames(scenario::kMenuReady));
    EXPECT_EQ(Stock::Of(kept.dump).mysteryBox, 1);
    std::string run = At(kOpen, "tap 240 400");
    for (double t = 13; t < 34; t += 0.5) run += At(t, "tap 240 740");
    const auto opened = scenario::Play(folder, run, Frames(36), {"--ads", "unavailable"});
    ASSERT_EQ(opened.exitCode, 0) << opened.errors;
    ASSERT_TRUE(opened.dump.contains("lastRun"));
    const auto& visits = opened.dump["pages"]["visits"];
    EXPECT_EQ(std::count(visits.begin(), visits.end(), "containOpenBox"), 1) << visits.dump();
    EXPECT_EQ(Stock::Of(opened.dump).mysteryBox, 0);
    EXPECT_EQ(opened.dump["pages"]["lastPrize"]["page"], "PageOpenMysteryBox");
    EXPECT_GT(opened.dump["pages"]["lastPrize"]["amount"].get<int>(), 0);
    const auto after = scenario::Play(folder, "", Frames(scenario::kMenuReady));
    EXPECT_EQ(Stock::Of(after.dump).mysteryBox, 0);
}

TEST(RewardPagesScenarioTest, ASpinSpendsOneSpinForOneStoredPrizeOfTheTable) {
    scenario::Folder folder;
    Stock start = kStart;
    start.wheelSpin = 2;
    Player(folder, start);
    const std::string script =
        At(kOpen, "press ButtonSpinWheel") + At(kOpen + 1, std::string("tap ") + kSpinButton);
    const auto r = scenario::Play(folder, script, Frames(kOpen + 8));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto& wheel = r.dump["pages"]["containWheelSpin"];
    ASSERT_FALSE(wheel.is_null()) << r.dump["pages"].dump();
    EXPECT_TRUE(wheel["openDone"]);
    EXPECT_EQ(wheel["slotUnderPointer"], wheel["itemNumber"]);
    Stock paid = Stock::Of(r.dump) - start;
    EXPECT_EQ(paid.wheelSpin, -1);
    paid.wheelSpin = 0;
    // Exactly one prize of the table, by the slot's code.
    const Stock table[] = {{0, 0, 0, 5},
                           {0, 5, 0, 0},
                           {0, 0, 15, 0},
                           {0, 0, 0, 1},
                           {2500, 0, 0, 0},
                           {0, 0, 10, 0},
                           {0, 0, 0, 0, 0, 0, 3, 0},
                           {0, 0, 0, 0, 0, 0, 0, 1},
                           {1000, 0, 0, 0},
                           {0, 0, 0, 0, 0, 0, 1, 0},
                           {0, 0, 5, 0},
                           {5000, 0, 0, 0}};
    const int code = wheel["codeResult"];
    ASSERT_GE(code, 0);
    ASSERT_LT(code, 12);
    EXPECT_EQ(paid, table[code]) << "code " << code;
    const auto again = scenario::Play(folder, "", Frames(scenario::kMenuReady));
    EXPECT_EQ(Stock::Of(again.dump), Stock::Of(r.dump)) << "stored as paid";
}

TEST(RewardPagesScenarioTest, AHeldSpinTurnsForThirtySeconds) {
    scenario::Folder folder;
    Stock start = kStart;
    start.wheelSpin = 1;
    Player(folder, start);
    const std::string script = At(kOpen, "press ButtonSpinWheel") + At(kOpen + 1, "drag 240 740 240 740 1.3");
    // The spin starts as the hold ends, 2.3 s after the page opened.
    const auto turning = scenario::Play(folder, script, Frames(kOpen + 2.3 + 29.5));
    ASSERT_EQ(turning.exitCode, 0) << turning.errors;
    EXPECT_TRUE(turning.dump["pages"]["containWheelSpin"]["spinning"]) << turning.dump["pages"].dump();
    EXPECT_EQ(Stock::Of(turning.dump).wheelSpin, 1);
    const auto stopped = scenario::Play(folder, script, Frames(kOpen + 2.3 + 30.5));
    EXPECT_FALSE(stopped.dump["pages"]["containWheelSpin"]["spinning"]);
    EXPECT_TRUE(stopped.dump["pages"]["containWheelSpin"]["openDone"]);
    EXPECT_EQ(Stock::Of(stopped.dump).wheelSpin, 0);
}

TEST(RewardPagesScenarioTest, WithNoSpinTheWheelButtonIsDisabledAndTheWheelPaysNothing) {
    scenario::Folder folder;
    Player(folder);
    const auto r = scenario::Play(folder, At(kOpen, "press ButtonSpinWheel"), Frames(kOpen + 2));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    bool found = false;
    for (const auto& b : r.dump["ui"]["buttons"]) {
        const auto& ops = b["operations"];
        if (std::find(ops.begin(), ops.end(), "ButtonSpinWheel") == ops.end()) continue;
        found = true;
        EXPECT_FALSE(b["interactable"]) << b.dump();
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(r.dump["pages"]["opened"]["containWheelSpin"], 0);
    EXPECT_EQ(Stock::Of(r.dump), kStart);
}

TEST(RewardPagesScenarioTest, TheMainPagesVideoPaysItsPrizeOnTheBoxPage) {
    scenario::Folder folder;
    Player(folder);
    const std::string script = At(kOpen, "press ButtonViewAdsClick") + At(kOpen + 7, "press CloseVideo") +
                               At(kOpen + 9, "press TapScene");
    const auto r = scenario::Play(folder, script, Frames(kOpen + 10), {"--ads", "earned"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["ads"]["lastChoice"], 4);
    Stock paid = Stock::Of(r.dump) - kStart;
    EXPECT_EQ(paid, (Stock{0, 5, 0, 0, 0, 0, 0, 0})) << "the first offer is a pack of lollipops";
    EXPECT_EQ(r.dump["pages"]["opened"]["containOpenBox"], 1);
    EXPECT_TRUE(Active(r.dump, "containMainGame"));
}

// A run's end with this many cards, spins and boxes, and the first pages that follow, in order.
struct Chain {
    int cards, spins, boxes;
    std::vector<std::string> first;
    // Spins won on a card after the chain had passed the wheel wait for the wheel's button.
    int spinsLeft = 0;
};

class AfterRunChainTest : public ::testing::TestWithParam<Chain> {};

TEST_P(AfterRunChainTest, ThePagesComeInTheirOrderWhileTheirStockLasts) {
    const Chain& c = GetParam();
    scenario::Folder folder;
    // No boards, head starts or boosters: their buttons in the run would take the taps.
    Stock start = kStart;
    start.skis = start.headStart = start.scoreBooster = 0;
    start.scratchCard = c.cards;
    start.wheelSpin = c.spins;
    start.mysteryBox = c.boxes;
    Player(folder, start);
    // A run with no input crashes; taps low on the screen (from once the run is under way)
    // decline the revive box, scratch the card quickly, spin the wheel, open the boxes and go on.
    std::string script = At(kOpen, "tap 240 400");
    for (double t = 13; t < 40; t += 0.5) script += At(t, std::string("tap ") + kSpinButton);
    const auto r = scenario::Play(folder, script, Frames(42), {"--ads", "unavailable", "--seed", "7"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_TRUE(r.dump.contains("lastRun"));
    const auto& visits = r.dump["pages"]["visits"];
    ASSERT_GE(visits.size(), c.first.size()) << visits.dump();
    for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(visits[i], c.first[i]) << visits.dump();
    // The chain uses every card, spin and box it starts with (and any the wheel adds) and ends on
    // the results page, which the taps that drove the chain do not leave.
    const Stock end = Stock::Of(r.dump);
    EXPECT_EQ(r.dump["pages"]["active"], nlohmann::json::array({"containAchievement"}));
    EXPECT_EQ(r.dump["statusGameName"], "over");
    EXPECT_EQ(r.dump["pages"]["opened"]["containAchievement"], 1);
    EXPECT_EQ(end.scratchCard, 0);
    EXPECT_EQ(end.wheelSpin, c.spinsLeft);
    EXPECT_EQ(end.mysteryBox, 0);
    if (!c.first.empty()) {
        EXPECT_EQ(visits.back(), "ShowAchievement") << visits.dump();
        EXPECT_FALSE(r.dump["pages"]["lastPrize"].is_null());
    }
    // The card, spin and boxes stay spent after a restart, with what they paid.
    const auto again = scenario::Play(folder, "", Frames(scenario::kMenuReady));
    EXPECT_EQ(Stock::Of(again.dump), end);
}

INSTANTIATE_TEST_SUITE_P(
    RewardPagesScenarioTest, AfterRunChainTest,
    ::testing::Values(
        // Under this seed the card pays no spin, so none waits for the wheel's button.
        Chain{1, 0, 2, {"containScratchCard", "ShowOpenBox", "containOpenBox", "containOpenBox"}, 0},
        Chain{0, 1, 0, {"containWheelSpin"}},
        Chain{1, 1, 1, {"containScratchCard", "ShowWheelSpin", "containWheelSpin"}},
        Chain{0, 0, 1, {"containOpenBox", "ShowAchievement"}}, Chain{0, 0, 0, {}}),
    [](const ::testing::TestParamInfo<Chain>& info) {
        return std::to_string(info.param.cards) + "Cards" + std::to_string(info.param.spins) + "Spins" +
               std::to_string(info.param.boxes) + "Boxes";
    });
