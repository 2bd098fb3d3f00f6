// A run's end as a player meets it in the shipped game: the crash opens the revive box, keys
// revive at a doubling price, a video revives through the services, the first decline ever pays
// its bonus once, and the game over banks the coins and brings the main page back.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>

#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/Scenario.h"

namespace {

constexpr int kFps = 60;
// The tap on the menu that starts a run.
constexpr double kPlayAt = scenario::kMenuReady + 0.5;

// `press OPERATION` for each operation every quarter second from `from` to `to`: whichever
// box is open then takes it, and the lines that find no button are skipped. With
// "ButtonGoHomeClick" among them, the results page that ends a run's pages leads home.
std::string Presses(std::initializer_list<const char*> operations, double from, double to) {
    std::ostringstream s;
    for (double t = from; t < to; t += 0.25)
        for (const char* operation : operations) s << t << " press " << operation << "\n";
    return s.str();
}

std::string TapPlay(double at = kPlayAt) {
    return std::to_string(at) + " tap 240 400\n";
}

// A returning player past the first-run guide, whose first-decline bonus is paid unless
// bonusFirst says otherwise, with `keys` keys.
// A best no run here beats keeps the new-best page, which waits for a tap, out of the way.
void Player(const scenario::Folder& folder, int keys, int bonusFirst = 1) {
    scenario::PlayerWith(folder, {.bonusFirst = bonusFirst, .keys = keys, .bestScore = 1000000});
}

int Shown(const nlohmann::json& dump, const char* box) {
    return dump["boxes"]["shown"].value(box, 0);
}

int ReviveBoxesShown(const nlohmann::json& dump) {
    return Shown(dump, "mesSaveMeBox") + Shown(dump, "mesSaveMeFullBox");
}

// The game is back on the main page's menu with no box left open.
void ExpectBackOnTheMenu(const nlohmann::json& dump) {
    EXPECT_EQ(dump["statusGameName"], "menu");
    EXPECT_NE(std::find(dump["pages"]["active"].begin(), dump["pages"]["active"].end(), "containMainGame"),
              dump["pages"]["active"].end())
        << dump["pages"].dump();
    EXPECT_TRUE(dump["boxes"]["open"].empty()) << dump["boxes"].dump();
}

}  // namespace

