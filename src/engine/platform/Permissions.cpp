// The desktop's permissions (see Permissions.h): granted unless a test says otherwise, answers
// delivered from a main-thread queue that the frame's input step pumps.
#include "engine/platform/Permissions.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/core/World.h"

namespace engine {

namespace {

struct Answer {
    std::string name;
    bool grant = true;
    // Shared by the answers of one request.
    std::shared_ptr<PermissionCallbacks> callbacks;
};

struct State {
    std::map<std::string, bool, std::less<>> granted;  // absent: granted
    std::map<std::string, bool, std::less<>> answers;  // absent: grant
    std::vector<Answer> queue;
    size_t requests = 0;
    bool hooked = false;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void Permissions::Install() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    // Input hooks stay for the life of the process, across world resets.
    World::Get().AddInputHook([] { Permissions::Pump(); });
}

bool Permissions::HasUserAuthorizedPermission(std::string_view name) {
    auto it = S().granted.find(name);
    return it == S().granted.end() || it->second;
}

std::vector<std::string> Permissions::Missing(std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names)
        if (!HasUserAuthorizedPermission(n)) out.emplace_back(n);
    return out;
}

void Permissions::RequestUserPermissions(const std::vector<std::string>& names,
                                         PermissionCallbacks callbacks) {
    Install();
    State& s = S();
    ++s.requests;
    auto shared = std::make_shared<PermissionCallbacks>(std::move(callbacks));
    for (const std::string& n : names) {
        auto it = s.answers.find(n);
        s.queue.push_back({n, it == s.answers.end() || it->second, shared});
    }
}

void Permissions::Pump() {
    State& s = S();
    if (s.queue.empty()) return;
    std::vector<Answer> now = std::move(s.queue);
    s.queue.clear();
    for (Answer& a : now) {
        if (a.grant) s.granted[a.name] = true;
        const auto& fn = a.grant ? a.callbacks->granted : a.callbacks->denied;
        if (fn) fn(a.name);
    }
}

size_t Permissions::pendingCount() {
    return S().queue.size();
}
size_t Permissions::requestCount() {
    return S().requests;
}

void Permissions::SetGranted(std::string_view name, bool granted) {
    S().granted[std::string(name)] = granted;
}
void Permissions::SetAnswer(std::string_view name, bool grant) {
    S().answers[std::string(name)] = grant;
}

void Permissions::Reset() {
    State& s = S();
    s.granted.clear();
    s.answers.clear();
    s.queue.clear();
    s.requests = 0;
}

}  // namespace engine
