// CanvasGroup: fades a whole subtree (alpha multiplies into every graphic below) and can make
// it non-interactable or let pointers pass through it, as the message boxes need while they
// fade in and out.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Behaviour<CanvasGroup> {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Groups above this one do not apply below it.
    bool ignoreParentGroups = false;
};

}  // namespace engine
