// Interactable state through canvas groups, and the state tint.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRoles.h"

namespace engine {

// Groups are visited from the control upwards, and the nearest deciding one wins. A blocking group
// answers before its ignoreParentGroups is looked at; that flag only ends the climb for a group
// that allows interaction. Disabled groups have no say.
bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    const Component* self = selectableComponent();
    for (const Transform* t = self->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* g = UiRoles::As<CanvasGroup>(c.get());
            if (!g || !g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

Graphic* Selectable::TargetGraphic() const {
    if (Component* c = targetGraphic.get()) return UiRoles::As<Graphic>(c);
    return GraphicOf(selectableComponent()->gameObject());
}

void Selectable::ApplyState() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    if (transition != SelectionTransition::ColorTint) {
        // Resets a tint left over from ColorTint.
        g->tint = Color::white();
        return;
    }
    Color c = colors.normalColor;
    // Disabled comes before pressed. Pressed needs the pointer both down and inside, so sliding
    // off the control while holding shows the normal colour again.
    if (!IsInteractable())
        c = colors.disabledColor;
    else if (pointerDown_ && pointerInside_)
        c = colors.pressedColor;
    g->tint = c * colors.colorMultiplier;
}

}  // namespace engine
