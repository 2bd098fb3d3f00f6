// Runtime permissions: the check by name and the request of a list of names, answered through
// handlers. On the desktop every permission is granted. Answers never run inside the request or
// on another thread: they wait in a queue that the frame pumps once, on the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The two handlers of a request; each receives the permission's name. Every name of the
// request gets exactly one answer.
struct PermissionCallbacks {
    std::function<void(const std::string&)> granted;
    std::function<void(const std::string&)> denied;
};

class Permissions {
  public:
    // Hooks the queue's pump into the frame's input step. Call it once at start-up, outside a
    // frame: a request made while the frame runs its input hooks (a button's click) must not
    // add a hook then. Without the call, the first request installs it.
    static void Install();
    static bool HasUserAuthorizedPermission(std::string_view name);
    // Those of `names` not granted yet, in their order.
    static std::vector<std::string> Missing(std::initializer_list<const char*> names);
    // Queues one answer per name; they are delivered by the next Pump.
    static void RequestUserPermissions(const std::vector<std::string>& names, PermissionCallbacks callbacks);
    // Delivers the queued answers (the frame calls it once, before the components run).
    // Answers queued by a handler during the pump wait for the next one.
    static void Pump();
    static size_t pendingCount();
    // How many requests were made (each shows the system's dialog on a phone).
    static size_t requestCount();

    // Platforms and tests: whether a name counts as granted now, and how the next request of a
    // name is answered (granted unless set). A granted answer also makes the name granted.
    static void SetGranted(std::string_view name, bool granted);
    static void SetAnswer(std::string_view name, bool grant);
    // Back to the desktop's behaviour: everything granted, nothing queued, no requests counted.
    static void Reset();
};

}  // namespace engine
