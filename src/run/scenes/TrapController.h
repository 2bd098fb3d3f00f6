// TrapController: a trap a drone drops. It falls and grows until it lands on the track (or floats
// on water) and becomes a track item; a hero running into it is caught: the trap snaps shut on
// the hero and explodes, taking some of the run's coins.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class TrapController : public engine::Behaviour<TrapController> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    float speedDrop = 5;  // fall speed, units a second
    float speedGrow = 1;  // scale gained a second while falling
    engine::Ref<engine::Animator> myAni, aniFloat;
    bool exploNow = false;
    ObjectRef effectDestroy, effectFloat;
    bool mesDrop = false;

    void Update() override;

    void SetTrapDrop(engine::Vector3 pointStart, engine::GameObject* container);
    // The hero ran into it: it closes on `boneTrap` (or explodes at once).
    void SetTrapPlay(engine::GameObject* boneTrap);
    void HandleDrop(float drop, float grow);
};
