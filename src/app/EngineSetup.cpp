/*
 * Hooks the engine's services, the input script and the state dump's sections into the frame. The
 * world's input hook runs the feed set by SetFrameInputFeed and then updates the UI, so what the
 * feed presses is handled in the same frame. The hook looks the feed up on each call, which lets
 * it be swapped or cleared after installation.
 */
#include "app/EngineSetup.h"

#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/RewardedVideos.h"
#include "engine/ui/UiSystem.h"
#include "online/OnlineDump.h"
#include "online/ServerRequest.h"
#include "run/life/RunDump.h"
#include "run/scenes/ScenesDump.h"
#include "services/ServicesDump.h"
#include "state/Modules.h"
#include "state/ScreenDump.h"
#include "tasks/TaskDump.h"

using namespace engine;

namespace {
std::function<void()>& Feed() {
    static std::function<void()> f;
    return f;
}
}  // namespace

void SetFrameInputFeed(std::function<void()> feed) {
    Feed() = std::move(feed);
}

void InstallEngineServices(bool dumpState) {
    // Later calls return here, so the dumpState of the first call is the one that holds.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Physics::Install();
    World::Get().AddInputHook([] {
        if (Feed()) Feed()();
        UiSystem::Update();
    });
    InputScript::SetPressHandler([](std::string_view op) { return UiSystem::PressButtonCalling(op); });
    InputScript::SetCanvasToScreen([](Vector2 c) { return UiSystem::CanvasToScreen(c); });
    ServerRequest::Install();
    OnlineDump::Register();
    Modules::RegisterStateDump();
    RewardedVideos::Install();
    Analytics::Install();
    ServicesDump::Register();
    RunDump::RegisterStateDump();
    ScenesDump::Register();
    TaskDump::Register();
    ScreenDump::RegisterStateDump(dumpState);
}
