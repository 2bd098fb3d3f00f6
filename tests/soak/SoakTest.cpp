// Random input for many frames over several seeds, from a first start and from a stored
// progress: the program (the sanitizer build in the test build) ends cleanly and leaves a whole
// settings file whose every value still reads. scripts/soak runs it long (ER_SOAK_FRAMES,
// ER_SOAK_SEEDS, ER_SOAK_SEED_BASE); scripts/test runs a short one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "soak/SoakSupport.h"
#include "state/Modules.h"
#include "support/Scenario.h"

namespace {

bool SanitizerReport(const std::string& errors) {
    for (const char* mark : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        if (errors.find(mark) != std::string::npos) return true;
    return false;
}

TEST(Soak, RandomInputLeavesTheGameRunningAndItsStoreWhole) {
    const int64_t frames = soak::EnvInt("ER_SOAK_FRAMES", 2400);
    const int64_t seeds = soak::EnvInt("ER_SOAK_SEEDS", 2);
    const int64_t base = soak::EnvInt("ER_SOAK_SEED_BASE", 1);
    // Presses name the operations of the first start and the run; each run's last screen adds
    // what its buttons call. Random taps reach the rest of what is on screen.
    std::set<std::string> operations = {"NextButtonClick", "ButtonStartPlayingClicked", "ClickPlayGame",
                                        "UseHoverboard", "ButtonPauseGameClick"};
    {
        // The main page's own buttons, as a returning player finds them.
        scenario::Folder menu;
        scenario::ReturningPlayer(menu);
        auto shown = scenario::Play(menu, "# nothing\n", static_cast<int>((scenario::kMenuReady + 1) * 60));
        if (!shown.dump.is_discarded()) {
            auto more = soak::OperationsOnScreen(shown.dump.dump());
            operations.insert(more.begin(), more.end());
        }
    }
    int64_t runs = 0, framesRun = 0;
    const auto started = std::chrono::steady_clock::now();
    std::printf("%6s %-9s %8s %8s %5s %-10s %-8s %s\n", "seed", "start", "frames", "seconds", "exit", "scene",
                "status", "store");
    for (int64_t seed = base; seed < base + seeds; ++seed) {
        for (bool returning : {false, true}) {
            SCOPED_TRACE("seed " + std::to_string(seed) +
                         (returning ? ", stored progress" : ", first start"));
            scenario::Folder folder;
            if (returning) {
                scenario::ReturningPlayer(folder);
                soak::SeedProgress(folder);
            }
            std::vector<std::string> ops(operations.begin(), operations.end());
            // A first start also answers the boot page and the privacy popup at their usual
            // moments, amid the random input, so that its runs reach the main scene.
            const uint64_t s = static_cast<uint64_t>(seed) * 8 + (returning ? 4 : 0);
            const double end = static_cast<double>(frames) / 60.0;
            const std::string script =
                returning
                    ? soak::RandomScript(s, 1.0, end, ops)
                    : soak::RandomScript(s, 1.0, 2.4, ops) + "2.5 press NextButtonClick\n" +
                          soak::RandomScript(s + 1, 2.6, 3.9, ops) + "4.0 press ButtonStartPlayingClicked\n" +
                          soak::RandomScript(s + 2, 4.1, end, ops);
            const auto t0 = std::chrono::steady_clock::now();
            const auto r =
                scenario::Play(folder, script, static_cast<int>(frames), {"--seed", std::to_string(seed)});
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            ++runs;
            // A random tap may quit the game as a player would: the run then ends early.
            const int64_t played = r.dump.is_discarded() ? 0 : r.dump.value("frames", int64_t{0});
            framesRun += played;
            EXPECT_EQ(r.exitCode, 0) << r.errors.substr(r.errors.size() > 4000 ? r.errors.size() - 4000 : 0);
            EXPECT_FALSE(SanitizerReport(r.errors)) << r.errors;
            ASSERT_FALSE(r.dump.is_discarded()) << "no state dump";
            EXPECT_GT(played, 0);
            auto more = soak::OperationsOnScreen(r.dump.dump());
            operations.insert(more.begin(), more.end());
            const auto store = soak::CheckStore(folder.data());
            for (const auto& p : store.problems) ADD_FAILURE() << p;
            std::printf("%6lld %-9s %8lld %8.1f %5d %-10s %-8s %s\n", static_cast<long long>(seed),
                        returning ? "progress" : "first", static_cast<long long>(played), seconds, r.exitCode,
                        r.dump.value("scene", std::string("?")).c_str(),
                        r.dump.value("statusGameName", std::string("?")).c_str(),
                        store.problems.empty() ? "whole" : "FAULT");
            if (HasFailure()) {
                // The seed and the script reproduce the run.
                std::printf("script of the failing run:\n%s\n", script.c_str());
            }
        }
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soak: %lld runs, %lld frames, %.1f s, %zu operations pressed\n",
                static_cast<long long>(runs), static_cast<long long>(framesRun), total, operations.size());
}

}  // namespace
