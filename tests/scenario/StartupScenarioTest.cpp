// The built program, headless: a first start with an empty data folder goes through the boot
// page's Next and the privacy popup into the main scene and stores exactly the first start's
// keys; a second start counts two launches, asks nothing and gets there without a script.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/SqliteSettingsStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

int RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = ER_PROGRAM_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in, nullptr, false);
}

std::set<std::string> StoredKeys(const fs::path& dir, int* launches) {
    std::string error;
    auto store =
        engine::SqliteSettingsStore::Open((dir / engine::SqliteSettingsStore::kFileName).string(), &error);
    if (!store) {
        ADD_FAILURE() << error;
        return {};
    }
    if (launches) *launches = store->GetInt("SaveTotalUseGame", 0);
    auto keys = store->Keys();
    return {keys.begin(), keys.end()};
}

class StartupScenarioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("er-boot-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

}  // namespace

TEST_F(StartupScenarioTest, FirstAndSecondStartReachTheMainScene) {
    const fs::path script = dir / "first.txt";
    std::ofstream(script) << "# the boot page's Next, then the privacy popup's answer\n"
                             "2.5 press NextButtonClick\n"
                             "4.0 press ButtonStartPlayingClicked\n";
    const std::vector<std::string> common{"--headless", "--lang", "en", "--data-dir", (dir / "data").string(),
                                          "--frames",   "720"};
    auto first = common;
    first.insert(first.end(), {"--script", script.string(), "--dump-state", (dir / "first.json").string()});
    ASSERT_EQ(RunProgram(first), 0);
    nlohmann::json dump = ReadJson(dir / "first.json");
    ASSERT_FALSE(dump.is_discarded());
    EXPECT_EQ(dump["scene"], "MainGame");

    int launches = 0;
    const std::set<std::string> expected{
        // the launch count and the first launch's free-key and free-hoverboard timers
        "SaveTotalUseGame", "GetKeyYear", "GetKeyMonth", "GetKeyDay", "GetKeyHour", "GetKeyMinute",
        "GetKeySecond", "GetSkisYear", "GetSkisMonth", "GetSkisDay", "GetSkisHour", "GetSkisMinute",
        "GetSkisSecond",
        // both permissions granted; the privacy popup shown and answered
        "SaveBootGame", "PrivacyConsent", "ConsentPrivacy",
        // the load of the saved state: the build's code, the day rollover and the hero group
        "SaveVersionCode", "SaveOldDay", "SaveOldDaymh", "SaveGroupId", "SaveGroupIdmh",
        // the services controller's free-unlock counters, made with 0
        "AllStuffUnlocked", "UnlockCounter", "Unlocker",
        // the notification scheduler's status, made on and then scheduled
        "NotificationsStatus",
        // the player's country, from the device's language, for the boards
        "CodeCountry", "CodeCountrymh"};
    EXPECT_EQ(StoredKeys(dir / "data", &launches), expected);
    EXPECT_EQ(launches, 1);

    // The second start: 2 s splash, 3 s wait, 1 s to the pool, the build and 0.2 s: well
    // within 12 s of frames, with no script to answer anything.
    auto second = common;
    second.insert(second.end(), {"--dump-state", (dir / "second.json").string()});
    ASSERT_EQ(RunProgram(second), 0);
    dump = ReadJson(dir / "second.json");
    ASSERT_FALSE(dump.is_discarded());
    EXPECT_EQ(dump["scene"], "MainGame");
    EXPECT_EQ(StoredKeys(dir / "data", &launches), expected);
    EXPECT_EQ(launches, 2);
}

TEST_F(StartupScenarioTest, FirstStartWaitsForThePrivacyAnswer) {
    const fs::path script = dir / "next.txt";
    std::ofstream(script) << "2.5 press NextButtonClick\n";
    ASSERT_EQ(RunProgram({"--headless", "--data-dir", (dir / "data").string(), "--frames", "900", "--script",
                          script.string(), "--dump-state", (dir / "dump.json").string()}),
              0);
    nlohmann::json dump = ReadJson(dir / "dump.json");
    EXPECT_EQ(dump["scene"], "LoadData");
    std::set<std::string> keys = StoredKeys(dir / "data", nullptr);
    EXPECT_EQ(keys.count("PrivacyConsent"), 1u);  // asked, and not asked again
    EXPECT_EQ(keys.count("ConsentPrivacy"), 0u);
}

TEST_F(StartupScenarioTest, TapsOnTheButtonsWorkAsPresses) {
    // Next sits 210 units below the centre, the popup's start button 125 below it.
    const fs::path script = dir / "taps.txt";
    std::ofstream(script) << "2.5 tap 240 610\n4.5 tap 240 525\n";
    ASSERT_EQ(RunProgram({"--headless", "--data-dir", (dir / "data").string(), "--frames", "720", "--script",
                          script.string(), "--dump-state", (dir / "dump.json").string()}),
              0);
    EXPECT_EQ(ReadJson(dir / "dump.json")["scene"], "MainGame");
}
