// EventTrigger entries.
#include "engine/ui/EventTrigger.h"

namespace engine {

UiEvent<const PointerEventData&>& EventTrigger::Add(EventTriggerType type) {
    for (Entry& e : triggers)
        if (e.eventID == type) return e.callback;
    triggers.push_back(Entry{type, {}});
    return triggers.back().callback;
}

bool EventTrigger::Handles(EventTriggerType type) const {
    for (const Entry& e : triggers)
        if (e.eventID == type) return true;
    return false;
}

void EventTrigger::Run(EventTriggerType type, const PointerEventData& e) {
    // By index: a callback may add entries (Invoke works on its own snapshot).
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(e);
}

}  // namespace engine
