// The loading scene's start-up work: the launch count and first-launch timers, the one load of
// the saved state, and the permission flag, also for answers that come after the scene is gone.
#include <optional>

#include "BootTest.h"
#include "engine/platform/Settings.h"

using namespace engine;

namespace {

LoadDataGame* BuildLoadDataGame() {
    World::Get().BeginBuild();
    auto* c = GameObject::Create("LoadDataGame")->AddComponent<LoadDataGame>();
    World::Get().EndBuild();
    return c;
}

const char* const kTimerParts[] = {"Year", "Month", "Day", "Hour", "Minute", "Second"};

}  // namespace

class LaunchTest : public BootTest {};

TEST_F(LaunchTest, LaunchCountTable) {
    struct Case {
        std::optional<int> stored;
        int expected;
        bool timers;
    };
    const Case cases[] = {{std::nullopt, 1, true}, {0, 1, true},        {1, 2, false},
                          {999, 1000, false},      {1000, 1000, false}, {5000, 1000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : std::string("missing"));
        World::Reset();
        Settings::DeleteAll();
        LoadDataGame::ForgetLoadForTests();
        if (c.stored) Settings::SetInt("SaveTotalUseGame", *c.stored);
        memoryStore->ClearLog();
        BuildLoadDataGame();
        EXPECT_EQ(Modules::totalUseGame, c.expected);
        EXPECT_EQ(Settings::GetInt("SaveTotalUseGame", -1), c.expected);
        for (const char* prefix : {"GetSkis", "GetKey"})
            for (const char* part : kTimerParts)
                EXPECT_EQ(Settings::HasKey(std::string(prefix) + part), c.timers) << prefix << part;
        if (c.timers) {
            EXPECT_EQ(Settings::GetInt("GetKeyYear", 0), 2024);
            EXPECT_EQ(Settings::GetInt("GetSkisSecond", 0), 15);
        }
        // The count is made lasting at once.
        bool flushed = false;
        for (const auto& w : memoryStore->log()) flushed |= w.kind == SettingsWrite::Kind::Flush;
        EXPECT_TRUE(flushed);
    }
}

TEST_F(LaunchTest, CreationPublishesAvatarAndStartsTime) {
    Time::SetTimeScale(0);
    World::Get().BeginBuild();
    auto* c = GameObject::Create("LoadDataGame")->AddComponent<LoadDataGame>();
    c->iconAvatarNull = std::make_shared<Sprite>();
    World::Get().EndBuild();
    EXPECT_EQ(Modules::iconAvatarNull, c->iconAvatarNull);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(LaunchTest, SavedStateIsLoadedOncePerProcess) {
    Settings::SetString("SaveBodyHero", "003");  // no tamper copy: reads as the default
    BuildLoadDataGame();
    EXPECT_TRUE(LoadDataGame::saveLoaded());
    EXPECT_EQ(Modules::codeHeroUse, "001");
    // A change made during play is not overwritten by a second build of the scene.
    Modules::codeHeroUse = "005";
    World::Reset();
    BuildLoadDataGame();
    EXPECT_EQ(Modules::codeHeroUse, "005");
    EXPECT_EQ(Modules::totalUseGame, 2);  // the launch count still counts each build
}

TEST_F(LaunchTest, PermissionsAtFirstStep) {
    struct Case {
        bool storageGranted, stateGranted;
        bool storageAnswer, stateAnswer;
        size_t requests;
        int flag;
    };
    const Case cases[] = {
        {true, true, true, true, 0, 1},     // nothing to ask
        {false, true, true, true, 1, 1},    // storage asked and granted
        {false, false, true, false, 1, 0},  // one granted, one denied
        {true, false, false, false, 1, 0},  // the one asked for is denied
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.storageGranted << c.stateGranted << c.storageAnswer << c.stateAnswer);
        World::Reset();
        Settings::DeleteAll();
        Permissions::Reset();
        Permissions::SetGranted(LoadDataGame::STORAGE_PERMISSION, c.storageGranted);
        Permissions::SetGranted(LoadDataGame::STATE_PERMISSION, c.stateGranted);
        Permissions::SetAnswer(LoadDataGame::STORAGE_PERMISSION, c.storageAnswer);
        Permissions::SetAnswer(LoadDataGame::STATE_PERMISSION, c.stateAnswer);
        LoadDataGame* game = BuildLoadDataGame();
        Run(1);  // first step: the request
        EXPECT_EQ(Permissions::requestCount(), c.requests);
        const int asked = (c.storageGranted ? 0 : 1) + (c.stateGranted ? 0 : 1);
        EXPECT_EQ(game->totalPermission, asked);
        if (asked > 0) {
            // Storage always comes first.
            EXPECT_EQ(game->listPermission.front(),
                      c.storageGranted ? LoadDataGame::STATE_PERMISSION : LoadDataGame::STORAGE_PERMISSION);
        }
        Run(1);  // the answers arrive through the frame's queue
        EXPECT_EQ(game->timePermission, asked);
        EXPECT_EQ(Settings::GetInt("SaveBootGame", 0), c.flag);
    }
}

TEST_F(LaunchTest, AnswersAfterTheSceneIsGoneOnlyStoreTheFlag) {
    for (bool granted : {true, false}) {
        SCOPED_TRACE(granted);
        World::Reset();
        Settings::DeleteAll();
        Permissions::Reset();
        Permissions::SetGranted(LoadDataGame::STATE_PERMISSION, false);
        Permissions::SetAnswer(LoadDataGame::STATE_PERMISSION, granted);
        BuildLoadDataGame();
        World::Get().FlushStarts();  // the request is made, its answer still queued
        ASSERT_EQ(Permissions::pendingCount(), 1u);
        World::Reset();  // the scene goes away before the answer
        Permissions::Pump();
        EXPECT_EQ(Settings::GetInt("SaveBootGame", 0), granted ? 1 : 0);
    }
}
