// The one load of the saved state: first launch, a returning player, rejected values and their
// defaults, the language step, the build change and the day rollover.
#include <gtest/gtest.h>

#include <sstream>

#include "StateTest.h"
#include "engine/platform/Settings.h"
#include "state/StoredText.h"

using engine::DateTime;
using engine::Settings;
using engine::SettingsWrite;

namespace {

// These overloads turn each value into text, so one table can hold counts, floats, flags and lists
// side by side. A list comes out joined, as in "001;002".
std::string Text(const std::vector<std::string>& list) {
    return StoredText::JoinList(list);
}
// Default stream formatting drops trailing zeros, so 100.0f becomes "100". std::to_string would
// give "100.000000" and miss the expected text.
std::string Text(float v) {
    std::ostringstream o;
    o << v;
    return o.str();
}
std::string Text(int v) {
    return std::to_string(v);
}
// Without this overload a bool would be promoted to int and print as "1", not as the "true" the
// table expects.
std::string Text(bool v) {
    return v ? "true" : "false";
}

// Both sides are held as text, which lets rows of different types share one vector.
struct Field {
    const char* name;
    std::string actual;
    std::string expected;
};

// Uses EXPECT, not ASSERT, so one run reports each wrong field. The name is streamed in because
// the loop gives every failure the same source line.
void ExpectFields(const std::vector<Field>& fields) {
    for (const auto& f : fields) EXPECT_EQ(f.actual, f.expected) << f.name;
}

}  // namespace

// Adds nothing to StateTest but the suite name. The table tests below call SetUp and TearDown
// again by hand, so both have to stand being run more than once per test.
class LoadDataSave : public StateTest {};

