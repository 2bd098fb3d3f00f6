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

// ---- The stored keys ----
// One line per value a saver writes as it stands: the saver, the stored key, the field and, for
// those the load reads in one go at start, the text a missing or unreadable value reads as.

// Counts the player owns (never negative).
#define ER_COUNT_KEYS(X)                                                                       \
    X(SaveCoin, "SaveCoin", totalCoin, StoredText::IntegerText(totalCoin < 0 ? 0 : totalCoin)) \
    X(SaveKey, "SaveKey", totalKey, "0")                                                       \
    X(SaveSkis, "SaveSkis", totalSkis, "5")                                                    \
    X(SaveHeadStart, "SaveHeadStart", totalHeadStart, allowHoverbike ? "3" : "0")              \
    X(SaveScoreBooster, "SaveScoreBooster", totalScoreBooster, "0")                            \
    X(SaveSpinWheel, "SaveSpinWheel", totalWheelSpin, "0")                                     \
    X(SaveMysteryBox, "SaveMysteryBox", totalMysteryBox, "0")                                  \
    X(SaveScratchCard, "SaveScratchCard", totalScratchCard, "0")
// The gear in use, by code.
#define ER_GEAR_KEYS(X)                                          \
    X(SaveBodyHero, "SaveBodyHero", codeHeroUse, "001")          \
    X(SaveSkisHero, "SaveSkisHero", codeSkisUse, "009")          \
    X(SaveJetpackHero, "SaveJetpackHero", codeJetpackUse, "001") \
    X(SaveBoatHero, "SaveBoatHero", codeBoatUse, "001")
// Upgrade levels (0 to maxLevelItem, anything else reads as 0).
#define ER_LEVEL_KEYS(X)                                         \
    X(SaveLevelRocket, "SaveLevelRocket", levelUpgradeRocket)    \
    X(SaveLevelPower, "SaveLevelPower", levelUpgradePower)       \
    X(SaveLevelMagnet, "SaveLevelMagnet", levelUpgradeMagnet)    \
    X(SaveLevelXPoint, "SaveLevelXPoint", levelUpgradeXPoint)    \
    X(SaveLevelCable, "SaveLevelCable", levelUpgradeCable)       \
    X(SaveLevelJetBall, "SaveLevelJetBall", levelUpgradeJetBall) \
    X(SaveLevelSkis, "SaveLevelSkis", levelUpgradeSkis)          \
    X(SaveLevelDouble, "SaveLevelDouble", levelUpgradeDouble)
// Lists of gear codes and liked ids, stored joined by ";".
#define ER_LIST_KEYS(X)                                                         \
    X(SaveListHeroUnlock, "SaveHeroUnlock", listHeroUnlock, "001;002")          \
    X(SaveListSkisUnlock, "SaveSkisUnlock", listSkisUnlock, "009")              \
    X(SaveListJetpackUnlock, "SaveJetpackUnlock", listJetpackUnlock, "001")     \
    X(SaveListBoatUnlock, "SaveBoatUnlock", listBoatUnlock, "001")              \
    X(SaveListHeroTrial, "SaveHeroTrial", listHeroTrial, "xxx;003;006")         \
    X(SaveListSkisTrial, "SaveSkisTrial", listSkisTrial, "xxx;007;008;011;015") \
    X(SaveListJetpackTrial, "SaveJetpackTrial", listJetpackTrial, "xxx;008")    \
    X(SaveListBoatTrial, "SaveBoatTrial", listBoatTrial, "xxx")                 \
    X(SaveListIDLike, "SaveIDLike", listIDLike, "")
// Texts and integers whose reads have steps of their own in the load.
#define ER_TEXT_KEYS(X)                                               \
    X(SaveGameGuide, "SaveGameGuide", gameGuide)                      \
    X(SaveDataMissions, "SaveDataMissions", dataMissionsUse)          \
    X(SaveDataChallenge, "SaveDataChallenge", dataChallengeUse)       \
    X(SaveDataMissionsOld, "SaveDataMissionsOld", dataMissionsOld)    \
    X(SaveDataChallengeOld, "SaveDataChallengeOld", dataChallengeOld) \
    X(SaveCodeRunTerrain, "SaveCodeRunTerrain", listCodeTerrain)
#define ER_INT_KEYS(X)                                                \
    X(SaveIndexTypeTerrain, "SaveIndexTypeTerrain", indexTypeTerrain) \
    X(SaveIndexRunTerrain, "SaveIndexRunTerrain", indexRunTerrain)    \
    X(SaveCheckLanguage, "SaveCheckLanguage", autoCheckLang)          \
    X(SaveRateGame, "SaveRateGame", clickRate)                        \
    X(SaveGroupId, "SaveGroupId", groupId)

// ---- Savers ----

#define ER_SAVE_INT(saver, key, field, ...) \
    void Modules::saver() {                 \
        SaveInt(key, field);                \
    }
#define ER_SAVE_TEXT(saver, key, field, ...) \
    void Modules::saver() {                  \
        SaveLoadData::SaveData(key, field);  \
    }
#define ER_SAVE_LIST(saver, key, field, ...)                      \
    void Modules::saver() {                                       \
        SaveLoadData::SaveData(key, StoredText::JoinList(field)); \
    }
ER_COUNT_KEYS(ER_SAVE_INT)
ER_LEVEL_KEYS(ER_SAVE_INT)
ER_INT_KEYS(ER_SAVE_INT)
ER_GEAR_KEYS(ER_SAVE_TEXT)
ER_TEXT_KEYS(ER_SAVE_TEXT)
ER_LIST_KEYS(ER_SAVE_LIST)
#undef ER_SAVE_INT
#undef ER_SAVE_TEXT
#undef ER_SAVE_LIST

void Modules::SaveScore() {
    SaveLoadData::SaveData("SaveScore", StoredText::RoundedScore(totalScore));
}
void Modules::SavePointRunTerrain() {
    SaveLoadData::SaveData("SavePointRunTerrain", StoredText::Thousandths(pointRunTerrain));
}
void Modules::SavePointHeroTerrain() {
    SaveLoadData::SaveData("SavePointHeroTerrain", StoredText::Thousandths(pointHeroTerrain));
}
void Modules::SaveBonusWinFirst() {
    SaveLoadData::SaveData("SaveBonusWinFirst", StoredText::JoinInts({bonusFirst, bonusWin, totalWin}));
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
#define ER_LOAD_COUNT(saver, key, field, defaultText) field = ReadCount(key, defaultText);
#define ER_LOAD_TEXT(saver, key, field, defaultText) field = Read(key, defaultText);
#define ER_LOAD_LEVEL(saver, key, field) field = ReadLevel(key);
#define ER_LOAD_LIST(saver, key, field, defaultText) field = ReadList(key, defaultText);
    ER_COUNT_KEYS(ER_LOAD_COUNT)
    ER_GEAR_KEYS(ER_LOAD_TEXT)
    ER_LEVEL_KEYS(ER_LOAD_LEVEL)
    ER_LIST_KEYS(ER_LOAD_LIST)
#undef ER_LOAD_COUNT
#undef ER_LOAD_TEXT
#undef ER_LOAD_LEVEL
#undef ER_LOAD_LIST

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
