// EventTrigger: binds pointer events of an element (down, drag, up ...) to operations by name,
// as the run's full-screen input area and the shop's expanding rows need. It takes only the
// kinds of event it has an entry for, so an element inside a scroll view that listens for
// down and up still lets the scroll view take the drag.
#pragma once

#include <vector>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag
};

class EventTrigger final : public Behaviour<EventTrigger>,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
  public:
    struct Entry {
        EventTriggerType eventID;
        UiEvent<const PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // The entry for this kind of event, made when missing.
    UiEvent<const PointerEventData&>& Add(EventTriggerType type);
    bool Handles(EventTriggerType type) const;

    void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }

  private:
    void Run(EventTriggerType type, const PointerEventData& e);
};

}  // namespace engine
