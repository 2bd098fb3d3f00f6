// One frame of the run in each of its special scenes, headless, on the shipped game as the
// program starts it: on the bonus road (after the ramp's ride up), in the temple (entered as a
// drone's ride leaves the hero there) and during a balloon ride. Only frames inside the scene are
// timed; the way into it, and a fresh run after one that ends, run with the clock stopped.
// Goal: under 0.3 ms a frame, as for the normal run.
#include <benchmark/benchmark.h>

#include <functional>

#include "BenchGame.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "run/hero/HeroController.h"
#include "run/items/HeroPickups.h"
#include "run/items/ItemInformation.h"
#include "run/scenes/BalloonRide.h"
#include "run/scenes/TempleRun.h"
#include "state/LoadController.h"
#include "state/Modules.h"

namespace {

using namespace engine;

using bench::CpuSeconds;
using bench::Frame;

bool Playing() {
    return Modules::statusGame == StatusGame::play;
}

HeroController* Hero() {
    GameObject* go = Modules::mainCharacter.get();
    return go ? go->GetComponent<HeroController>() : nullptr;
}

bool StartRun() {
    for (int i = 0; i < 60 * 30 && !Playing(); ++i) {
        UiSystem::PressButtonCalling("ClickPlayGame");
        Frame();
    }
    for (int i = 0; i < 30 && Playing(); ++i) Frame();
    return Playing() && Hero();
}

bool StartGame() {
    bench::SetUpHeadlessProgram();
    bench::StartReturningPlayer();
    for (int i = 0; i < 60 * 60 && World::Get().activeScene() != LoadController::kSceneMainGame; ++i) Frame();
    return World::Get().activeScene() == LoadController::kSceneMainGame && StartRun();
}

// A run in play, from a fresh main scene when the last one has ended.
bool InPlay() {
    if (Playing() && Hero()) return true;
    if (Modules::statusGame != StatusGame::over && Modules::statusGame != StatusGame::menu) return false;
    World::Get().LoadSceneNow(LoadController::kSceneMainGame);
    Frame();
    return StartRun();
}

// Times the frames for which `inScene` holds; `enter` puts a run in play into the scene and
// returns whether it could.
void TimeScene(benchmark::State& state, const std::function<bool()>& enter,
               const std::function<bool()>& inScene) {
    if (!StartGame()) {
        state.SkipWithError("the run did not start");
        return;
    }
    int64_t entries = 0, frames = 0;
    double played = 0;
    for (auto _ : state) {
        if (!inScene()) {
            state.PauseTiming();
            bool ok = false;
            for (int i = 0; i < 60 * 60 && !ok; ++i) {
                if (InPlay() && enter()) {
                    // The way in (the ride up, the backdrop) until the scene itself runs.
                    for (int j = 0; j < 60 * 20 && !inScene(); ++j) Frame();
                    ok = inScene();
                } else {
                    Frame();
                }
            }
            ++entries;
            state.ResumeTiming();
            if (!ok) {
                state.SkipWithError("the scene was not reached");
                break;
            }
        }
        const double start = CpuSeconds();
        Frame();
        played += CpuSeconds() - start;
        ++frames;
    }
    state.counters["entries"] = static_cast<double>(entries);
    if (frames > 0) state.counters["cpu_ms"] = played / static_cast<double>(frames) * 1000;
    World::Reset();
}

void BM_BonusRoadFrame(benchmark::State& state) {
    TimeScene(
        state,
        [] {
            auto* pickups = Modules::mainCharacter->GetComponent<HeroPickups>();
            if (!pickups) return false;
            pickups->RunFunctionItem(TypeItems::roadBonus, 0, false);
            return Modules::useBonus;
        },
        [] { return Modules::useBonus && Playing(); });
}
BENCHMARK(BM_BonusRoadFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_TempleFrame(benchmark::State& state) {
    TimeScene(
        state,
        [] {
            // What a drone's ride sets on the pick-up and does at the top of its climb.
            Modules::useTemple = true;
            Modules::runAffterDownBonus = false;
            TempleRun::StartTempleScene(*Hero());
            return true;
        },
        [] { return Modules::useTemple && Playing(); });
}
BENCHMARK(BM_TempleFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_BalloonFrame(benchmark::State& state) {
    TimeScene(
        state,
        [] {
            auto* ride = Modules::mainCharacter->GetComponent<BalloonRide>();
            if (!ride) return false;
            GameObject* balloon = GameObject::Create("balloon");
            balloon->AddComponent<ItemInformation>()->typeItem = TypeItems::balloon;
            ride->TakeBalloon(balloon);
            return Modules::statusGame == StatusGame::flyScene;
        },
        [] { return Modules::statusGame == StatusGame::flyScene; });
}
BENCHMARK(BM_BalloonFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
