// Rotator: turns its object about the vertical axis at a rate that follows a curve over time.
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"

class Rotator : public engine::Behaviour<Rotator> {
  public:
    engine::AnimationCurve curve;
    float speed = 0;
    float time = 0;

    void Update() override;
};
