// Start-up cost: from an empty world to the first frame of the main scene, headless, with the
// built-in terrain pieces. Headless frames run as fast as they are computed, so the waits the
// start-up itself schedules (the 2 s splash, the 3 s privacy wait, the 1 s before the pool and
// the 0.2 s close) cost only the frames that pass through them, not their length; the counter
// "frames" says how many frames that was. Goal: under 0.5 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/boot/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "state/LoadController.h"
#include "state/LoadDataGame.h"
#include "state/Modules.h"

namespace {

using namespace engine;

void FreshProcess(bool firstStart) {
    World::Reset();
    Settings::Install(std::make_unique<MemorySettingsStore>());
    Modules::RestoreDefaults();
    LoadDataGame::ForgetLoadForTests();
    Permissions::Reset();
    if (!firstStart) {
        // An earlier start granted the permissions and answered the privacy popup.
        Settings::SetInt("SaveBootGame", 1);
        Settings::SetInt("PrivacyConsent", 1);
        Settings::SetInt("SaveTotalUseGame", 1);
    }
}

// Steps frames until the main scene's first frame; presses the first start's two buttons as
// soon as they show.
int64_t RunToMainScene() {
    Scenes::RegisterAll();
    World::Get().LoadSceneNow(Scenes::kFirstScene);
    int64_t frames = 0;
    const int64_t limit = 60 * 60;
    while (World::Get().activeScene() != LoadController::kSceneMainGame && frames < limit) {
        UiSystem::PressButtonCalling("NextButtonClick");
        UiSystem::PressButtonCalling("ButtonStartPlayingClicked");
        World::Get().Step(1.0 / 60.0);
        Audio::Update(1.0 / 60.0);
        ++frames;
    }
    World::Get().Step(1.0 / 60.0);  // the main scene's first frame
    return frames + 1;
}

void Startup(benchmark::State& state, bool firstStart) {
    Application::SetPlatform(RuntimePlatform::Headless);
    Application::SetDeviceUniqueIdentifier("0123456789abcdef0123");
    Audio::Init(Audio::Mode::Recorder);
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshProcess(firstStart);
        state.ResumeTiming();
        frames = RunToMainScene();
    }
    if (World::Get().activeScene() != LoadController::kSceneMainGame)
        state.SkipWithError("main scene not reached");
    state.counters["frames"] = static_cast<double>(frames);
    World::Reset();
}

void BM_StartupFirstStart(benchmark::State& state) {
    Startup(state, true);
}
void BM_StartupLaterStart(benchmark::State& state) {
    Startup(state, false);
}

}  // namespace

BENCHMARK(BM_StartupFirstStart)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_StartupLaterStart)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK_MAIN();
