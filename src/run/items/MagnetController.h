// MagnetController: on a magnet model (the magnet power-up, the sneakers, the hoverboard). Ten
// times a second it looks for coins within reach and starts pulling them in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

enum class TypeMagnet : int { magnet = 0, sneaker = 1, hoverboard = 2 };

class MagnetController : public engine::Behaviour<MagnetController> {
  public:
    float radiusMagnet = 10;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    TypeMagnet typeMagnet = TypeMagnet::magnet;

    void FixedUpdate() override;
    void SetupCoins(engine::GameObject* coin, engine::GameObject* follow) const;

  private:
    float oldTime = -1;
};
