// BalloonRide: the hot-air balloon ride, on the hero's object beside HeroController. The
// balloon taken, the hero climbs with it to a fixed height, the scene below is swapped for a new
// normal one at the top, and the hero sinks down onto it; on landing the balloon stays on the
// ground it touched and goes three seconds later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class HeroController;

class BalloonRide : public engine::Behaviour<BalloonRide> {
  public:
    // Where the balloon hangs on the hero: its basket at the hero's chest.
    engine::Vector3 pointOnHero{0, 1.1f, 0};
    float scaleOnHero = 1.6f;
    // Seconds a landed balloon stays on the ground.
    float timeDestroy = 3.0f;

    static void BindOperations(engine::Operations<BalloonRide>& ops);

    // The hero touches a balloon item: a copy of it is tied to the hero and the ride starts.
    void TakeBalloon(engine::GameObject* item);
    // Ends the flights and the boat, hides a ridden board and starts the mount clip.
    void SetAniAddBalloon();
    // The mount clip is over: the climb starts.
    void FlyBalloon();
    // Each frame of the climb.
    void RunFlyBalloon();
    void SetFallBalloon();
    // The first ground contact of the descent: the landing clip, the balloon left on `ground`.
    void LandBalloon(engine::GameObject* ground);
    void DestroyBalloon();

  private:
    HeroController* Hero() const;
};
