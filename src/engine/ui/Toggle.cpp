// Toggle state and its checkmark.
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

// A click and a call from code both go through SetIsOn, which ignores an unchanged value, so
// listeners run once per change and find isOn_ already updated.
void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (auto* g = dynamic_cast<Graphic*>(graphic.get())) g->tint.a = on ? 1.0f : 0.0f;
}

void Toggle::ApplyState() {
    Selectable::ApplyState();
    // isOn_ starts true without a setter having run, so the alpha is set here too and not only on
    // a change.
    if (auto* g = dynamic_cast<Graphic*>(graphic.get())) g->tint.a = isOn_ ? 1.0f : 0.0f;
}

void Toggle::OnPointerDown(PointerEventData&) {
    NotePointerDown();
}
void Toggle::OnPointerUp(PointerEventData&) {
    NotePointerUp();
}
void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}
void Toggle::OnPointerEnter(PointerEventData&) {
    NotePointerEnter();
}
void Toggle::OnPointerExit(PointerEventData&) {
    NotePointerExit();
}

}  // namespace engine
