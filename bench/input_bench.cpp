// Many fingers at one moment: a script whose taps all fall on the same frame goes down in one
// frame and up in the next, through the script player, the input state and the UI's pointer
// routing (on an empty world). The goal is linear cost: the time per tap at 320,000 taps
// stays within a small factor of the time per tap at 20,000.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

void BM_SameMomentTaps(benchmark::State& state) {
    const int taps = static_cast<int>(state.range(0));
    std::string text;
    text.reserve(static_cast<size_t>(taps) * 16);
    for (int i = 0; i < taps; ++i) text += "1 tap " + std::to_string(i % 480) + " 400\n";
    for (auto _ : state) {
        state.PauseTiming();
        InputScript script;
        std::string error;
        if (!script.Parse(text, &error)) state.SkipWithError(error.c_str());
        Input::Reset();
        UiSystem::Reset();
        state.ResumeTiming();
        for (double now : {1.0, 1.0 + 1.0 / 60}) {
            Input::BeginFrame();
            script.Play(now);
            UiSystem::Update();
        }
        benchmark::DoNotOptimize(Input::touchCount());
    }
    state.SetItemsProcessed(state.iterations() * taps);
}
BENCHMARK(BM_SameMomentTaps)->Arg(20000)->Arg(80000)->Arg(320000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
