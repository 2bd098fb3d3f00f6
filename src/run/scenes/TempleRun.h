// TempleRun: the temple run's end on the hero's object beside HeroController. A drone's ride
// brings the hero into the temple (it sets Modules::useTemple and runAffterDownBonus false on
// the pick-up, then StartTempleScene at the top of its climb); the chest at the end of the
// temple, a fall or a crash takes the hero back down to a normal scene with the old base speed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class HeroController;

class TempleRun : public engine::Behaviour<TempleRun> {
  public:
    static void BindOperations(engine::Operations<TempleRun>& ops);

    // The top of the ride into the temple: the track switches to a temple scene, the temple's
    // music loops, and the hero and the camera are put in the middle lane.
    static void StartTempleScene(HeroController& hero);

    // The hero reaches the chest: it opens and pays, and after 4 s the way down begins. Only in a
    // temple run; elsewhere the chest does nothing.
    void TakeChest(engine::GameObject* chest);
    // The way down: typeAni 0 a fall, 1 a crash, 2 the chest; after timeDelay seconds the backdrop
    // comes in. Ignored while a way down already runs.
    void SetDownTempleRun(int typeAni, float timeDelay, bool stopCam);
    void OverTempleRun();
    void CheckEffectTempleDone();

  private:
    HeroController* Hero() const;
};
