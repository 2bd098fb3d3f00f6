// RotatingScript: spins its object steadily about one axis (coins, wheels, fans).
#pragma once

#include "engine/core/Component.h"

class RotatingScript : public engine::Behaviour<RotatingScript> {
  public:
    float xRotation = 0, yRotation = 0, zRotation = 0;
    float SpeedRotation = 700;

    void Update() override;
};
