// The holder's run steps: the chaser distance property, a new run's values, the revive, the
// stored resume point of the track and the free unlock after every third game over.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StateTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/platform/Settings.h"
#include "state/gear/GearRecord.h"
#include "state/TrackProgressSource.h"

using engine::GameObject;
using engine::Settings;

namespace {

// Stands in for a real piece of gear. It carries just a code and a group, which is what the free
// unlock needs to tell owned from unowned and to pick by group.
class FakeGear : public engine::Behaviour<FakeGear>, public GearRecord {
  public:
    std::string id;
    int group = 0;
    std::string GearCode() const override { return id; }
    int GearGroup() const override { return group; }
};

// Hands back whatever the test put in progress, so a test can change the track's position between
// two calls without running a track.
class FakeTrack : public engine::Behaviour<FakeTrack>, public TrackProgressSource {
  public:
    // Filled in this order: terrain type, run index, track point, hero point, list of codes, as
    // the stored keys in the resume test show.
    TrackProgress progress;
    TrackProgress GetTrackProgress() override { return progress; }
};

// Makes an object with a gear component and returns a reference to it. Hoverboards leave the group
// at 0; only heroes use groups 1 and 2.
Modules::ObjectRef Gear(const std::string& id, int group = 0) {
    GameObject* go = GameObject::Create("Gear" + id);
    auto* g = go->AddComponent<FakeGear>();
    g->id = id;
    g->group = group;
    return Modules::ObjectRef(go);
}

}  // namespace

class ModulesRun : public StateTest {};

// On a boat a value below 2 is dropped and the old one stays, even when that is already below 2,
// as in the row from 1 to 0. Off the boat these values pass.
TEST_F(ModulesRun, DistanceEnemyRefusesANearChaserWhileOnABoat) {
    struct Case {
        bool boat;
        int from, to, expected;
    };
    const Case cases[] = {
        {false, 1, 0, 0}, {false, 2, 1, 1}, {false, 0, 2, 2}, {true, 2, 0, 2},
        {true, 2, 1, 2},  {true, 1, 2, 2},  {true, 2, 3, 3},  {true, 1, 0, 1},
    };
    for (const auto& c : cases) {
        // The boat flag is cleared before the start value goes in. With the flag left over from
        // the row before, a start value of 1 would itself be refused.
        Modules::useBoat = false;
        Modules::distanceEnemy = c.from;
        Modules::useBoat = c.boat;
        Modules::distanceEnemy = c.to;
        EXPECT_EQ(Modules::distanceEnemy, c.expected)
            << "boat " << c.boat << " from " << c.from << " to " << c.to;
    }
    Modules::useBoat = true;
    Modules::distanceEnemy = 2;
    // The decrement goes through the same check as an assignment: 2 - 1 gives 1, which a boat
    // refuses.
    --Modules::distanceEnemy;  // the chaser closing in is refused too
    EXPECT_EQ(Modules::distanceEnemy, 2);
}

// Each field gets a value unlike its new-run value first, so a field the reset forgets will show.
TEST_F(ModulesRun, ResetGamePutsBackANewRunAndBringsTheChaserNearEvenFromABoat) {
    SaveLoadData::UseDeviceKey(kDeviceId);
    Modules::useBoat = true;
    Modules::useMagnet = true;
    // Allowed on a boat because it is not below 2. The reset then needs 1, which would be refused
    // while the flag is set, so the boat has to be cleared before the distance.
    Modules::distanceEnemy = 2;
    Modules::statusGame = StatusGame::over;
    Modules::coinPlayer = 120;
    Modules::scorePlayer = 3400;
    Modules::speedGame = 1.2f;
    Modules::maxSpeedGame = 2;
    Modules::pitchCoin = 0.8f;
    Modules::timeSaveMe = 3;
    Modules::totalMysteryBox = 2;
    Modules::runTimeShowAdsSaveMe = 2;
    Modules::nextPageOpenBox = "ShopItems";
    Modules::mesNormalTextGood = true;
    Modules::lockControll = true;
    Modules::stepGuide = 4;
    Modules::totalCoin = 999;  // lasting values are not the reset's business
    GameObject* panel = GameObject::Create("PanelTextEffectBonus");
    Modules::panelTextEffectBonus = panel;
    Modules::matBGChangeMap = std::make_shared<engine::Material>();
    // Alpha starts at 1 so that the fade to 0 is visible. Red, green and blue have to survive the
    // reset, and the material must end with the same colour as the field.
    Modules::colorBGChangeMap = engine::Color(0.2f, 0.3f, 0.4f, 1);

    Modules::ResetGame();
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FALSE(Modules::useBoat);
    EXPECT_FALSE(Modules::useMagnet);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_FLOAT_EQ(Modules::scorePlayer, 0);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.65f);
    EXPECT_FLOAT_EQ(Modules::maxSpeedGame, 1.4f);
    EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.95f);
    EXPECT_EQ(Modules::timeSaveMe, 0);
    EXPECT_EQ(Modules::runTimeShowAdsSaveMe, 0);
    EXPECT_EQ(Modules::nextPageOpenBox, "");
    EXPECT_EQ(Modules::nextPageScratchCard, "");
    EXPECT_FALSE(Modules::mesNormalTextGood);
    EXPECT_FALSE(Modules::lockControll);
    // The guide goes back to its first step because gameGuide is still "YES". Further down the
    // same reset with "NO" leaves step 4 alone.
    EXPECT_EQ(Modules::stepGuide, 0);
    EXPECT_EQ(Modules::totalCoin, 999);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Modules::colorBGChangeMap, engine::Color(0.2f, 0.3f, 0.4f, 0));
    EXPECT_EQ(Modules::matBGChangeMap->color, Modules::colorBGChangeMap);
    // A box left unopened is stored and waits for the pages after the next run.
    EXPECT_EQ(Modules::totalMysteryBox, 2);

    Modules::gameGuide = "NO";
    Modules::stepGuide = 4;
    Modules::panelTextEffectBonus = nullptr;  // pages not published yet: nothing to hide
    Modules::ResetGame();
    EXPECT_EQ(Modules::stepGuide, 4);
}

