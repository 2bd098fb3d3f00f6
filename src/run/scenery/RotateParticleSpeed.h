// RotateParticleSpeed: leans the speed-lines effect with the screen's shape, so the lines keep
// streaming past the hero on narrow and wide screens alike.
#pragma once

#include "engine/core/Component.h"

class RotateParticleSpeed : public engine::Behaviour<RotateParticleSpeed> {
  public:
    float numChange = 15;

    void Update() override;
    // The lean for a screen of this size, in degrees.
    float YawFor(int width, int height) const;
};
