// An element following another's width (see UpdateSizeDelta.h).
#include "menus/display/UpdateSizeDelta.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

// Resizes its own element only when the followed width differs from the last one applied; a width
// of 100 gives 103.
void UpdateSizeDelta::LateUpdate() {
    GameObject* follow = objFollow.get();
    auto* followed = follow ? follow->GetComponent<RectTransform>() : nullptr;
    auto* own = GetComponent<RectTransform>();
    if (!followed || !own) return;
    const float width = followed->rect().width;
    // oldWith starts at 0, so a followed element of width 0 leaves the own size untouched until it
    // grows.
    if (width == oldWith) return;
    oldWith = width;
    own->SetSizeWithCurrentAnchors(RectAxis::Horizontal, oldWith + 3);
}