// A revive goes on with the same run: coins and used boosters stay, while vehicles and the secret
// box multiplier are cleared.
TEST_F(ModulesRun, RebornGameKeepsTheRunAndSendsTheChaserFar) {
    Modules::statusGame = StatusGame::over;
    Modules::coinPlayer = 50;
    Modules::countScoreUse = 3;
    Modules::useBoat = true;
    Modules::useSkis = true;
    Modules::xPointSecretBox = 4;
    Modules::distanceEnemy = 0;
    Modules::timeSaveMe = 1;
    Modules::RebornGame();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::coinPlayer, 50);
    EXPECT_EQ(Modules::countScoreUse, 3);
    EXPECT_FALSE(Modules::useBoat);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::xPointSecretBox, 0);
    // Far is 2, where ResetGame uses 1. Since 2 is not below the boat limit, the property takes it
    // whichever way the boat flag stands.
    EXPECT_EQ(Modules::distanceEnemy, 2);
    // Counts the revives of one run, here from 1 to 2; ResetGame takes it back to 0.
    EXPECT_EQ(Modules::timeSaveMe, 2);
}

TEST_F(ModulesRun, UpdateIndexRunTerrainStoresOneResumePointInOneFlush) {
    SaveLoadData::UseDeviceKey(kDeviceId);
    // The track is reached through the camera object. The next test has no such object and stores
    // nothing.
    GameObject* camera = GameObject::Create("MainCamera");
    camera->tag = "MainCamera";
    auto* track = camera->AddComponent<FakeTrack>();

    track->progress = {1, -0.6f, 12, 3, "A;B"};  // rounds to -1: nothing to resume
    Modules::UpdateIndexRunTerrain();
    EXPECT_TRUE(WrittenKeys().empty());

    // 2.5 is kept as 2 and -0.6 above becomes -1, so a half is not rounded up and negatives are
    // not cut towards zero. The points are scaled by 1000 first: -12.3456 gives -12345.6, stored
    // as -12346, and 0.0005 gives 0.
    track->progress = {1, 2.5f, -12.3456f, 0.0005f, "A;B"};
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexTypeTerrain, 1);
    EXPECT_EQ(Modules::indexRunTerrain, 2);
    EXPECT_EQ(Modules::listCodeTerrain, "A;B");
    EXPECT_EQ(SaveLoadData::LoadData("SaveIndexTypeTerrain"), "1");
    EXPECT_EQ(SaveLoadData::LoadData("SaveIndexRunTerrain"), "2");
    EXPECT_EQ(SaveLoadData::LoadData("SavePointRunTerrain"), "-12346");
    EXPECT_EQ(SaveLoadData::LoadData("SavePointHeroTerrain"), "0");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCodeRunTerrain"), "A;B");
    EXPECT_EQ(WrittenKeys(), (std::vector<std::string>{"SaveIndexTypeTerrain", "SaveIndexTypeTerrainmh",
                                                       "SaveIndexRunTerrain", "SaveIndexRunTerrainmh",
                                                       "SavePointRunTerrain", "SavePointRunTerrainmh",
                                                       "SavePointHeroTerrain", "SavePointHeroTerrainmh",
                                                       "SaveCodeRunTerrain", "SaveCodeRunTerrainmh"}));
    // The ten writes share one flush, so the five parts of a resume point become lasting together
    // and cannot be mixed with an older one.
    EXPECT_EQ(Flushes(), 1);

    // Each saver on its own still makes its value lasting at once.
    memoryStore->ClearLog();
    Modules::SaveIndexRunTerrain();
    EXPECT_EQ(Flushes(), 1);
}