// Nothing is stored before the load, so each value below is the default that LoadDataSave leaves
// when its key is missing.
TEST_F(LoadDataSave, EmptyStoreStartsAFirstLaunch) {
    Modules::LoadDataSave();
    namespace M = Modules;
    // The eight upgrade levels are checked as one sum, so a failure there names "levels" and not
    // the upgrade at fault. A new level has to be added to that sum by hand.
    ExpectFields({
        {"totalScore", Text(M::totalScore), "100"},
        {"totalCoin", Text(M::totalCoin), "0"},
        {"totalKey", Text(M::totalKey), "0"},
        {"totalSkis", Text(M::totalSkis), "5"},
        {"totalHeadStart", Text(M::totalHeadStart), "0"},
        {"totalScoreBooster", Text(M::totalScoreBooster), "0"},
        {"totalWheelSpin", Text(M::totalWheelSpin), "0"},
        {"totalMysteryBox", Text(M::totalMysteryBox), "0"},
        {"totalScratchCard", Text(M::totalScratchCard), "0"},
        {"codeHeroUse", M::codeHeroUse, "001"},
        {"codeSkisUse", M::codeSkisUse, "009"},
        {"codeJetpackUse", M::codeJetpackUse, "001"},
        {"codeBoatUse", M::codeBoatUse, "001"},
        {"levels",
         Text(M::levelUpgradeRocket + M::levelUpgradePower + M::levelUpgradeMagnet + M::levelUpgradeXPoint +
              M::levelUpgradeCable + M::levelUpgradeJetBall + M::levelUpgradeSkis + M::levelUpgradeDouble),
         "0"},
        {"listHeroUnlock", Text(M::listHeroUnlock), "001;002"},
        {"listSkisUnlock", Text(M::listSkisUnlock), "009"},
        {"listJetpackUnlock", Text(M::listJetpackUnlock), "001"},
        {"listBoatUnlock", Text(M::listBoatUnlock), "001"},
        {"listHeroTrial", Text(M::listHeroTrial), "xxx;003;006"},
        {"listSkisTrial", Text(M::listSkisTrial), "xxx;007;008;011;015"},
        {"listJetpackTrial", Text(M::listJetpackTrial), "xxx;008"},
        {"listBoatTrial", Text(M::listBoatTrial), "xxx"},
        {"listIDLike", Text(M::listIDLike), ""},
        {"autoCheckLang", Text(M::autoCheckLang), "1"},
        {"indexLanguage", Text(M::indexLanguage), "0"},
        {"fbName", M::fbName, "No name"},
        {"volumeBackground", Text(M::volumeBackground), "1"},
        {"volumeAction", Text(M::volumeAction), "1"},
        {"reducedEffect", Text(M::reducedEffect), "1"},
        {"valueSensitivity", Text(M::valueSensitivity), "92"},
        {"countryEnemy", Text(M::countryEnemy), "1"},
        {"curvedWorld", Text(M::curvedWorld), "1"},
        {"clickRate", Text(M::clickRate), "0"},
        {"indexTypeTerrain", Text(M::indexTypeTerrain), "0"},
        {"indexRunTerrain", Text(M::indexRunTerrain), "0"},
        {"pointRunTerrain", Text(M::pointRunTerrain), "0"},
        {"pointHeroTerrain", Text(M::pointHeroTerrain), "0"},
        {"listCodeTerrain", M::listCodeTerrain, ""},
        {"gameGuide", M::gameGuide, "YES"},
        {"newMissions", Text(M::newMissions), "true"},
        {"newChallenge", Text(M::newChallenge), "true"},
        {"dataMissionsUse", M::dataMissionsUse, ""},
        {"dataChallengeOld", M::dataChallengeOld, ""},
        {"bonusFirst", Text(M::bonusFirst), "0"},
        {"showDownBoat", Text(M::showDownBoat), "0"},
        {"groupId", Text(M::groupId), "1"},
        {"pageTask", Text(TaskData::pageTask), "0"},
    });
    // Exactly these values are written: the build's code, today's date, the hero group.
    EXPECT_EQ(WrittenKeys(), (std::vector<std::string>{"SaveVersionCode", "SaveOldDay", "SaveOldDaymh",
                                                       "SaveGroupId", "SaveGroupIdmh"}));
    // Read with plain GetInt because the build's code has no "mh" copy: the key list above has
    // pairs for the day and the group, but a single key here.
    EXPECT_EQ(Settings::GetInt("SaveVersionCode", 0), 1);
    EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay"), "5;3;2024");
    EXPECT_EQ(SaveLoadData::LoadData("SaveGroupId"), "1");
    // The load has to leave the device's key in place. Tests below pass this same text to
    // MaHoaVigenere to build copies by hand, so a change to the key derivation breaks them too.
    EXPECT_EQ(SaveLoadData::khoaBiMat, "01234");
    // Each key in the store has also been flushed, so the load leaves no write pending that a
    // sudden exit could lose.
    EXPECT_EQ(memoryStore->FlushedKeys(), Settings::Store().Keys());
}

