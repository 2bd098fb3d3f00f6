// RotateQuads: spins a flat effect about its facing axis and, optionally, pulses its size.
#pragma once

#include "engine/core/Component.h"

class RotateQuads : public engine::Behaviour<RotateQuads> {
  public:
    float speedRotate = 100;
    bool scaleEffect = true;
    float speedScale = 10;
    float numScale = 0;
    bool grow = true;
    engine::Vector3 originScale = engine::Vector3::one();

    void Awake() override;
    void Update() override;
};
