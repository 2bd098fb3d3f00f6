// The state holder's side of the save: the savers, the stored-integer reader, the date keys
// and the one load of the saved state at start.
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "state/GetCountryPlayer.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/StoredText.h"
#include "state/TaskProgress.h"
#include "texts/AllLanguages.h"

using namespace engine;

namespace {

// A tamper-checked read with its default text when it gives empty.
std::string Read(std::string_view key, std::string_view defaultText) {
    std::string v = SaveLoadData::LoadData(key);
    return v.empty() ? std::string(defaultText) : v;
}

// A stored integer that is used as it stands (settings); one that is not an integer takes
// the default.
int ReadInt(std::string_view key, std::string_view defaultText) {
    auto v = StoredText::ReadInteger(Read(key, defaultText));
    return v ? *v : Modules::IntParseFast(defaultText);
}

// A stored count: never negative; anything else takes the default.
int ReadCount(std::string_view key, std::string_view defaultText) {
    int v = ReadInt(key, defaultText);
    return v < 0 ? Modules::IntParseFast(defaultText) : v;
}

// An upgrade level: 0 to maxLevelItem, anything else takes level 0.
int ReadLevel(std::string_view key) {
    int v = ReadInt(key, "0");
    return v < 0 || v > Modules::maxLevelItem ? 0 : v;
}

Modules::TextList ReadList(std::string_view key, std::string_view defaultText) {
    return StoredText::SplitList(Read(key, defaultText));
}

void SaveInt(std::string_view key, int value) {
    SaveLoadData::SaveData(key, StoredText::IntegerText(value));
}

const std::string& ShortCode(int index) {
    const auto& codes = AllLanguages::listLangShort();
    static const std::string english = "EN";
    if (index >= 0 && static_cast<size_t>(index) < codes.size()) return codes[static_cast<size_t>(index)];
    return codes.empty() ? english : codes.front();
}

bool Supported(size_t index) {
    const auto& support = AllLanguages::listSupport();
    return index < support.size() && support[index];
}

constexpr const char* kTerrainKeys[] = {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain",
                                        "SavePointHeroTerrain", "SaveCodeRunTerrain"};

}  // namespace

// ---- Savers ----

