// AnimatorIgnoreStopTime: keeps the animator on its object running while time stands still
// (the pause box, the in-run buy boxes, a video).
#pragma once

#include "engine/core/Component.h"

class AnimatorIgnoreStopTime : public engine::Behaviour<AnimatorIgnoreStopTime> {
  public:
    void Awake() override;
};
