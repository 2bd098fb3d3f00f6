// Selectable: what the interactive controls (Button, Toggle, Slider) share: the interactable
// flag, which canvas groups can take away, and the colour tint of their target graphic for
// the normal, pressed and disabled states.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Graphic;

enum class SelectionTransition { None, ColorTint };

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;
};

class Selectable {
  public:
    bool interactable = true;
    SelectionTransition transition = SelectionTransition::ColorTint;
    ColorBlock colors;
    // A Graphic component to tint; none: the graphic on the control's own object.
    Ref<Component> targetGraphic;

    virtual ~Selectable() = default;
    virtual const Component* selectableComponent() const = 0;

    // The own flag, and no canvas group above says otherwise.
    bool IsInteractable() const;
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    // Brings the look up to date with the state; the UI system calls it before drawing.
    virtual void ApplyState();

  protected:
    Graphic* TargetGraphic() const;
    void NotePointerDown() { pointerDown_ = true; }
    void NotePointerUp() { pointerDown_ = false; }
    void NotePointerEnter() { pointerInside_ = true; }
    void NotePointerExit() { pointerInside_ = false; }
    void ResetPointerState() { pointerDown_ = pointerInside_ = false; }

  private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
