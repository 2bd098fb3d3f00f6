// Resident memory of the headless game over an hour of simulated play, played as the window's
// bench/memory_over_time plays it (a tap on the main page every 3 s starts a run whenever the
// menu shows; in a run, a move every 0.7 s) through the input script, with the audio recorder
// logging as the headless program's does. Reads the process's resident size at the 5th and the
// 60th simulated minute.
// Goal of BM_HeadlessMemoryHour: growth_mb within 2 (resident size flat from minute 5 to 60)
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "BenchGame.h"
#include "app/EngineSetup.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/time/Time.h"
#include "state/Modules.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

void Frame() {
    Input::BeginFrame();
    World::Get().Step(kFrame);
    Audio::Update(kFrame);
}

std::string Session(double seconds) {
    std::ostringstream out;
    std::mt19937 random(7);
    const char* moves[] = {"swipe left", "swipe right", "swipe up", "swipe down"};
    for (int tenth = 90; tenth < seconds * 10 - 10; tenth += 7) {
        if (tenth % 30 < 7)
            out << tenth / 10.0 << " tap 240 400\n";
        else
            out << tenth / 10.0 << " " << moves[random() % 4] << "\n";
    }
    return out.str();
}

void BM_HeadlessMemoryHour(benchmark::State& state) {
    bench::SetUpHeadlessProgram();
    for (auto _ : state) {
        InputScript script;
        std::string error;
        if (!script.Parse(Session(3600), &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        SetFrameInputFeed([&script] { script.Play(Time::realtimeAsDouble() - Time::unscaledDeltaTime()); });
        bench::StartReturningPlayer();
        const int64_t minute = 60 * 60;
        double at5 = 0;
        for (int64_t f = 1; f <= 60 * minute; ++f) {
            Frame();
            if (f == 5 * minute) at5 = ResidentMb();
        }
        const double at60 = ResidentMb();
        SetFrameInputFeed(nullptr);
        state.counters["rss5_mb"] = at5;
        state.counters["rss60_mb"] = at60;
        state.counters["growth_mb"] = at60 - at5;
    }
    World::Reset();
}
BENCHMARK(BM_HeadlessMemoryHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