// Each value stored here differs from its first-launch default where the assertions check it, or
// else must keep the load from writing, so a key that is not read shows up.
TEST_F(LoadDataSave, ReturningPlayerGetsStoredValuesBack) {
    Stored("SaveScore", "251");
    Stored("SaveCoin", "1250");
    Stored("SaveKey", "3");
    Stored("SaveMysteryBox", "2");
    Stored("SaveScratchCard", "1");
    Stored("SaveBodyHero", "004");
    Stored("SaveLevelMagnet", "10");
    Stored("SaveHeroUnlock", "001;002;004");
    Stored("SaveHeroTrial", "xxx");
    Stored("SaveIDLike", "17;42");
    // Track points are stored as whole thousandths: -12346 is read back as -12.346.
    Stored("SavePointRunTerrain", "-12346");
    Stored("SaveCodeRunTerrain", "T1;T2");
    Stored("SaveGameGuide", "NO");
    Stored("SaveDataMissions", "3;5;2;100");
    // Three parts joined by semicolons; the first one becomes bonusFirst, here 1. The next test
    // shows that a two-part record is turned down.
    Stored("SaveBonusWinFirst", "1;0;0");
    Stored("SaveRateGame", "1");
    Stored("SaveGroupId", "2");
    // Day;month;year without padding, equal to the fixture's date. Any other day would set
    // newMissions and write the day again, and the last check would fail.
    Stored("SaveOldDay", "5;3;2024");
    // Equal to the running build's code. With another number the load would drop the track
    // progress, and the point and code list stored above would read as defaults.
    Settings::SetInt("SaveVersionCode", 1);
    Settings::SetInt("ShowDownBoat", 1);
    // Forgets the writes made by the setup above, so the empty WrittenKeys() at the end speaks of
    // the load alone.
    memoryStore->ClearLog();

    Modules::LoadDataSave();
    EXPECT_FLOAT_EQ(Modules::totalScore, 251);
    EXPECT_EQ(Modules::totalCoin, 1250);
    EXPECT_EQ(Modules::totalKey, 3);
    EXPECT_EQ(Modules::totalMysteryBox, 2);
    EXPECT_EQ(Modules::totalScratchCard, 1);
    EXPECT_EQ(Modules::codeHeroUse, "004");
    EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "002", "004"}));
    EXPECT_EQ(Modules::listHeroTrial, std::vector<std::string>{"xxx"});
    EXPECT_EQ(Modules::listIDLike, (std::vector<std::string>{"17", "42"}));
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, -12.346f);
    EXPECT_EQ(Modules::listCodeTerrain, "T1;T2");
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(Modules::dataMissionsUse, "3;5;2;100");
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::clickRate, 1);
    EXPECT_EQ(Modules::groupId, 2);
    EXPECT_EQ(Modules::showDownBoat, 1);
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_TRUE(WrittenKeys().empty());  // same day, same build, group stored: nothing to write
}

// Two kinds of bad value meet here: pairs whose copy no longer matches, and pairs that match but
// hold a number out of range, a short list or no number. Both must end at the same defaults.
TEST_F(LoadDataSave, RejectedOrOutOfRangeValuesTakeTheirDefaults) {
    Stored("SaveKey", "-5");  // no negative count
    Stored("SaveSkis", "-1");
    Stored("SaveLevelRocket", "11");  // above maxLevelItem
    Stored("SaveLevelPower", "-1");
    Stored("SaveLevelSkis", "10");  // the top level is fine
    Stored("SaveIndexRunTerrain", "-3");
    Stored("SaveBonusWinFirst", "1;0");  // a short record is no record
    Stored("SaveSpinWheel", "4");
    Settings::SetString("SaveSpinWheelmh", "x");  // copy edited by hand
    Stored("SaveHeroUnlock", "001;002;009");
    // Overwrites the value but not its copy, which still belongs to "001;002;009". The mismatch
    // rejects the whole list, so the default "001;002" comes back.
    Settings::SetString("SaveHeroUnlock", "001;002;010");
    Stored("SaveGroupId", "abc");  // passes its check but is no number
    // Two parts cannot equal today's three, so this counts as another day: newMissions is set and
    // the full date is written over it.
    Stored("SaveOldDay", "5;3");
    Stored("SaveTaskPage", "16");  // beyond the last page
    // Three numbers where listTask holds ten. The short list is not taken in part: all ten entries
    // stay 0.
    Stored("SaveTaskList", "1;1;1");

    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::levelUpgradeRocket, 0);
    EXPECT_EQ(Modules::levelUpgradePower, 0);
    EXPECT_EQ(Modules::levelUpgradeSkis, 10);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::bonusFirst, 0);
    EXPECT_EQ(Modules::totalWheelSpin, 0);
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "002"}));
    EXPECT_EQ(Modules::groupId, 1);
    EXPECT_EQ(SaveLoadData::LoadData("SaveGroupId"), "1");
    // Follows from the short "5;3" stored as the old day, not from a missing record.
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay"), "5;3;2024");
    EXPECT_EQ(TaskData::pageTask, 0);
    EXPECT_EQ(TaskData::listTask, (std::array<int, 10>{}));
    // A rejected pair is left as it was until its saver runs again.
    EXPECT_EQ(Settings::GetString("SaveSpinWheelmh"), "x");
}

