// Button presses.
#include "engine/ui/Button.h"

namespace engine {

// Passes pointer down, up, enter and exit on to the inherited pointer state; a click runs onClick
// unless the button is inactive, disabled or not interactable.
void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
    NotePointerDown();
}
void Button::OnPointerUp(PointerEventData&) {
    NotePointerUp();
}
void Button::OnPointerClick(PointerEventData&) {
    Press();
}
void Button::OnPointerEnter(PointerEventData&) {
    NotePointerEnter();
}
void Button::OnPointerExit(PointerEventData&) {
    NotePointerExit();
}

}  // namespace engine
