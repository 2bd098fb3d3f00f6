// CurvedController: lets the horizon's bend wander while a run plays. Each of the curved-world
// values sweeps toward one of its bounds at a random rate that grows with the run speed, then
// turns at the bound. When the player has switched the effect off, its object stays off.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/CurvedWorld.h"

class CurvedController : public engine::Behaviour<CurvedController> {
  public:
    engine::Ref<engine::CurvedWorld> curvedWorld;
    float maxXBend = 0, minXBend = 0, maxXBias = 0, minXBias = 0;
    float maxYBend = 0, minYBend = 0, maxYBias = 0, minYBias = 0;
    engine::Vector2 speedXBend{-0.01f, 0.01f};
    engine::Vector2 speedYBend{-0.01f, 0.01f};
    engine::Vector2 speedXBias{-0.01f, 0.01f};
    engine::Vector2 speedYBias{-0.01f, 0.01f};
    bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
    float valueXBend = 0, valueYBend = 0, valueXBias = 0, valueYBias = 0;

    void Awake() override;
    void FixedUpdate() override;

  private:
    static void Sweep(float& value, float minValue, float maxValue, engine::Vector2 speed, bool& running,
                      float& rate);
};
