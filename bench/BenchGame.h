// The shipped game started in a benchmark as the headless program starts it, for a returning
// player past the first-run guide (settings in memory, the default seed).
#pragma once

#include <ctime>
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
#include "state/LoadDataGame.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

namespace bench {

inline constexpr const char* kDeviceId = "0123456789abcdef0123";
inline constexpr double kFrame = 1.0 / 60.0;

// This thread's processor time, which the other programs of a loaded machine do not disturb.
inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One frame of the program: the world's step and the sound's.
inline void Frame() {
    engine::World::Get().Step(kFrame);
    engine::Audio::Update(kFrame);
}

// The services of the headless program without a state dump. Once per process.
inline void SetUpHeadlessProgram() {
    using namespace engine;
    Application::SetPlatform(RuntimePlatform::Headless);
    Application::SetDeviceUniqueIdentifier(kDeviceId);
    Audio::Init(Audio::Mode::Recorder);
    Animator::applyPoses = false;  // as the headless program: poses only change what is drawn
    InstallEngineServices(false);
}

// An empty world of a returning player with the first scene loaded.
inline void StartReturningPlayer() {
    using namespace engine;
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
}

}  // namespace bench
