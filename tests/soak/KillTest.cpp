// The program killed (SIGKILL) at random moments while it starts, shows the menu and plays:
// each time the settings file passes SQLite's integrity check, every protected value passes
// its tamper check, and the next start reaches the main scene holding exactly what the file
// holds. ER_KILL_COUNT and ER_SOAK_SEED_BASE set how many kills and where they fall.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "soak/SoakSupport.h"
#include "state/Modules.h"
#include "state/StoredText.h"
#include "support/Scenario.h"

namespace {

int IntOf(const std::map<std::string, std::string>& values, const std::string& key, int fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    return StoredText::ParseInt(it->second).value_or(fallback);
}

TEST(KillTest, AKilledGameLeavesAWholeStoreThatTheNextStartReadsInFull) {
    const int64_t kills = soak::EnvInt("ER_KILL_COUNT", 5);
    const int64_t base = soak::EnvInt("ER_SOAK_SEED_BASE", 1);
    std::mt19937_64 rng(static_cast<uint64_t>(base) * 7919);
    const std::vector<std::string> ops = {"ClickPlayGame", "UseHoverboard", "ButtonPauseGameClick"};
    std::printf("%5s %9s %8s %6s %-10s %s\n", "kill", "after_ms", "keys", "coins", "next", "store");
    for (int64_t k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        scenario::Folder folder;
        scenario::ReturningPlayer(folder);
        soak::SeedProgress(folder);
        // Play from the main page on; the kill falls anywhere from the boot to well into play.
        const std::string script = soak::RandomScript(rng(), scenario::kMenuReady, 600, ops);
        const auto scriptFile = folder.path() / "script.txt";
        {
            std::FILE* f = std::fopen(scriptFile.c_str(), "w");
            ASSERT_TRUE(f);
            std::fputs(script.c_str(), f);
            std::fclose(f);
        }
        const int afterMs = std::uniform_int_distribution<int>(200, 9000)(rng);
        pid_t pid = soak::Start({"--headless", "--lang", "en", "--data-dir", folder.data().string(),
                                 "--frames", "1000000", "--script", scriptFile.string()},
                                folder.path() / "stderr.txt");
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A random tap may also have quit the game as a player would, before the kill.
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "the program failed before the kill: status " << status;

        const auto store = soak::CheckStore(folder.data());
        for (const auto& p : store.problems) ADD_FAILURE() << p;
        const int coins = IntOf(store.values, "SaveCoin", -1), keys = IntOf(store.values, "SaveKey", -1);
        EXPECT_GE(coins, 0) << "the coins are gone";
        EXPECT_GE(keys, 0) << "the keys are gone";

        const auto next =
            scenario::Play(folder, "# nothing\n", static_cast<int>((scenario::kMenuReady + 1) * 60));
        EXPECT_EQ(next.exitCode, 0) << next.errors;
        ASSERT_FALSE(next.dump.is_discarded());
        EXPECT_EQ(next.dump["scene"], "MainGame");
        EXPECT_EQ(next.dump["totals"]["coin"], coins);
        EXPECT_EQ(next.dump["totals"]["key"], keys);
        EXPECT_EQ(next.dump["levels"]["magnet"], IntOf(store.values, "SaveLevelMagnet", -1));
        EXPECT_EQ(next.dump["gear"]["listHeroUnlock"],
                  nlohmann::json(StoredText::SplitList(
                      store.values.count("SaveHeroUnlock") ? store.values.at("SaveHeroUnlock") : "")));
        std::printf("%5lld %9d %8d %6d %-10s %s\n", static_cast<long long>(k), afterMs, keys, coins,
                    next.dump.value("scene", std::string("?")).c_str(),
                    store.problems.empty() ? "whole" : "FAULT");
    }
}

}  // namespace