void Modules::SaveCoin() {
    SaveInt("SaveCoin", totalCoin);
}
void Modules::SaveKey() {
    SaveInt("SaveKey", totalKey);
}
void Modules::SaveSkis() {
    SaveInt("SaveSkis", totalSkis);
}
void Modules::SaveHeadStart() {
    SaveInt("SaveHeadStart", totalHeadStart);
}
void Modules::SaveScoreBooster() {
    SaveInt("SaveScoreBooster", totalScoreBooster);
}
void Modules::SaveSpinWheel() {
    SaveInt("SaveSpinWheel", totalWheelSpin);
}
void Modules::SaveMysteryBox() {
    SaveInt("SaveMysteryBox", totalMysteryBox);
}
void Modules::SaveScratchCard() {
    SaveInt("SaveScratchCard", totalScratchCard);
}
void Modules::SaveScore() {
    SaveLoadData::SaveData("SaveScore", StoredText::RoundedScore(totalScore));
}
void Modules::SaveBodyHero() {
    SaveLoadData::SaveData("SaveBodyHero", codeHeroUse);
}
void Modules::SaveSkisHero() {
    SaveLoadData::SaveData("SaveSkisHero", codeSkisUse);
}
void Modules::SaveJetpackHero() {
    SaveLoadData::SaveData("SaveJetpackHero", codeJetpackUse);
}
void Modules::SaveBoatHero() {
    SaveLoadData::SaveData("SaveBoatHero", codeBoatUse);
}
void Modules::SaveLevelRocket() {
    SaveInt("SaveLevelRocket", levelUpgradeRocket);
}
void Modules::SaveLevelPower() {
    SaveInt("SaveLevelPower", levelUpgradePower);
}
void Modules::SaveLevelMagnet() {
    SaveInt("SaveLevelMagnet", levelUpgradeMagnet);
}
void Modules::SaveLevelXPoint() {
    SaveInt("SaveLevelXPoint", levelUpgradeXPoint);
}
void Modules::SaveLevelCable() {
    SaveInt("SaveLevelCable", levelUpgradeCable);
}
void Modules::SaveLevelJetBall() {
    SaveInt("SaveLevelJetBall", levelUpgradeJetBall);
}
void Modules::SaveLevelSkis() {
    SaveInt("SaveLevelSkis", levelUpgradeSkis);
}
void Modules::SaveLevelDouble() {
    SaveInt("SaveLevelDouble", levelUpgradeDouble);
}
void Modules::SaveListHeroUnlock() {
    SaveLoadData::SaveData("SaveHeroUnlock", StoredText::JoinList(listHeroUnlock));
}
void Modules::SaveListSkisUnlock() {
    SaveLoadData::SaveData("SaveSkisUnlock", StoredText::JoinList(listSkisUnlock));
}
void Modules::SaveListJetpackUnlock() {
    SaveLoadData::SaveData("SaveJetpackUnlock", StoredText::JoinList(listJetpackUnlock));
}
void Modules::SaveListBoatUnlock() {
    SaveLoadData::SaveData("SaveBoatUnlock", StoredText::JoinList(listBoatUnlock));
}
void Modules::SaveListHeroTrial() {
    SaveLoadData::SaveData("SaveHeroTrial", StoredText::JoinList(listHeroTrial));
}
void Modules::SaveListSkisTrial() {
    SaveLoadData::SaveData("SaveSkisTrial", StoredText::JoinList(listSkisTrial));
}
void Modules::SaveListJetpackTrial() {
    SaveLoadData::SaveData("SaveJetpackTrial", StoredText::JoinList(listJetpackTrial));
}
void Modules::SaveListBoatTrial() {
    SaveLoadData::SaveData("SaveBoatTrial", StoredText::JoinList(listBoatTrial));
}
void Modules::SaveListIDLike() {
    SaveLoadData::SaveData("SaveIDLike", StoredText::JoinList(listIDLike));
}
void Modules::SaveGameGuide() {
    SaveLoadData::SaveData("SaveGameGuide", gameGuide);
}
void Modules::SaveDataMissions() {
    SaveLoadData::SaveData("SaveDataMissions", dataMissionsUse);
}
void Modules::SaveDataChallenge() {
    SaveLoadData::SaveData("SaveDataChallenge", dataChallengeUse);
}
void Modules::SaveDataMissionsOld() {
    SaveLoadData::SaveData("SaveDataMissionsOld", dataMissionsOld);
}
void Modules::SaveDataChallengeOld() {
    SaveLoadData::SaveData("SaveDataChallengeOld", dataChallengeOld);
}
void Modules::SaveIndexTypeTerrain() {
    SaveInt("SaveIndexTypeTerrain", indexTypeTerrain);
}
void Modules::SaveIndexRunTerrain() {
    SaveInt("SaveIndexRunTerrain", indexRunTerrain);
}
void Modules::SavePointRunTerrain() {
    SaveLoadData::SaveData("SavePointRunTerrain", StoredText::Thousandths(pointRunTerrain));
}
void Modules::SavePointHeroTerrain() {
    SaveLoadData::SaveData("SavePointHeroTerrain", StoredText::Thousandths(pointHeroTerrain));
}
void Modules::SaveCodeRunTerrain() {
    SaveLoadData::SaveData("SaveCodeRunTerrain", listCodeTerrain);
}
void Modules::SaveCheckLanguage() {
    SaveInt("SaveCheckLanguage", autoCheckLang);
}
void Modules::SaveBonusWinFirst() {
    SaveLoadData::SaveData("SaveBonusWinFirst", StoredText::JoinInts({bonusFirst, bonusWin, totalWin}));
}
void Modules::SaveRateGame() {
    SaveInt("SaveRateGame", clickRate);
}
void Modules::SaveGroupId() {
    SaveInt("SaveGroupId", groupId);
}

void Modules::SaveSettingValue() {
    SaveLoadData::Batch batch;
    SaveLoadData::SaveData("SaveSetLanguage", ShortCode(indexLanguage));
    SaveInt("SaveSetVolumeBG", volumeBackground);
    SaveInt("SaveSetVolumeAT", volumeAction);
    SaveInt("SaveReducedEffect", reducedEffect);
    SaveInt("SaveSkyEffect", skyEffect);
    SaveInt("SaveSensitivity", valueSensitivity);
    SaveInt("SaveCountryEnemy", countryEnemy);
    SaveInt("SaveCurvedWorld", curvedWorld);
}

// ---- Stored integers and dates ----

int Modules::IntParseFast(std::string_view value) {
    return StoredText::ReadInteger(value).value_or(0);
}

