// The bonus road's platform that gives way (see BonusRoadDown.h).
#include "run/scenes/BonusRoadDown.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"
#include "state/GameLayers.h"

using namespace engine;

void BonusRoadDown::BindOperations(Operations<BonusRoadDown>& ops) {
    ops.Bind("StartTrap", &BonusRoadDown::StartTrap);
}

// A StartTrap still waiting from the last showing must be cancelled, or it would drop the platform
// before anyone has landed on it.
void BonusRoadDown::OnEnable() {
    statusRun_ = false;
    CancelInvoke("StartTrap");
    runStart_ = runEnd_ = runTrap_ = 0;
    startRunStart_ = startRunEnd_ = startRunTrap_ = false;
    // A platform that dropped on an earlier pass is back in its place.
    if (GameObject* go = parentTran.get(); go && haveOrigin_) go->transform()->localPosition = origin_;
}

// Range leaves out 100, so percentPlay 100 always passes and 0 never does. statusRun_ then blocks
// further contacts until the next OnEnable.
void BonusRoadDown::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject;
    if (statusRun_ || !other || Random::Range(0, 100) >= percentPlay) return;
    if (other->layer != GameLayers::kHero) return;
    // Recorded once, before the first movement, so every later showing returns to the same spot
    // and no drift builds up.
    if (GameObject* go = parentTran.get(); go && !haveOrigin_) {
        origin_ = go->transform()->localPosition;
        haveOrigin_ = true;
    }
    startRunStart_ = true;
    runStart_ = 0;
    statusRun_ = true;
}

void BonusRoadDown::Move(float dy) {
    if (GameObject* go = parentTran.get()) go->transform()->localPosition.y += dy;
}

// One phase runs at a time. With the defaults the platform sinks about 16 * 0.2 = 3.2, rises about
// 8 * 0.4 = 3.2, waits, then drops about 140. Frame lengths make these inexact, which is why
// OnEnable restores the recorded place.
void BonusRoadDown::Update() {
    const float dt = Time::deltaTime();
    if (startRunStart_) {
        if (runStart_ >= timeDownStart) {
            runEnd_ = 0;
            startRunStart_ = false;
            startRunEnd_ = true;
        } else {
            Move(-speedDownStart * dt);
            runStart_ += dt;
        }
    } else if (startRunEnd_) {
        if (runEnd_ >= timeDownEnd) {
            startRunEnd_ = false;
            // No phase flag is set during this wait, so Update leaves the platform still until
            // StartTrap runs.
            Invoke("StartTrap", Random::Range(timeFall.x, timeFall.y));
        } else {
            Move(speedDownEnd * dt);
            runEnd_ += dt;
        }
    } else if (startRunTrap_) {
        if (runTrap_ >= timeDownTrap) {
            startRunTrap_ = false;
        } else {
            Move(-speedDownTrap * dt);
            runTrap_ += dt;
        }
    }
}

void BonusRoadDown::StartTrap() {
    startRunTrap_ = true;
    runTrap_ = 0;
}
