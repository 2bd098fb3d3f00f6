/*
 * Runs one session and returns the exit code: 2 for a bad command line or script, 1 for other
 * failures, otherwise 0. Setup steps lean on earlier ones: the data folder holds the settings
 * store, the store helps recover the device identifier, and both are ready before the first scene
 * loads. Each pass of the loop then polls events, pumps network replies, steps the world and
 * updates the audio. On the way out the settings are saved and the requested screenshot and dump
 * written before the backend closes.
 */
#include "app/Program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/EngineSetup.h"
#include "content/boot/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StateDump.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/RewardedVideos.h"
#include "engine/platform/SaveOnPause.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "engine/render/Backend.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/null/NullBackend.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "state/Modules.h"

using namespace engine;

namespace {

int Fail(const std::string& message, int code = 1) {
    std::fprintf(stderr, "endless-runner: %s\n", message.c_str());
    return code;
}

// The count is captured by reference, so a dump shows its value at the time of writing; the
// variable must still exist whenever a dump is written.
void RegisterEngineDump(const int64_t& framesRun) {
    StateDump::Register("engine", [&framesRun](nlohmann::json& j) {
        j["scene"] = World::Get().activeScene();
        j["frames"] = framesRun;
        j["timeScale"] = Time::timeScale();
        j["objects"] = World::Get().objectCount();
        j["time"] = Time::timeAsDouble();
        j["input"]["fingersDown"] = Input::touchCount();
    });
}

// A save that failed during the session (a lock held by another process, a full disk) is tried
// again here, for a bounded time, so that nothing since the last good save is lost unsaid.
constexpr double kExitSaveSeconds = 5;

// Tries at least once, then about every 200 ms until the time is up. The clock is checked after a
// failed attempt, so the last one may end a little past the limit.
bool SaveAtExit(std::string* error) {
    using Clock = std::chrono::steady_clock;
    auto end = Clock::now() + std::chrono::duration<double>(kExitSaveSeconds);
    for (;;) {
        if (Settings::Save()) return true;
        if (Clock::now() >= end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    *error = Settings::Store().flushError();
    return false;
}

// A variable set to an empty string counts as unset.
bool HasEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

int RunProgram(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = ParseCommandLine(args, &error);
    if (!parsed) {
        std::fprintf(stderr, "endless-runner: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    const CommandLine& cl = *parsed;
    if (cl.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }

    Application::SetPlatform(cl.headless ? RuntimePlatform::Headless : RuntimePlatform::Desktop);

    std::string folder = DataFolder::Open(cl.dataDir, &error);
    if (folder.empty()) return Fail("cannot use the data folder: " + error);
    Application::SetDataPath(folder);

    // SDL_VIDEODRIVER counts as a display because it can name a driver that needs neither X nor
    // Wayland. A run with both a screenshot file and a frame limit also goes on to open the
    // window; a screenshot with frames at -1 stops here.
    if (!cl.headless && !HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY") && !HasEnv("SDL_VIDEODRIVER") &&
        (cl.screenshot.empty() || cl.frames < 0))
        return Fail(
            "there is no display (neither X nor Wayland) to open the window on; "
            "run with --headless to play without one");

    // The settings open first: they keep the device identifier their protected values were
    // written with, which brings back a lost or damaged `device-id` file.
    auto store = SqliteSettingsStore::Open(folder + "/" + SqliteSettingsStore::kFileName, &error);
    if (!store) return Fail("cannot open the settings: " + error);

    std::string warning;
    std::string deviceId =
        DataFolder::LoadOrCreateDeviceId(folder, cl.deviceId, &error, &warning, store->boundDeviceId());
    if (!warning.empty()) std::fprintf(stderr, "endless-runner: %s\n", warning.c_str());
    if (deviceId.empty()) return Fail("cannot keep the device identifier: " + error);
    // An id from the command line is for this run only; the store keeps its own.
    if (cl.deviceId.empty() && store->boundDeviceId().empty()) store->BindDeviceId(deviceId);
    Application::SetDeviceUniqueIdentifier(deviceId);
    Application::SetSystemLanguage(SystemLanguageFromEnvironment(cl.lang));
    // The store is moved away here; from now on it is reached through Settings.
    Settings::Install(std::move(store));

    InputScript script;
    if (!cl.script.empty() && !script.Load(cl.script, &error)) return Fail(error, 2);

    // A given seed wins even when it is 0, which is why seedGiven exists beside it. Otherwise
    // headless runs repeat with the fixed default and window runs draw a new seed.
    uint64_t seed = cl.seedGiven ? cl.seed : (cl.headless ? Random::kDefaultSeed : std::random_device{}());
    Random::InitState(seed);

    Audio::Init(cl.headless ? Audio::Mode::Recorder : Audio::Mode::OpenAL);
    Screen::SetSize(cl.windowWidth, cl.windowHeight);
    // A value that does not parse leaves the ads mode as it was.
    if (RewardedVideos::Mode ads; RewardedVideos::ParseMode(cl.ads, &ads)) RewardedVideos::SetMode(ads);
    // Headless, the date and time follow the simulated frames from the wall time at start.
    // So does a window given a frame time (a recording that plays the same at any drawing speed).
    const bool fixedSteps = cl.headless || cl.frameTimeGiven;
    if (fixedSteps) Clock::UseSimulatedTime();

    // Bone poses only change what is drawn, so headless runs skip them.
    Animator::applyPoses = !cl.headless;
    std::unique_ptr<RenderBackend> backend;
    if (cl.headless)
        backend = std::make_unique<NullBackend>();
    else
        backend = std::make_unique<GlBackend>();
    if (!backend->Open(cl.windowWidth, cl.windowHeight, "Endless Runner", &error))
        return Fail("cannot open the window: " + error);
    RenderBackend* drawn = backend.get();
    // Static because the render hook is added once per process: a second call of RunProgram only
    // points `current` at its own backend and restarts the count.
    static bool renderHookInstalled = false;
    static RenderBackend* current = nullptr;
    static int drawEvery = 1, untilDrawn = 0;
    current = drawn;
    drawEvery = cl.drawEvery;
    untilDrawn = 0;
    if (!renderHookInstalled) {
        World::Get().AddRenderHook([] {
            // With drawEvery at 3 the counter is 0 on the first call, which draws and sets it to
            // 2; the next two calls find 2 and 1 and skip, and the fourth draws again. With 1 it
            // is set back to 0 each time, so no frame is skipped.
            if (!current || untilDrawn-- > 0) return;
            untilDrawn = drawEvery - 1;
            current->RenderFrame();
        });
        renderHookInstalled = true;
    }

    int64_t framesRun = 0;
    RegisterEngineDump(framesRun);

    if (!cl.server.empty()) Modules::SetServerPageLink(cl.server);
    // A dump in the middle of the script needs the per-frame watch as much as one at exit, so the
    // actions are scanned before the services are installed.
    bool dumpsDuringTheScript = false;
    for (const InputScript::Action& a : script.actions())
        dumpsDuringTheScript = dumpsDuringTheScript || a.kind == InputScript::Action::Kind::Dump;
    InstallEngineServices(!cl.dumpState.empty() || dumpsDuringTheScript);
    // The script's times are those at the start of each frame.
    InputScript::SetScreenshotHandler(
        [drawn](const std::string& file, std::string* why) { return drawn->Screenshot(file, why); });
    InputScript::SetDumpHandler(
        [](const std::string& file, std::string* why) { return StateDump::WriteFile(file, why); });
    // Takes this frame's delta off the clock: at a real time of 2.0 s with a delta of 0.5 s, the
    // script is played up to 1.5 s.
    SetFrameInputFeed([&script] { script.Play(Time::realtimeAsDouble() - Time::unscaledDeltaTime()); });
    Scenes::RegisterAll();
    World::Get().LoadSceneNow(Scenes::kFirstScene);
    {
        // Made once, and marked to survive scene loads so that the component is still there after
        // a scene change.
        GameObject* saver = World::Get().CreateObject("SaveOnPause");
        saver->AddComponent<SaveOnPause>();
        World::Get().DontDestroyOnLoad(saver);
    }

    using Clock = std::chrono::steady_clock;
    // Read just before the loop, so the time spent loading is not counted in the first frame's
    // delta.
    auto last = Clock::now();
    // A negative count sets no limit. Zero plays no frame but still goes through the save and the
    // shutdown below.
    while (cl.frames < 0 || framesRun < cl.frames) {
        double dt = cl.frameTime;
        // With fixed steps a frame advances by frameTime however long it really took: 60 frames at
        // the default make one simulated second.
        if (!fixedSteps) {
            auto now = Clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        Input::BeginFrame();
        // Leaving here skips the step, so the frame is not counted; a quit request is looked at
        // after the step, when its frame already is.
        if (!backend->PollEvents()) break;
        Http::Pump();
        World::Get().Step(dt);
        Audio::Update(dt);
        ++framesRun;
        if (Application::quitRequested()) break;
    }

    // The feed and the screenshot handler refer to `script` and the backend, which end with this
    // function, so they are cleared before it returns.
    SetFrameInputFeed(nullptr);
    InputScript::SetScreenshotHandler(nullptr);
    InputScript::SetDumpHandler(nullptr);
    // From here a failure sets the code without returning, so the remaining steps still run.
    int code = 0;
    // Also when the player closed the window: every way out of the loop comes here.
    if (!SaveAtExit(&error))
        code = Fail("could not save the settings, so the progress of this session is lost: " + error);
    if (!cl.screenshot.empty() && !backend->Screenshot(cl.screenshot, &error)) code = Fail(error);
    if (!cl.dumpState.empty() && !StateDump::WriteFile(cl.dumpState, &error)) code = Fail(error);
    // The hook stays installed after the backend is gone; a null pointer makes it do nothing.
    current = nullptr;
    backend->Close();
    Http::CancelAll();
    Audio::Shutdown();
    return code;
}
