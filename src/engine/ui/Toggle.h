// Toggle: a click flips it on and off; its checkmark graphic shows while it is on.
#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle final : public Behaviour<Toggle>,
                     public Selectable,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
  public:
    // A Graphic component shown while the toggle is on.
    Ref<Component> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Calls onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    const Component* selectableComponent() const override { return this; }
    void ApplyState() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnDisable() override { ResetPointerState(); }

  private:
    bool isOn_ = true;
};

}  // namespace engine
