// BarrierInformation: what the hero reads from an obstacle's collider when it touches it: how
// the contact is classified, how a head-on crash looks, whether it is a wall, and the whole
// obstacle it belongs to (whose tag names the obstacle kind).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "run/hero/TypeBarrier.h"
#include "run/hero/TypeFalling.h"

class BarrierInformation : public engine::Behaviour<BarrierInformation> {
  public:
    bool supportSkis = false;
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool isWallLeft = false;
    bool isWallRight = false;
    bool neverDestroy = false;
    // Unset on the template: the collider's own object stands for the obstacle.
    engine::Ref<engine::GameObject> parentBarrier;

    void Awake() override;
};