// Here value and copy are changed together, so a comparison of the two may well agree. The number
// itself must still be refused, whichever check catches it.
TEST_F(LoadDataSave, ValuesEditedTogetherWithTheirCopiesReadAsTheDefault) {
    struct Edit {
        const char* base;    // enciphered into the copy
        const char* suffix;  // added to both value and copy, as a hand with a database tool would
    };
    // The row 4294967301 is 2^32 + 5, so cut to 32 bits it gives 5. That is also the default of
    // totalSkis, so for this row only the coin, key and level checks would notice a wrap.
    const Edit edits[] = {
        {"5000", ":::"},  // would count as digits past 9
        {"3", "~"},
        {"5000", " "},
        {" 5000", ""},
        {"5000", "\xc3\xa9"},              // a multi-byte letter
        {"\xef\xbc\x95\xef\xbc\x90", ""},  // full-width digits
        {"+5000", ""},
        {"-5000", ""},        // the sign is in the alphabet: the pair passes, the count does not
        {"99999999999", ""},  // digits only, far past the 32-bit range
        {"4294967301", ""},   // would wrap round to 5
        {"50-00", ""},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(std::string(e.base) + e.suffix);
        // Puts the holder back between rows, so a value wrongly accepted in one row cannot show up
        // as a failure in the next.
        Modules::RestoreDefaults();
        for (const char* key : {"SaveCoin", "SaveKey", "SaveSkis", "SaveLevelMagnet"}) {
            // A valid 7 goes in first. It lies within the range of all four keys and differs from
            // their defaults, so if the overwrites below missed the pair the load reads, 7 would
            // come through and fail.
            Stored(key, "7");
            Settings::SetString(key, std::string(e.base) + e.suffix);
            // Only the base is enciphered; the suffix is appended in clear, just as it is to the
            // value. For "3" and "~" the value is "3~" and the copy is the enciphered "3" followed
            // by "~".
            Settings::SetString(std::string(key) + "mh",
                                SaveLoadData::MaHoaVigenere(e.base, "01234") + e.suffix);
        }
        Modules::LoadDataSave();
        EXPECT_EQ(Modules::totalCoin, 0);
        EXPECT_EQ(Modules::totalKey, 0);
        EXPECT_EQ(Modules::totalSkis, 5);
        EXPECT_EQ(Modules::levelUpgradeMagnet, 0);
    }
}

// The load falls back to 0 in memory but leaves the store as it is, so the old amount is still
// there until something saves the coins.
TEST_F(LoadDataSave, TamperedCoinsReadZeroForThisProcess) {
    Stored("SaveCoin", "1250");
    Settings::SetString("SaveCoinmh", "A5yK");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Settings::GetString("SaveCoin"), "1250");
}

TEST_F(LoadDataSave, TamperedGroupIsStoredAgainWithAFreshCopy) {
    Stored("SaveGroupId", "2");
    Settings::SetString("SaveGroupIdmh", "Q");  // copy edited by hand
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::groupId, 1);
    // Unlike every other rejected pair, this one is rewritten at once.
    EXPECT_EQ(Settings::GetString("SaveGroupId"), "1");
    // The copy has to match the new value 1 under the device's key; keeping the edited "Q" would
    // get the group rejected again at the next load.
    EXPECT_EQ(Settings::GetString("SaveGroupIdmh"), SaveLoadData::MaHoaVigenere("1", "01234"));
    EXPECT_EQ(SaveLoadData::LoadData("SaveGroupId"), "1");
}

// Copies are enciphered with a key taken from the device identifier. Under another identifier the
// old copies no longer match, while plain integers such as ShowDownBoat have no copy to check and
// survive.
TEST_F(LoadDataSave, StoreFromAnotherDeviceLooksLikeAFirstLaunchButKeepsPlainValues) {
    Stored("SaveCoin", "1250");
    Stored("SaveBodyHero", "004");
    Stored("SaveIndexRunTerrain", "7");
    Settings::SetInt("SaveVersionCode", 1);
    Settings::SetInt("ShowDownBoat", 1);
    // Must come after the Stored calls. If the identifier changed first, the copies could be made
    // with the new key and the load would accept them.
    engine::Application::SetDeviceUniqueIdentifier("f123456789abcdef");
    memoryStore->ClearLog();

    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::showDownBoat, 1);
    EXPECT_TRUE(DeletedKeys().empty());  // the build is the same: nothing dropped
}

