// One frame of the whole run during play, headless: the game's own start (boot, loading, the
// main scene as the game builds it), a tap on the main page, and then frames of the run with
// the engine's services plugged in as the program plugs them (physics, UI input). Frames that
// are not in play (the intro, a crash and what follows it) are not timed: a run that ends is
// started again from a fresh main scene with the clock stopped. Goal: under 0.3 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/EngineSetup.h"
#include "content/boot/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UiSystem.h"
#include "state/LoadController.h"
#include "state/LoadDataGame.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kDeviceId = "0123456789abcdef0123";

void Frame() {
    World::Get().Step(kFrame);
    Audio::Update(kFrame);
}

bool Playing() {
    return Modules::statusGame == StatusGame::play;
}

// From an empty world of a returning player to the first frame of the main scene.
bool StartGame() {
    World::Reset();
    Settings::Install(std::make_unique<MemorySettingsStore>());
    Modules::RestoreDefaults();
    LoadDataGame::ForgetLoadForTests();
    Permissions::Reset();
    Settings::SetInt("SaveBootGame", 1);
    Settings::SetInt("PrivacyConsent", 1);
    Settings::SetInt("SaveTotalUseGame", 1);
    // Past the guide run, as a returning player: the runs are the game's own.
    SaveLoadData::UseDeviceKey(kDeviceId);
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    Random::InitState(Random::kDefaultSeed);
    Scenes::RegisterAll();
    World::Get().LoadSceneNow(Scenes::kFirstScene);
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

void BM_RunFrame(benchmark::State& state) {
    Application::SetPlatform(RuntimePlatform::Headless);
    Application::SetDeviceUniqueIdentifier(kDeviceId);
    Audio::Init(Audio::Mode::Recorder);
    Animator::applyPoses = false;  // as the headless program: poses only change what is drawn
    InstallEngineServices();
    if (!StartGame() || !StartRun()) {
        state.SkipWithError("the run did not start");
        return;
    }
    int64_t restarts = 0;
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
        Frame();
    }
    state.counters["restarts"] = static_cast<double>(restarts);
    World::Reset();
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