TEST_F(ModulesRun, UpdateIndexRunTerrainWithoutATrackStoresNothing) {
    Modules::UpdateIndexRunTerrain();
    EXPECT_TRUE(WrittenKeys().empty());
}

// Calls that unlock nothing return 0, a hero returns 1 and a hoverboard 2. Each third call
// unlocks, the kinds take turns, and the new gear is also put into use and stored.
TEST_F(ModulesRun, FreeUnlockEveryThirdGameOverAlternatesHeroAndHoverboard) {
    SaveLoadData::UseDeviceKey(kDeviceId);
    Modules::LoadDataSave();  // owned: heroes 001, 002; hoverboard 009
    // Heroes 003 and 004 are not owned yet. Only 003 belongs to the current group 1, so it has to
    // come before 004.
    Modules::listHeroUse = {Gear("001", 1), Gear("002", 2), Gear("003", 1), Gear("004", 2)};
    Modules::listSkisUse = {Gear("009"), Gear("010"), Gear("011")};

    std::vector<int> results;
    for (int i = 0; i < 6; ++i) results.push_back(Modules::CanUnlockNewStuff());
    EXPECT_EQ(results, (std::vector<int>{0, 0, 1, 0, 0, 2}));
    EXPECT_EQ(Modules::codeHeroUse, "003");
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "002", "003"}));
    EXPECT_EQ(Modules::codeSkisUse, "010");
    EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"009", "010"}));
    EXPECT_EQ(SaveLoadData::LoadData("SaveBodyHero"), "003");
    EXPECT_EQ(SaveLoadData::LoadData("SaveHeroUnlock"), "001;002;003");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisHero"), "010");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisUnlock"), "009;010");
    // The default -1 tells a stored 0 from a missing key. After six calls the counter has wrapped
    // twice and the turn has gone to 1 for the hero and back to 0 for the hoverboard.
    EXPECT_EQ(Settings::GetInt("UnlockCounter", -1), 0);
    EXPECT_EQ(Settings::GetInt("Unlocker", -1), 0);
    EXPECT_EQ(Modules::groupId, 1);

    // Next hero turn: group 1 has none left, so the other group's hero comes with its group.
    for (int i = 0; i < 3; ++i) Modules::CanUnlockNewStuff();
    EXPECT_EQ(Modules::codeHeroUse, "004");
    // The group changes together with the hero and is stored too, so the next start does not pair
    // hero 004 with group 1.
    EXPECT_EQ(Modules::groupId, 2);
    EXPECT_EQ(SaveLoadData::LoadData("SaveGroupId"), "2");

    // Hoverboard turn: 011 is left.
    for (int i = 0; i < 3; ++i) Modules::CanUnlockNewStuff();
    EXPECT_EQ(Modules::codeSkisUse, "011");

    // Hero turn with every hero owned: nothing left of either kind, so everything is unlocked.
    int last = -1;
    // Calls 13 to 15. The last one finds neither a hero nor a hoverboard to give, so it returns 0
    // and sets the lasting AllStuffUnlocked mark.
    for (int i = 0; i < 3; ++i) last = Modules::CanUnlockNewStuff();
    EXPECT_EQ(last, 0);
    EXPECT_EQ(Settings::GetInt("AllStuffUnlocked", 0), 1);
    memoryStore->ClearLog();
    EXPECT_EQ(Modules::CanUnlockNewStuff(), 0);
    EXPECT_TRUE(WrittenKeys().empty());  // the counter no longer moves
}

TEST_F(ModulesRun, FreeUnlockFallsBackToTheOtherKind) {
    Modules::listHeroUse = {Gear("001", 1), Gear("002", 2)};  // every hero owned
    Modules::listSkisUse = {Gear("009"), Gear("012")};
    Modules::listSkisUnlock = {"009"};
    // With the counter at 2 the very next call is the third, so one call is enough to reach the
    // unlock.
    Settings::SetInt("UnlockCounter", 2);
    Settings::SetInt("Unlocker", 0);  // moves on to 1: a hero turn
    // Heroes 001 and 002 are owned by default, so the hero turn finds nothing. The result 2 names
    // the kind really given, not the kind whose turn it was.
    EXPECT_EQ(Modules::CanUnlockNewStuff(), 2);
    EXPECT_EQ(Modules::codeSkisUse, "012");
}

