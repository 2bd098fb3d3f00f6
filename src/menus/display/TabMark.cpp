// The open tab's mark (see TabMark.h).
#include "menus/display/TabMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

using namespace engine;

// The colour found at Awake stays the reference for both looks, so dimming frame after frame does
// not darken the image further.
void TabMark::Awake() {
    if (auto* image = GetComponent<Image>()) plain_ = image->color;
}

void TabMark::LateUpdate() {
    const GameObject* shown = panel.get();
    // Reads the panel's own switch, whatever its parents' state; a missing panel counts as closed.
    const bool open = shown && shown->activeSelf();
    transform()->localScale = open ? Vector3{1.06f, 1.06f, 1} : Vector3{0.9f, 0.9f, 1};
    if (auto* image = GetComponent<Image>())
        image->color = open ? plain_ : Color{plain_.r * 0.55f, plain_.g * 0.55f, plain_.b * 0.6f, plain_.a};
}
