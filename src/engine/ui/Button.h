// Button: calls its onClick list when a press on it is released over it. The list holds data
// calls (an object and an operation name with its argument, sent with SendMessage) and
// listeners that code adds.
#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public Behaviour<Button>,
                     public Selectable,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
  public:
    UiEvent<> onClick;

    // Calls onClick if the button is active, enabled and interactable (the input script uses it).
    void Press();

    const Component* selectableComponent() const override { return this; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnDisable() override { ResetPointerState(); }
};

}  // namespace engine