TEST_F(ModulesRun, StateDumpCarriesTheMainValues) {
    // Registered before the values change, so the dump has to read the holder when Collect runs
    // and not when it is registered.
    Modules::RegisterStateDump();
    Modules::statusGame = StatusGame::play;
    Modules::totalCoin = 77;
    Modules::listHeroUnlock = {"001", "005"};
    nlohmann::json j = engine::StateDump::Collect();
    EXPECT_EQ(j["statusGame"], 2);
    EXPECT_EQ(j["totals"]["coin"], 77);
    EXPECT_EQ(j["gear"]["listHeroUnlock"], nlohmann::json({"001", "005"}));
    EXPECT_EQ(j["settings"]["valueSensitivity"], 92);
    EXPECT_EQ(j["run"]["distanceEnemy"], 1);
}

// The addresses are built from the base when it is set, so changing the base must rebuild each of
// them, and RestoreDefaults must do the same for the default base.
TEST_F(ModulesRun, ServerAddressesFollowTheBase) {
    Modules::SetServerPageLink("https://test.invalid");
    EXPECT_EQ(Modules::linkPost, "https://test.invalid/Tolvenka/Tolvenka/PostScoreQz.php");
    EXPECT_EQ(Modules::linkAvatarNull, "https://test.invalid/Tolvenka/Tolvenka/Avatars/");
    EXPECT_EQ(Modules::linkGetDataMultiplayer,
              "https://test.invalid/Tolvenka/Tolvenka/GetDataMultiplayerQz.php");
    Modules::RestoreDefaults();
    EXPECT_EQ(Modules::linkChange,
              std::string(Modules::kDefaultServerPageLink) + "/Tolvenka/Tolvenka/ChangeLink.php");
}

// A date is six plain integers under one prefix. On reading, a part that is missing is taken from
// the current time, so a prefix never stored reads as now.
TEST_F(ModulesRun, DateKeysAreWrittenTogetherAndReadPartByPart) {
    SetToday(engine::DateTime(2024, 3, 5, 14, 7, 9));
    Modules::SaveNewDateTime("GetSkis");
    EXPECT_EQ(WrittenKeys(), (std::vector<std::string>{"GetSkisYear", "GetSkisMonth", "GetSkisDay",
                                                       "GetSkisHour", "GetSkisMinute", "GetSkisSecond"}));
    EXPECT_EQ(Flushes(), 1);
    EXPECT_EQ(Modules::LoadOldDateTime("GetSkis"), engine::DateTime(2024, 3, 5, 14, 7, 9));

    // Only the year is stored for this prefix: 2020 comes from the store, while month, day and
    // time come from today's 2024-06-01 08:00:30.
    Settings::SetInt("GetKeyYear", 2020);
    SetToday(engine::DateTime(2024, 6, 1, 8, 0, 30));
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), engine::DateTime(2020, 6, 1, 8, 0, 30));
    EXPECT_EQ(Modules::LoadOldDateTime("Never"), engine::DateTime(2024, 6, 1, 8, 0, 30));

    Settings::SetInt("GetKeyMonth", 13);  // out of range parts are clamped, never a crash
    Settings::SetInt("GetKeyDay", -4);
    // Month 13 becomes 12 and day -4 becomes 1, while the year 2020 is still there from above.
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), engine::DateTime(2020, 12, 1, 8, 0, 30));
}

// References held by the holder do not keep their objects alive. They turn false once the object
// is destroyed, so code that uses them has to test them first.
TEST_F(ModulesRun, SceneReferencesReadAsNoneOnceTheirObjectIsGone) {
    GameObject* page = GameObject::Create("ContainGameMain");
    Modules::containMainGame = page;
    Modules::listHeroUse = {Modules::ObjectRef(page)};
    // ASSERT makes sure the reference was set to begin with; otherwise the false expected after
    // the destruction would prove nothing.
    ASSERT_TRUE(Modules::containMainGame);
    engine::World::Get().DestroyImmediate(page);
    EXPECT_FALSE(Modules::containMainGame);
    EXPECT_FALSE(Modules::listHeroUse.front());
    Modules::ResetGame();  // and the steps that use them simply skip them
    EXPECT_EQ(Modules::CanUnlockNewStuff(), 0);
}
