// Every saver writes its one key in its format with a copy and makes it lasting at once; the
// settings box's values last together in one flush.
#include <gtest/gtest.h>

#include <functional>

#include "StateTest.h"
#include "engine/platform/Settings.h"

using engine::Settings;

class Savers : public StateTest {};

TEST_F(Savers, EachSaverStoresItsKeyInItsFormat) {
    struct Case {
        const char* key;
        std::function<void()> change;
        void (*saver)();
        const char* text;
    };
    const Case cases[] = {
        {"SaveCoin", [] { Modules::totalCoin = 0; }, Modules::SaveCoin, "0"},
        {"SaveCoin", [] { Modules::totalCoin = 1250; }, Modules::SaveCoin, "1250"},
        {"SaveKey", [] { Modules::totalKey = 7; }, Modules::SaveKey, "7"},
        {"SaveSkis", [] { Modules::totalSkis = 12; }, Modules::SaveSkis, "12"},
        {"SaveHeadStart", [] { Modules::totalHeadStart = 3; }, Modules::SaveHeadStart, "3"},
        {"SaveScoreBooster", [] { Modules::totalScoreBooster = 4; }, Modules::SaveScoreBooster, "4"},
        {"SaveSpinWheel", [] { Modules::totalWheelSpin = 2; }, Modules::SaveSpinWheel, "2"},
        {"SaveMysteryBox", [] { Modules::totalMysteryBox = 5; }, Modules::SaveMysteryBox, "5"},
        {"SaveScratchCard", [] { Modules::totalScratchCard = 1; }, Modules::SaveScratchCard, "1"},
        {"SaveScore", [] { Modules::totalScore = 2.5f; }, Modules::SaveScore, "2"},
        {"SaveScore", [] { Modules::totalScore = 3.5f; }, Modules::SaveScore, "4"},
        {"SaveScore", [] { Modules::totalScore = 250.7f; }, Modules::SaveScore, "251"},
        {"SaveBodyHero", [] { Modules::codeHeroUse = "004"; }, Modules::SaveBodyHero, "004"},
        {"SaveSkisHero", [] { Modules::codeSkisUse = "010"; }, Modules::SaveSkisHero, "010"},
        {"SaveJetpackHero", [] { Modules::codeJetpackUse = "002"; }, Modules::SaveJetpackHero, "002"},
        {"SaveBoatHero", [] { Modules::codeBoatUse = "003"; }, Modules::SaveBoatHero, "003"},
        {"SaveLevelRocket", [] { Modules::levelUpgradeRocket = 3; }, Modules::SaveLevelRocket, "3"},
        {"SaveLevelPower", [] { Modules::levelUpgradePower = 1; }, Modules::SaveLevelPower, "1"},
        {"SaveLevelMagnet", [] { Modules::levelUpgradeMagnet = 2; }, Modules::SaveLevelMagnet, "2"},
        {"SaveLevelXPoint", [] { Modules::levelUpgradeXPoint = 4; }, Modules::SaveLevelXPoint, "4"},
        {"SaveLevelCable", [] { Modules::levelUpgradeCable = 5; }, Modules::SaveLevelCable, "5"},
        {"SaveLevelJetBall", [] { Modules::levelUpgradeJetBall = 6; }, Modules::SaveLevelJetBall, "6"},
        {"SaveLevelSkis", [] { Modules::levelUpgradeSkis = 7; }, Modules::SaveLevelSkis, "7"},
        {"SaveLevelDouble", [] { Modules::levelUpgradeDouble = 10; }, Modules::SaveLevelDouble, "10"},
        {"SaveHeroUnlock",
         [] {
             Modules::listHeroUnlock = {"001", "002"};
         },
         Modules::SaveListHeroUnlock, "001;002"},
        {"SaveHeroUnlock", [] { Modules::listHeroUnlock = {"001"}; }, Modules::SaveListHeroUnlock, "001"},
        {"SaveSkisUnlock",
         [] {
             Modules::listSkisUnlock = {"009", "013"};
         },
         Modules::SaveListSkisUnlock, "009;013"},
        {"SaveJetpackUnlock", [] { Modules::listJetpackUnlock = {"001"}; }, Modules::SaveListJetpackUnlock,
         "001"},
        {"SaveBoatUnlock",
         [] {
             Modules::listBoatUnlock = {"001", "002"};
         },
         Modules::SaveListBoatUnlock, "001;002"},
        {"SaveHeroTrial", [] { Modules::listHeroTrial = {"xxx"}; }, Modules::SaveListHeroTrial, "xxx"},
        {"SaveSkisTrial",
         [] {
             Modules::listSkisTrial = {"xxx", "011"};
         },
         Modules::SaveListSkisTrial, "xxx;011"},
        {"SaveJetpackTrial", [] { Modules::listJetpackTrial = {"xxx"}; }, Modules::SaveListJetpackTrial,
         "xxx"},
        {"SaveBoatTrial", [] { Modules::listBoatTrial = {"xxx"}; }, Modules::SaveListBoatTrial, "xxx"},
        {"SaveIDLike",
         [] {
             Modules::listIDLike = {"17", "42"};
         },
         Modules::SaveListIDLike, "17;42"},
        {"SaveGameGuide", [] { Modules::gameGuide = "NO"; }, Modules::SaveGameGuide, "NO"},
        {"SaveDataMissions", [] { Modules::dataMissionsUse = "3;5;2"; }, Modules::SaveDataMissions, "3;5;2"},
        {"SaveDataChallenge", [] { Modules::dataChallengeUse = "RUN"; }, Modules::SaveDataChallenge, "RUN"},
        {"SaveDataMissionsOld", [] { Modules::dataMissionsOld = "1"; }, Modules::SaveDataMissionsOld, "1"},
        {"SaveDataChallengeOld", [] { Modules::dataChallengeOld = "2"; }, Modules::SaveDataChallengeOld, "2"},
        {"SaveIndexTypeTerrain", [] { Modules::indexTypeTerrain = 2; }, Modules::SaveIndexTypeTerrain, "2"},
        {"SaveIndexRunTerrain", [] { Modules::indexRunTerrain = 9; }, Modules::SaveIndexRunTerrain, "9"},
        {"SavePointRunTerrain", [] { Modules::pointRunTerrain = 0.0015f; }, Modules::SavePointRunTerrain,
         "2"},
        {"SavePointHeroTerrain", [] { Modules::pointHeroTerrain = 1.25f; }, Modules::SavePointHeroTerrain,
         "1250"},
        {"SaveCodeRunTerrain", [] { Modules::listCodeTerrain = "A;B"; }, Modules::SaveCodeRunTerrain, "A;B"},
        {"SaveCheckLanguage", [] { Modules::autoCheckLang = 0; }, Modules::SaveCheckLanguage, "0"},
        {"SaveBonusWinFirst", [] { Modules::bonusFirst = 1; }, Modules::SaveBonusWinFirst, "1;0;0"},
        {"SaveRateGame", [] { Modules::clickRate = 1; }, Modules::SaveRateGame, "1"},
        {"SaveGroupId", [] { Modules::groupId = 2; }, Modules::SaveGroupId, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        memoryStore->ClearLog();
        c.change();
        c.saver();
        EXPECT_EQ(WrittenKeys(), (std::vector<std::string>{c.key, std::string(c.key) + "mh"}));
        EXPECT_EQ(Flushes(), 1);
        EXPECT_EQ(SaveLoadData::LoadData(c.key), c.text);
    }
}

TEST_F(Savers, EmptyListStoresEmptyTextThatReadsAsMissing) {
    Modules::listIDLike.clear();
    Modules::SaveListIDLike();
    EXPECT_EQ(Settings::GetString("SaveIDLike", "missing"), "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveIDLike"), "");
}

TEST_F(Savers, SettingsLastTogetherInOneFlush) {
    Modules::indexLanguage = 3;
    Modules::volumeBackground = 0;
    Modules::valueSensitivity = 40;
    Modules::SaveSettingValue();
    EXPECT_EQ(WrittenKeys(),
              (std::vector<std::string>{
                  "SaveSetLanguage", "SaveSetLanguagemh", "SaveSetVolumeBG", "SaveSetVolumeBGmh",
                  "SaveSetVolumeAT", "SaveSetVolumeATmh", "SaveReducedEffect", "SaveReducedEffectmh",
                  "SaveSkyEffect", "SaveSkyEffectmh", "SaveSensitivity", "SaveSensitivitymh",
                  "SaveCountryEnemy", "SaveCountryEnemymh", "SaveCurvedWorld", "SaveCurvedWorldmh"}));
    EXPECT_EQ(Flushes(), 1);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage"), "DE");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetVolumeBG"), "0");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSensitivity"), "40");

    Modules::indexLanguage = 42;  // never an index outside the table
    Modules::SaveSettingValue();
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage"), "EN");
}