void Modules::SaveNewDateTime(std::string_view firstSave) {
    SaveDateTime(firstSave, Clock::Now());
}

void Modules::SaveDateTime(std::string_view firstSave, const DateTime& now) {
    std::string p(firstSave);
    Settings::SetInt(p + "Year", now.Year());
    Settings::SetInt(p + "Month", now.Month());
    Settings::SetInt(p + "Day", now.Day());
    Settings::SetInt(p + "Hour", now.Hour());
    Settings::SetInt(p + "Minute", now.Minute());
    Settings::SetInt(p + "Second", now.Second());
    SaveLoadData::Flush();
}

DateTime Modules::LoadOldDateTime(std::string_view firstSave) {
    DateTime now = Clock::Now();
    std::string p(firstSave);
    return DateTime(Settings::GetInt(p + "Year", now.Year()), Settings::GetInt(p + "Month", now.Month()),
                    Settings::GetInt(p + "Day", now.Day()), Settings::GetInt(p + "Hour", now.Hour()),
                    Settings::GetInt(p + "Minute", now.Minute()),
                    Settings::GetInt(p + "Second", now.Second()));
}

// ---- The load ----

void Modules::LanguageStep() {
    autoCheckLang = ReadInt("SaveCheckLanguage", "1");
    const auto& codes = AllLanguages::listLangShort();
    if (autoCheckLang == 1) {
        std::string code = GetCountryPlayer::ToCountryCode(Application::systemLanguage());
        for (size_t i = 0; i < codes.size(); ++i) {
            if (codes[i] != code) continue;
            if (Supported(i)) {
                autoCheckLang = 0;
                indexLanguage = static_cast<int>(i);
                SaveCheckLanguage();
                SaveLoadData::SaveData("SaveSetLanguage", codes[i]);
                return;
            }
            break;  // only the first match counts
        }
    }
    std::string stored = Read("SaveSetLanguage", "EN");
    size_t index = 0;
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == stored) {
            index = i;
            break;
        }
    if (Supported(index)) indexLanguage = static_cast<int>(index);
}

void Modules::BuildChangeStep() {
    if (Settings::GetInt("SaveVersionCode", 0) == versionCode) return;
    // The dropped progress and the new code become lasting together: a crash in between
    // cannot leave the new code with the old build's track progress.
    SaveLoadData::Batch batch;
    for (const char* key : kTerrainKeys) SaveLoadData::DeleteVar(key);
    Settings::SetInt("SaveVersionCode", versionCode);
    SaveLoadData::Flush();
}

void Modules::DayRollover() {
    auto day = StoredText::ReadIntRecord(SaveLoadData::LoadData("SaveOldDay"), 3);
    if (!day) day = StoredText::ReadIntRecord("1;1;2000", 3);
    DateTime today = Clock::Now();
    if (today.Day() == (*day)[0] && today.Month() == (*day)[1] && today.Year() == (*day)[2]) {
        newMissions = false;
        newChallenge = false;
        return;
    }
    newMissions = true;
    newChallenge = true;
    SaveLoadData::SaveData("SaveOldDay", StoredText::JoinInts({today.Day(), today.Month(), today.Year()}));
}