// A change of build throws away five track values with their copies and nothing else: coins,
// upgrade levels and settings stay as stored.
TEST_F(LoadDataSave, BuildChangeDropsTheTrackProgressInOneFlush) {
    Stored("SaveIndexTypeTerrain", "2");
    Stored("SaveIndexRunTerrain", "7");
    Stored("SavePointRunTerrain", "1500");
    Stored("SavePointHeroTerrain", "250");
    Stored("SaveCodeRunTerrain", "A;B");
    Stored("SaveCoin", "80");
    Stored("SaveLevelCable", "4");
    Stored("SaveSensitivity", "40");
    // Any code other than the running build's 1 will do for this test; 0 stands for a different
    // build.
    Settings::SetInt("SaveVersionCode", 0);
    memoryStore->ClearLog();

    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, 0);
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 0);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    EXPECT_EQ(Modules::totalCoin, 80);
    EXPECT_EQ(Modules::levelUpgradeCable, 4);
    EXPECT_EQ(Modules::valueSensitivity, 40);
    EXPECT_EQ(Settings::GetInt("SaveVersionCode", 0), 1);
    for (const char* k : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain",
                          "SavePointHeroTerrain", "SaveCodeRunTerrain"}) {
        EXPECT_FALSE(Settings::HasKey(k)) << k;
        // The copy has to go with its value, or half a pair would be left behind in the store.
        EXPECT_FALSE(Settings::HasKey(std::string(k) + "mh")) << k;
    }

    // The ten deletes, then the new code, then one flush: nothing lasting in between.
    const auto& log = memoryStore->log();
    std::vector<std::string> step;
    bool flushed = false;
    // Collects the keys up to the first flush only. Later writes of the same load, such as the day
    // and the hero group, are left out of the comparison.
    for (const auto& w : log) {
        if (w.kind == SettingsWrite::Kind::Flush) {
            flushed = true;
            break;
        }
        step.push_back(w.key);
    }
    // Without this check a load that never flushed would still pass if its writes matched, since
    // the loop would simply run to the end of the log.
    EXPECT_TRUE(flushed);
    EXPECT_EQ(step, (std::vector<std::string>{
                        "SaveIndexTypeTerrain", "SaveIndexTypeTerrainmh", "SaveIndexRunTerrain",
                        "SaveIndexRunTerrainmh", "SavePointRunTerrain", "SavePointRunTerrainmh",
                        "SavePointHeroTerrain", "SavePointHeroTerrainmh", "SaveCodeRunTerrain",
                        "SaveCodeRunTerrainmh", "SaveVersionCode"}));
}

// The stored day is compared for equality, not for order: a clock set back counts as a new day as
// well, and the time of day plays no part, as the 23:59 row shows.
TEST_F(LoadDataSave, DayRollover) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: nothing stored
        DateTime today;
        bool newDay;
    };
    // The two rows with nothing stored show that a missing day reads as 1;1;2000: on that very
    // date the load sees no change, on any later one it sees a new day.
    const Case cases[] = {
        {"same day", "5;3;2024", DateTime(2024, 3, 5, 23, 59, 0), false},
        {"next day", "4;3;2024", DateTime(2024, 3, 5), true},
        {"same day of another month", "5;2;2024", DateTime(2024, 3, 5), true},
        {"same day of another year", "5;3;2023", DateTime(2024, 3, 5), true},
        {"clock set back a day", "6;3;2024", DateTime(2024, 3, 5), true},
        {"first start", nullptr, DateTime(2000, 1, 1), false},
        {"first start later", nullptr, DateTime(2024, 3, 5), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a fresh store and holder. The framework has already run SetUp once for
        // this test and will run TearDown once more after the loop.
        SetUp();
        if (c.stored) Stored("SaveOldDay", c.stored);
        SetToday(c.today);
        memoryStore->ClearLog();
        Modules::LoadDataSave();
        EXPECT_EQ(Modules::newMissions, c.newDay);
        EXPECT_EQ(Modules::newChallenge, c.newDay);
        auto written = WrittenKeys();
        bool wroteDay = std::find(written.begin(), written.end(), "SaveOldDay") != written.end();
        EXPECT_EQ(wroteDay, c.newDay);
        std::string today = std::to_string(c.today.Day()) + ";" + std::to_string(c.today.Month()) + ";" +
                            std::to_string(c.today.Year());
        // Skipped when the day is unchanged, because the first-start row on 1;1;2000 leaves no
        // stored day to read back.
        if (c.newDay) {
            EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay"), today);
        }
        TearDown();
    }
}

