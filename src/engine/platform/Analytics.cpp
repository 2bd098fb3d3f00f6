// The analytics stand-in (see Analytics.h).
#include "engine/platform/Analytics.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Keeps one waiting callback and the collection flag in a single static State shared by the
// methods. CheckAndFixDependencies only stores the callback; Pump, hooked into World by Install,
// later calls it with Available.
struct State {
    std::function<void(Analytics::DependencyStatus)> pending;
    bool enabled = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Analytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    S().pending = std::move(done);
}

void Analytics::SetAnalyticsCollectionEnabled(bool on) {
    S().enabled = on;
    Debug::Log(on ? "analytics: collection on" : "analytics: collection off");
}

bool Analytics::collectionEnabled() {
    return S().enabled;
}

const char* Analytics::StatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

void Analytics::Pump() {
    if (!S().pending) return;
    auto done = std::move(S().pending);
    // A moved-from std::function has unspecified content, so the slot is cleared explicitly, and
    // before the call, so that done can queue another check.
    S().pending = nullptr;
    done(DependencyStatus::Available);
}

void Analytics::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().AddInputHook([] { Pump(); });
}

void Analytics::Reset() {
    // Drops a waiting callback uncalled; the input hook stays installed.
    S() = State{};
}

}  // namespace engine