void Modules::LoadDataSave() {
    // 1. Every copy from here on is made with the device's own key.
    SaveLoadData::UseDeviceKey(Application::deviceUniqueIdentifier());

    // 2. Totals, gear and levels.
    float score = static_cast<float>(ReadInt("SaveScore", StoredText::RoundedScore(totalScore)));
    if (score >= 0) totalScore = score;
    totalCoin = ReadCount("SaveCoin", StoredText::IntegerText(totalCoin < 0 ? 0 : totalCoin));
    totalKey = ReadCount("SaveKey", "0");
    totalSkis = ReadCount("SaveSkis", "5");
    totalHeadStart = ReadCount("SaveHeadStart", allowHoverbike ? "3" : "0");
    totalScoreBooster = ReadCount("SaveScoreBooster", "0");
    totalWheelSpin = ReadCount("SaveSpinWheel", "0");
    totalMysteryBox = ReadCount("SaveMysteryBox", "0");
    totalScratchCard = ReadCount("SaveScratchCard", "0");
    codeHeroUse = Read("SaveBodyHero", "001");
    codeSkisUse = Read("SaveSkisHero", "009");
    codeJetpackUse = Read("SaveJetpackHero", "001");
    codeBoatUse = Read("SaveBoatHero", "001");
    levelUpgradeRocket = ReadLevel("SaveLevelRocket");
    levelUpgradePower = ReadLevel("SaveLevelPower");
    levelUpgradeMagnet = ReadLevel("SaveLevelMagnet");
    levelUpgradeXPoint = ReadLevel("SaveLevelXPoint");
    levelUpgradeCable = ReadLevel("SaveLevelCable");
    levelUpgradeJetBall = ReadLevel("SaveLevelJetBall");
    levelUpgradeSkis = ReadLevel("SaveLevelSkis");
    levelUpgradeDouble = ReadLevel("SaveLevelDouble");
    listHeroUnlock = ReadList("SaveHeroUnlock", "001;002");
    listSkisUnlock = ReadList("SaveSkisUnlock", "009");
    listJetpackUnlock = ReadList("SaveJetpackUnlock", "001");
    listBoatUnlock = ReadList("SaveBoatUnlock", "001");
    listHeroTrial = ReadList("SaveHeroTrial", "xxx;003;006");
    listSkisTrial = ReadList("SaveSkisTrial", "xxx;007;008;011;015");
    listJetpackTrial = ReadList("SaveJetpackTrial", "xxx;008");
    listBoatTrial = ReadList("SaveBoatTrial", "xxx");
    listIDLike = ReadList("SaveIDLike", "");

    // 3. The language, before anything that shows text in it.
    LanguageStep();

    // 4. The placeholder name follows the language settled at this start.
    if (fbName == "Null") {
        const auto& names = AllLanguages::topNoName();
        if (indexLanguage >= 0 && static_cast<size_t>(indexLanguage) < names.size())
            fbName = names[static_cast<size_t>(indexLanguage)];
    }

    // 5. Settings.
    volumeBackground = ReadInt("SaveSetVolumeBG", "1");
    volumeAction = ReadInt("SaveSetVolumeAT", "1");
    reducedEffect = ReadInt("SaveReducedEffect", "1");
    valueSensitivity = ReadInt("SaveSensitivity", "92");
    countryEnemy = ReadInt("SaveCountryEnemy", "1");
    curvedWorld = ReadInt("SaveCurvedWorld", "1");
    clickRate = ReadInt("SaveRateGame", "0");

    // 6, 7. A new build drops the kept track progress, which then reads its defaults.
    BuildChangeStep();
    indexTypeTerrain = ReadCount("SaveIndexTypeTerrain", "0");
    indexRunTerrain = ReadCount("SaveIndexRunTerrain", "0");
    pointRunTerrain = StoredText::ReadThousandths(Read("SavePointRunTerrain", "0"));
    pointHeroTerrain = StoredText::ReadThousandths(Read("SavePointHeroTerrain", "0"));
    listCodeTerrain = SaveLoadData::LoadData("SaveCodeRunTerrain");

    // 8, 9. The tutorial flag and the day rollover of the mission and challenge.
    gameGuide = Read("SaveGameGuide", "YES");
    DayRollover();

    // 10, 11. Mission and challenge records; the one-time bonus record.
    dataMissionsUse = SaveLoadData::LoadData("SaveDataMissions");
    dataChallengeUse = SaveLoadData::LoadData("SaveDataChallenge");
    dataMissionsOld = SaveLoadData::LoadData("SaveDataMissionsOld");
    dataChallengeOld = SaveLoadData::LoadData("SaveDataChallengeOld");
    auto bonus = StoredText::ReadIntRecord(SaveLoadData::LoadData("SaveBonusWinFirst"), 3);
    if (!bonus) bonus = StoredText::ReadIntRecord("0;0;0", 3);
    bonusFirst = (*bonus)[0] < 0 ? 0 : (*bonus)[0];
    bonusWin = (*bonus)[1] < 0 ? 0 : (*bonus)[1];
    totalWin = (*bonus)[2] < 0 ? 0 : (*bonus)[2];

    // 12, 13. Task progress; the boat dive hint.
    TaskProgress::Load();
    showDownBoat = Settings::GetInt("ShowDownBoat", 0);

    // 14. A hero group is always stored.
    auto group = StoredText::ParseInt(SaveLoadData::LoadData("SaveGroupId"));
    if (group) {
        groupId = *group;
    } else {
        groupId = 1;
        SaveGroupId();
    }
}