// Until the language is settled, the device's language beats the stored "DE". The step then stores
// "RU" and a 0 under SaveCheckLanguage, which keeps detection from running again.
TEST_F(LoadDataSave, RussianDeviceSettlesItsLanguageAndKeepsTheOtherSettings) {
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Russian);
    Stored("SaveSetLanguage", "DE");
    Stored("SaveSetVolumeBG", "0");
    Stored("SaveSetVolumeAT", "0");
    Stored("SaveSensitivity", "50");
    Stored("SaveCurvedWorld", "0");
    memoryStore->ClearLog();

    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 1);
    EXPECT_EQ(Modules::autoCheckLang, 0);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCheckLanguage"), "0");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage"), "RU");
    // The placeholder name follows the detected language, so it has to be chosen after the
    // language step; language 0 gives "No name".
    EXPECT_EQ(Modules::fbName, "Без имени");
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::volumeAction, 0);
    EXPECT_EQ(Modules::valueSensitivity, 50);
    EXPECT_EQ(Modules::curvedWorld, 0);
    auto written = WrittenKeys();
    // ASSERT, not EXPECT: the next lines take begin() + 4, which would run past the end of a
    // shorter list.
    ASSERT_GE(written.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + 4),
              (std::vector<std::string>{"SaveCheckLanguage", "SaveCheckLanguagemh", "SaveSetLanguage",
                                        "SaveSetLanguagemh"}))
        << "only the language values are written by the language step";

    // Settled: a later device language changes nothing.
    Modules::RestoreDefaults();
    engine::Application::SetSystemLanguage(engine::SystemLanguage::German);
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 1);
}

// When detection finds no language, the stored code decides, and without one the index stays 0.
// Each row starts from a store where the language is not settled.
TEST_F(LoadDataSave, LanguageWithoutAMatchTakesTheStoredChoice) {
    struct Case {
        engine::SystemLanguage device;
        const char* stored;  // nullptr: none
        int index;
    };
    const Case cases[] = {
        {engine::SystemLanguage::English, nullptr, 0},  // "US" is no short code
        {engine::SystemLanguage::English, "DE", 3},    {engine::SystemLanguage::Italian, "VN", 10},
        {engine::SystemLanguage::Other, "XX", 0},   // an unknown stored code is language 0
        {engine::SystemLanguage::French, "DE", 2},  // detection wins while not settled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        SetUp();
        engine::Application::SetSystemLanguage(c.device);
        if (c.stored) Stored("SaveSetLanguage", c.stored);
        Modules::LoadDataSave();
        EXPECT_EQ(Modules::indexLanguage, c.index);
        TearDown();
    }
}

TEST_F(LoadDataSave, MysteryBoxesAndScratchCardsOutliveAQuit) {
    // The savers run before any load here, so the key must be set by hand. It has to be the one
    // the load derives for this device, or the copies would not match and both counts would read
    // 0.
    SaveLoadData::UseDeviceKey(kDeviceId);
    Modules::totalMysteryBox = 2;
    Modules::SaveMysteryBox();
    Modules::totalScratchCard = 3;
    Modules::SaveScratchCard();
    Modules::RestoreDefaults();  // the next start
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalMysteryBox, 2);
    EXPECT_EQ(Modules::totalScratchCard, 3);
}
