// Cost of saving one setting: a write and a flush on a real settings file, as the game does
// when the player changes one value. Run with repetitions; the median is the figure to watch.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/SqliteSettingsStore.h"

namespace {

void BM_SetStringAndFlush(benchmark::State& state) {
    char pattern[] = "/tmp/er-settings-bench-XXXXXX";
    const char* folder = ::mkdtemp(pattern);
    if (!folder) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::string error;
    auto store = engine::SqliteSettingsStore::Open(std::string(folder) + "/settings.sqlite3", &error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    // A save of realistic size, so the flush works on a file like the game's.
    for (int i = 0; i < 300; ++i)
        store->SetString("SaveKey" + std::to_string(i), "0123456789;" + std::to_string(i));
    store->Flush();

    long n = 0;
    for (auto _ : state) {
        store->SetString("SaveCoin", std::to_string(++n));
        benchmark::DoNotOptimize(store->Flush());
    }
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SetStringAndFlush)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
