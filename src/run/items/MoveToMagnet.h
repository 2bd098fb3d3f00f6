// MoveToMagnet: added to a coin while a magnet pulls it. It flies the coin to its target and
// counts it on arrival; a pull whose target is gone drops the coin uncounted.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class MoveToMagnet : public engine::Behaviour<MoveToMagnet> {
  public:
    engine::Ref<engine::GameObject> myMagnet;
    float speedMove = 10;
    float radiusEnd = 0.1f;

    void Awake() override;
    void Update() override;
    void DestroyMe();

  private:
    engine::Ref<engine::GameObject> oldParent;
    bool done = false;
};
