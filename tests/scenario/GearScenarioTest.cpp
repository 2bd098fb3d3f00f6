// The gear page in the game as shipped: a board bought for coins is owned and ridden, a short
// balance buys nothing, a trial lasts one run, leaving the boat tab rides no boat, a chosen but
// unowned board in French cannot add coins, and a hero bought is the one that runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/Scenario.h"

namespace {

using nlohmann::json;

constexpr int kFps = 60;

// The main page's hero button, then a tab of the gear page, its strip filled by the next line.
std::string OpenTab(const char* tab) {
    return "9.0 press ButtonHeroClick\n9.4 press " + std::string(tab) + "\n";
}

// The thumbnail at `place` (0 to 2, left to right) of the strip as it stands.
std::string TapThumb(double at, int place) {
    return std::to_string(at) + " tap " + std::to_string(100 + 140 * place) + " 618\n";
}

std::string Stored(const scenario::Folder& folder, const char* key) {
    std::string value;
    scenario::Seed(folder, [&] { value = SaveLoadData::LoadData(key); });
    return value;
}

bool Has(const json& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

TEST(GearScenarioTest, ABoardBoughtIsOwnedAndInUseAfterARestartAndTheNextRunRidesIt) {
    scenario::Folder folder;
    scenario::PlayerWith(folder, {.coins = 20000});
    // The strip opens on board 009 (the one in use); the next one is 010 at 17000 coins.
    const std::string buy =
        OpenTab("ButtonBuySkisClick") + TapThumb(10.2, 1) + "10.8 press ButtonCoinSkisClick\n";
    const auto bought = scenario::Play(folder, buy + "11.5 press ButtonGoHomeClick\n", 12 * kFps);
    ASSERT_EQ(bought.exitCode, 0) << bought.errors;
    EXPECT_EQ(bought.dump["totals"]["coin"], 3000);
    EXPECT_EQ(bought.dump["gear"]["codeSkisUse"], "010") << bought.dump["gear"].dump();
    EXPECT_TRUE(Has(bought.dump["gear"]["listSkisUnlock"], "010"));
    EXPECT_EQ(bought.dump["gear"]["inRun"]["skis"], "010");

    const auto again = scenario::Play(folder, "9.5 tap 240 400\n", 11 * kFps);
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    EXPECT_EQ(again.dump["totals"]["coin"], 3000);
    EXPECT_EQ(again.dump["gear"]["codeSkisUse"], "010");
    EXPECT_TRUE(Has(again.dump["gear"]["listSkisUnlock"], "010"));
    EXPECT_NE(again.dump["statusGameName"], "menu");  // the run has begun
    EXPECT_EQ(again.dump["gear"]["inRun"]["skis"], "010");
    EXPECT_EQ(Stored(folder, "SaveSkisHero"), "010");
}

TEST(GearScenarioTest, AShortBalanceIsRefusedAndChangesNothing) {
    scenario::Folder folder;
    scenario::PlayerWith(folder, {.coins = 16999});
    const auto r = scenario::Play(
        folder, OpenTab("ButtonBuySkisClick") + TapThumb(10.2, 1) + "10.8 press ButtonCoinSkisClick\n",
        static_cast<int>(11.2 * kFps));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["totals"]["coin"], 16999);
    EXPECT_EQ(r.dump["gear"]["codeSkisUse"], "009");
    EXPECT_FALSE(Has(r.dump["gear"]["listSkisUnlock"], "010"));
    EXPECT_EQ(r.dump["pages"]["containHeroConstruct"]["focused"], "010") << r.dump["pages"].dump();
    bool refused = false;
    for (const json& l : r.dump["ui"]["labels"]) refused = refused || l["text"] == "NOT ENOUGH";
    EXPECT_TRUE(refused);
    EXPECT_EQ(Stored(folder, "SaveCoin"), "16999");
}

TEST(GearScenarioTest, ATrialLastsOneRunAndIsNeverOwned) {
    scenario::Folder folder;
    // A best no run here beats keeps the new-best page, which waits for a tap, out of the way.
    scenario::PlayerWith(folder, {.bonusFirst = 1, .bestScore = 1000000});
    // Board 011 is on trial offer, two along from 009; the run starts from the gear page.
    const std::string script = OpenTab("ButtonBuySkisClick") + TapThumb(10.2, 2) +
                               "10.5 press ButtonTrialSkisClick\n11.0 press ButtonPlayClick\n";
    const auto riding = scenario::Play(folder, script, 13 * kFps, {"--ads", "unavailable"});
    ASSERT_EQ(riding.exitCode, 0) << riding.errors;
    EXPECT_NE(riding.dump["statusGameName"], "menu");
    EXPECT_EQ(riding.dump["gear"]["codeSkisTrying"], "011") << riding.dump["gear"].dump();
    EXPECT_EQ(riding.dump["gear"]["inRun"]["skis"], "011");
    EXPECT_FALSE(Has(riding.dump["gear"]["listSkisUnlock"], "011"));

    const auto over = scenario::Play(folder, script + scenario::LeaveTheResults(20, 59), 60 * kFps, {"--ads", "unavailable"});
    ASSERT_EQ(over.exitCode, 0) << over.errors;
    ASSERT_TRUE(over.dump.contains("lastRun"));
    EXPECT_EQ(over.dump["gear"]["codeSkisTrying"], "");
    EXPECT_FALSE(Has(over.dump["gear"]["listSkisTrial"], "011"));
    EXPECT_FALSE(Has(over.dump["gear"]["listSkisUnlock"], "011"));
    EXPECT_EQ(over.dump["gear"]["inRun"]["skis"], "009");
    EXPECT_EQ(Stored(folder, "SaveSkisUnlock").find("011"), std::string::npos);
}

TEST(GearScenarioTest, EveryWayOfLeavingTheBoatTabLeavesNoBoat) {
    const char* ways[] = {"press ButtonPlayClick", "press ButtonGoHomeClick", "key Escape",
                          "press ButtonRankClick"};
    for (const char* way : ways) {
        scenario::Folder folder;
        scenario::PlayerWith(folder, {});
        const auto r =
            scenario::Play(folder, OpenTab("ButtonBuyBoatClick") + "10.0 " + way + "\n", 11 * kFps);
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        EXPECT_EQ(r.dump["run"]["useBoat"], false) << way;
        EXPECT_FALSE(Has(r.dump["pages"]["active"], "containHeroConstruct")) << way;
    }
}

TEST(GearScenarioTest, AChosenButUnownedBoardInFrenchCannotAddCoins) {
    scenario::Folder folder;
    scenario::PlayerWith(folder, {.coins = 1000});
    scenario::Seed(folder, [] {
        Modules::codeSkisUse = "010";
        Modules::SaveSkisHero();
    });
    const auto r = scenario::Play(folder, OpenTab("ButtonBuySkisClick") + "10.5 press ButtonCoinSkisClick\n",
                                  11 * kFps, {"--lang", "fr_FR.UTF-8"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["settings"]["indexLanguage"], 2);
    EXPECT_EQ(r.dump["totals"]["coin"], 1000);
    EXPECT_FALSE(Has(r.dump["gear"]["listSkisUnlock"], "010"));
}

TEST(GearScenarioTest, AHeroBoughtAndChosenIsTheOneThatRuns) {
    scenario::Folder folder;
    scenario::PlayerWith(folder, {.coins = 12000});
    // Heroes 001 to 004 form the first group; 003 is the third thumbnail.
    const std::string script = OpenTab("ButtonBuyHeroClick") + TapThumb(10.2, 2) +
                               "10.8 press ButtonCoinHeroClick\n11.4 press ButtonPlayClick\n";
    const auto r = scenario::Play(folder, script, 13 * kFps);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["totals"]["coin"], 0);
    EXPECT_EQ(r.dump["gear"]["codeHeroUse"], "003");
    EXPECT_NE(r.dump["statusGameName"], "menu");  // the run has begun
    EXPECT_EQ(r.dump["gear"]["inRun"]["hero"], "003");
}
