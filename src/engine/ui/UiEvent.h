// An event of a UI control (a button's click, a slider's new value): an ordered list of calls
// set up as data (an object and the name of an operation it publishes, with an argument),
// followed by listeners that code adds. Copying a control copies its data calls only: a
// listener belongs to the code that added it, not to copies of the control.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"

namespace engine {

struct UiCall {
    Ref<GameObject> target;
    std::string operation;
    Arg arg;
    // Hand the event's own value (a slider's value, a toggle's state) instead of `arg`.
    bool passValue = false;
};

template <class... A>
class UiEvent {
  public:
    using Listener = std::function<void(A...)>;

    std::vector<UiCall> calls;

    UiEvent() = default;
    UiEvent(const UiEvent& o) : calls(o.calls) {}
    UiEvent& operator=(const UiEvent& o) {
        calls = o.calls;
        return *this;
    }
    // Moving is relocation (a vector of entries growing): everything goes along.
    UiEvent(UiEvent&&) noexcept = default;
    UiEvent& operator=(UiEvent&&) noexcept = default;

    void AddCall(GameObject* target, std::string operation, Arg arg = {}, bool passValue = false) {
        calls.push_back(UiCall{Ref<GameObject>(target), std::move(operation), std::move(arg), passValue});
    }
    void AddListener(Listener l) { listeners_.push_back(std::move(l)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Whether a data call names this operation.
    bool Calls(std::string_view operation) const {
        for (const UiCall& c : calls)
            if (c.operation == operation) return true;
        return false;
    }

    void Invoke(A... a) const {
        // Snapshots: a call may add or remove calls and listeners, or destroy the control.
        std::vector<UiCall> callsNow = calls;
        std::vector<Listener> listenersNow = listeners_;
        for (const UiCall& c : callsNow) {
            GameObject* target = c.target.get();
            if (!target || target->isDestroyed()) continue;
            target->SendMessage(c.operation, c.passValue ? ValueArg(a...) : c.arg);
        }
        for (const Listener& l : listenersNow) l(a...);
    }

  private:
    static Arg ValueArg() { return {}; }
    template <class V>
    static Arg ValueArg(const V& v) {
        if constexpr (std::is_constructible_v<Arg, V>)
            return Arg(v);
        else
            return {};
    }

    std::vector<Listener> listeners_;
};

}  // namespace engine