TEST(LifeScenarioTest, WithNoInputARunCrashesIntoTheReviveBoxAndEndsWithTheCoinsBanked) {
    scenario::Folder folder;
    Player(folder, 0);
    const auto r = scenario::Play(folder, TapPlay() + scenario::LeaveTheResults(20, 44), static_cast<int>(45 * kFps),
                                  {"--ads", "unavailable"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_FALSE(r.dump.is_discarded());
    ASSERT_TRUE(r.dump.contains("lastRun")) << "no run ended: " << r.dump["run"].dump();
    const auto& last = r.dump["lastRun"];
    EXPECT_EQ(last["endedBy"], "crash");
    ASSERT_EQ(last["crashes"].size(), 1u);
    // The first obstacle comes within seconds of the start.
    EXPECT_LT(last["crashes"][0].get<double>(), 20.0);
    EXPECT_EQ(Shown(r.dump, "mesSaveMeBox"), 1);
    EXPECT_EQ(Shown(r.dump, "mesSaveMeFullBox"), 0);
    ExpectBackOnTheMenu(r.dump);

    // The coins are stored: the next start reads them back.
    const int banked = r.dump["totals"]["coin"];
    EXPECT_EQ(banked, last["coinPlayer"].get<int>());
    const auto again = scenario::Play(folder, "", static_cast<int>(scenario::kMenuReady * kFps));
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    EXPECT_EQ(again.dump["totals"]["coin"], banked);
    // The track's resume point keeps the height the hero ran at, so the next menu shows the
    // hero standing where a first start shows it.
    EXPECT_GT(again.dump["run"]["indexRunTerrain"].get<int>(), 0) << again.dump["run"].dump();
    EXPECT_NEAR(again.dump["run"]["pointHeroTerrain"].get<double>(), 0.0, 0.01);
    EXPECT_NEAR(again.dump["run"]["y"].get<double>(), 0.0, 0.05);
}

TEST(LifeScenarioTest, ATapBesideTheReviveBoxDeclinesAtOnce) {
    // Late enough for the box to be open whatever the crash's delay, early for its countdown.
    const int frames = static_cast<int>(18.0 * kFps);
    std::ostringstream taps;
    for (double t = kPlayAt + 1; t < 18.0; t += 0.3) taps << t << " tap 240 740\n";
    scenario::Folder waiting, tapping;
    Player(waiting, 0);
    Player(tapping, 0);
    const auto open = scenario::Play(waiting, TapPlay(), frames, {"--ads", "unavailable"});
    const auto declined = scenario::Play(tapping, TapPlay() + taps.str(), frames, {"--ads", "unavailable"});
    ASSERT_EQ(open.exitCode, 0) << open.errors;
    ASSERT_EQ(declined.exitCode, 0) << declined.errors;
    ASSERT_EQ(open.dump["boxes"]["open"], nlohmann::json::array({"mesSaveMeBox"}))
        << open.dump["boxes"].dump();
    EXPECT_EQ(Shown(declined.dump, "mesSaveMeBox"), 1);
    // The run has ended (a later tap on the menu may have started the next one).
    ASSERT_TRUE(declined.dump.contains("lastRun")) << declined.dump["boxes"].dump();
    EXPECT_EQ(declined.dump["lastRun"]["endedBy"], "crash");
}

std::string LabelText(const nlohmann::json& dump, const std::string& pathEnd) {
    for (const auto& label : dump["ui"]["labels"]) {
        const std::string path = label["path"];
        if (path.size() >= pathEnd.size() &&
            path.compare(path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
            return label["text"];
    }
    return "(no label " + pathEnd + ")";
}

TEST(LifeScenarioTest, KeyRevivesCostOneThenTwoKeys) {
    scenario::Folder folder;
    Player(folder, 3);
    // Every box's key button is pressed as soon as it shows. Two revives take the 3 keys; the
    // third price is beyond what is left (keys picked up on the way included), and the
    // not-enough-keys box stays open with it.
    const std::string script = TapPlay() + Presses({"ButtonSaveMeClick"}, kPlayAt + 1, 50);
    const auto r = scenario::Play(folder, script, static_cast<int>(50 * kFps), {"--ads", "unavailable"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["run"]["timeSaveMe"], 2);
    EXPECT_EQ(r.dump["boxes"]["open"], nlohmann::json::array({"mesNotEnoughKey"})) << r.dump["boxes"].dump();
    EXPECT_EQ(LabelText(r.dump, "/TextNeedKeys"), "Need lollipops: 4");
    // 3 - 1 - 2: none left, and that is what is stored.
    EXPECT_EQ(r.dump["totals"]["key"], 0);
    EXPECT_EQ(LabelText(r.dump, "/TextTotalKeySave"), "0");
    std::string stored;
    scenario::Seed(folder, [&] { stored = SaveLoadData::LoadData("SaveKey"); });
    EXPECT_EQ(stored, "0");
    EXPECT_EQ(Shown(r.dump, "mesSaveMeBox"), 3);
    EXPECT_EQ(r.dump["statusGameName"], "over");
}

TEST(LifeScenarioTest, TheFirstDeclineEverPaysItsBonusOnce) {
    scenario::Folder folder;
    Player(folder, 0, 0);
    scenario::Seed(folder, [] {
        Modules::totalCoin = 100;
        Modules::SaveCoin();
    });
    // Two runs, each declining every box: the first ends in the bonus box, the second (after
    // a restart) straight in the game over.
    const std::string script =
        TapPlay() + Presses({"ButtonCloseBox", "ButtonGoHomeClick"}, kPlayAt + 1, 45);
    const auto first = scenario::Play(folder, script, static_cast<int>(46 * kFps), {"--ads", "unavailable"});
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_TRUE(first.dump.contains("lastRun"));
    EXPECT_EQ(Shown(first.dump, "bonusFirstBox"), 1);
    const int afterFirst = 100 + 5000 + first.dump["lastRun"]["coinPlayer"].get<int>();
    EXPECT_EQ(first.dump["totals"]["coin"], afterFirst);
    EXPECT_EQ(first.dump["totals"]["key"], 3);
    ExpectBackOnTheMenu(first.dump);

    const auto second = scenario::Play(folder, script, static_cast<int>(46 * kFps), {"--ads", "unavailable"});
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    ASSERT_TRUE(second.dump.contains("lastRun"));
    EXPECT_EQ(Shown(second.dump, "bonusFirstBox"), 0);
    EXPECT_EQ(ReviveBoxesShown(second.dump), 1);
    const int afterSecond = afterFirst + second.dump["lastRun"]["coinPlayer"].get<int>();
    EXPECT_EQ(second.dump["totals"]["coin"], afterSecond);
    EXPECT_EQ(second.dump["totals"]["key"], 3);
    ExpectBackOnTheMenu(second.dump);
    // All of it is stored: 5000 once, and the coins of both runs.
    std::string coins, keys, bonus;
    scenario::Seed(folder, [&] {
        coins = SaveLoadData::LoadData("SaveCoin");
        keys = SaveLoadData::LoadData("SaveKey");
        bonus = SaveLoadData::LoadData("SaveBonusWinFirst");
    });
    EXPECT_EQ(coins, std::to_string(afterSecond));
    EXPECT_EQ(keys, "3");
    EXPECT_EQ(bonus, "1;0;0");
}

struct VideoCase {
    const char* mode;
    bool videoBox;  // the box offers a video
    int revives;    // video revives in the run
};

void PrintTo(const VideoCase& c, std::ostream* os) {
    *os << c.mode;
}

// One run per video mode, each a test of its own so the five long runs go side by side.
class LifeVideoScenarioTest : public testing::TestWithParam<VideoCase> {};

TEST_P(LifeVideoScenarioTest, EveryVideoModeEndsTheReviveBoxCleanly) {
    const VideoCase& c = GetParam();
    scenario::Folder folder;
    Player(folder, 0);
    const std::string script =
        TapPlay() + Presses({"ButtonSaveMeAdsClick", "ButtonGoHomeClick"}, kPlayAt + 1, 100);
    const auto r = scenario::Play(folder, script, static_cast<int>(110 * kFps), {"--ads", c.mode});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_TRUE(r.dump.contains("lastRun")) << r.dump["run"].dump();
    EXPECT_EQ(r.dump["lastRun"]["timeSaveMe"], c.revives);
    EXPECT_EQ(Shown(r.dump, "mesSaveMeFullBox") > 0, c.videoBox);
    // At most two boxes a run offer a video; the third crash gets the keys-only box.
    EXPECT_LE(Shown(r.dump, "mesSaveMeFullBox"), 2);
    if (c.revives == 2) EXPECT_EQ(Shown(r.dump, "mesSaveMeBox"), 1);
    EXPECT_FALSE(r.dump["run"]["rebornVideoPending"].get<bool>());
    ExpectBackOnTheMenu(r.dump);
}

INSTANTIATE_TEST_SUITE_P(EachMode, LifeVideoScenarioTest,
                         testing::Values(VideoCase{"unavailable", false, 0}, VideoCase{"fail-load", false, 0},
                                         VideoCase{"fail-open", true, 0}, VideoCase{"closed-early", true, 0},
                                         VideoCase{"earned", true, 2}),
                         [](const testing::TestParamInfo<VideoCase>& info) {
                             std::string name = info.param.mode;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

TEST(LifeScenarioTest, AHeroBelowTheWorldEndsTheRunOnceWithNoReviveBox) {
    scenario::Folder folder;
    Player(folder, 5);
    // The stored resume height puts the hero far below the track, so it is out of the world
    // from the run's first step.
    scenario::Seed(folder, [] {
        Modules::pointHeroTerrain = -80;
        Modules::SavePointHeroTerrain();
        Modules::totalCoin = 40;
        Modules::SaveCoin();
    });
    const auto r = scenario::Play(folder, TapPlay(), static_cast<int>(20 * kFps), {"--ads", "available"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_TRUE(r.dump.contains("lastRun")) << r.dump["run"].dump();
    EXPECT_EQ(r.dump["lastRun"]["endedBy"], "fall");
    EXPECT_TRUE(r.dump["lastRun"]["crashes"].empty());
    EXPECT_EQ(ReviveBoxesShown(r.dump), 0);
    EXPECT_EQ(r.dump["totals"]["coin"], 40);
    EXPECT_EQ(r.dump["totals"]["key"], 5);
    // One game over: the pages after a run were passed through once, and they end on the
    // results page, where the game stays over until the player leaves it.
    EXPECT_EQ(r.dump["pages"]["opened"]["containAchievement"], 1) << r.dump["pages"].dump();
    EXPECT_EQ(r.dump["pages"]["active"], nlohmann::json::array({"containAchievement"})) << r.dump["pages"].dump();
    EXPECT_EQ(r.dump["statusGameName"], "over");
}
