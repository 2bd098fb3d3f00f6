// One frame of the whole run during play, headless: the game's own start (boot, loading, the
// main scene as the game builds it), a tap on the main page, and then frames of the run with
// the engine's services plugged in as the program plugs them (physics, UI input). Frames that
// are not in play (the intro, a crash and what follows it) are not timed: a run that ends is
// started again from a fresh main scene with the clock stopped.
// The services are those of the shipped program without a state dump.
// The timed frames go through PlayFrame and MenuFrame alone, so that an instruction count of
// them, which the other programs of a loaded machine do not disturb, can be taken by
//   valgrind --tool=callgrind --toggle-collect='*PlayFrame*' --toggle-collect='*MenuFrame*'
//     build/dev/bench/bench_run_frame_bench --benchmark_min_time=0.2
// (callgrind_annotate --inclusive=yes: each one's instructions over the `calls` it prints).
// Goal of BM_RunFrame: at most 0.06 ms a frame (0.17-0.25 ms before the phase lists)
// Goal of BM_MenuFrame: of_play at most 0.33 (an idle menu frame against a play frame)
// Goal of BM_RunFrameWithDrone: at most 0.3 ms a frame (a drone over the run all the time)
#include <benchmark/benchmark.h>


#include "BenchGame.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "run/scenes/CallFlyCam.h"
#include "state/LoadController.h"
#include "state/Modules.h"

namespace {

using namespace engine;

using bench::CpuSeconds;
using bench::Frame;

// One timed frame of each kind, kept apart for the instruction counts (see above); each
// counts its calls, which also keeps the compiler from folding the two into one.
int64_t playFrames = 0, menuFrames = 0;
[[gnu::noinline]] void PlayFrame() {
    Frame();
    ++playFrames;
}
[[gnu::noinline]] void MenuFrame() {
    Frame();
    ++menuFrames;
}

bool Playing() {
    return Modules::statusGame == StatusGame::play;
}

// From an empty world of a returning player to the first frame of the main scene.
bool StartGame() {
    bench::StartReturningPlayer();
    for (int i = 0; i < 60 * 60 && World::Get().activeScene() != LoadController::kSceneMainGame; ++i) Frame();
    return World::Get().activeScene() == LoadController::kSceneMainGame;
}

// Taps the main page's play button until the run is in play (through the camera's way in and
// the intro), on the main scene as it stands.
bool StartRun() {
    for (int i = 0; i < 60 * 30 && !Playing(); ++i) {
        UiSystem::PressButtonCalling("ClickPlayGame");
        Frame();
    }
    return Playing();
}

// A fresh main scene, as after a run that has ended.
bool Restart() {
    World::Get().LoadSceneNow(LoadController::kSceneMainGame);
    Frame();
    return StartRun();
}

// The mean play frame of BM_RunFrame, which BM_MenuFrame (run after it) compares with.
double playFrameSeconds = 0;

void SetUpProgram() {
    bench::SetUpHeadlessProgram();
}

// Frames of play, each after `beforeFrame` (untimed); a run that ends is started again with the
// clock stopped. The mean processor time of a play frame, or 0 when none was played.
double PlayFrames(benchmark::State& state, void (*beforeFrame)()) {
    SetUpProgram();
    if (!StartGame() || !StartRun()) {
        state.SkipWithError("the run did not start");
        return 0;
    }
    int64_t restarts = 0, frames = 0;
    double played = 0;
    for (auto _ : state) {
        if (!Playing()) {
            state.PauseTiming();
            ++restarts;
            bool ok = Restart();
            state.ResumeTiming();
            if (!ok) {
                state.SkipWithError("the run did not start again");
                break;
            }
        }
        if (beforeFrame) beforeFrame();
        const double start = CpuSeconds();
        PlayFrame();
        played += CpuSeconds() - start;
        ++frames;
    }
    state.counters["restarts"] = static_cast<double>(restarts);
    state.counters["calls"] = static_cast<double>(playFrames);  // of PlayFrame, every round
    World::Reset();
    return frames > 0 ? played / static_cast<double>(frames) : 0;
}

void BM_RunFrame(benchmark::State& state) {
    playFrameSeconds = PlayFrames(state, nullptr);
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A drone over the run: called in whenever none is in the air (it hovers, changes lanes, drops
// traps and makes its slow passes).
void KeepADroneFlying() {
    for (const auto& drone : Modules::listFlyCam)
        if (drone && drone->activeSelf()) return;
    GameObject* camera = GameObject::Find("ContainGameMain/CamContent/MainCamera");
    if (auto* calls = camera ? camera->GetComponent<CallFlyCam>() : nullptr) calls->CallFlyNow();
}

void BM_RunFrameWithDrone(benchmark::State& state) {
    // This thread's processor time a frame, which a loaded machine does not inflate.
    state.counters["cpu_us"] = PlayFrames(state, KeepADroneFlying) * 1e6;
}
BENCHMARK(BM_RunFrameWithDrone)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// One frame of the main page with nobody touching it.
void BM_MenuFrame(benchmark::State& state) {
    SetUpProgram();
    if (!StartGame()) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (int i = 0; i < 120; ++i) Frame();
    int64_t frames = 0;
    const double start = CpuSeconds();
    for (auto _ : state) {
        MenuFrame();
        ++frames;
    }
    const double menu = (CpuSeconds() - start) / static_cast<double>(std::max<int64_t>(frames, 1));
    if (playFrameSeconds > 0) state.counters["of_play"] = menu / playFrameSeconds;
    state.counters["calls"] = static_cast<double>(menuFrames);  // of MenuFrame, every round
    World::Reset();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
