// FlyCamController: one camera drone. It flies in from behind, hovers ahead of the hero, changes
// lanes and drops traps, makes slow passes low over the hero (when a jump can catch it) and flies
// out; a drone set to pick the hero up comes back after flying out and carries the hero off.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "run/scenes/StateFlyCam.h"

class FlyCamController : public engine::Behaviour<FlyCamController> {
  public:
    float distaceBack = -20;       // start z, and where a leaving drone disappears
    float distaceFront = 20;       // hover z ahead of the hero
    float distaceMoveSlow = -5;    // where a slow pass ends
    float distaceComeBack = -5;    // where a drone that will come back turns
    float distaceHeight = 8;       // hover height above the hero
    float distaceHeightGoOut = 5;  // height above the hero on slow passes and when leaving
    float speedComeIn = 30, speedMove = 10, speedSlow = 5, speedGoOut = 5, speedComeBack = 10;
    int timeMoveLane = 7, timeMoveSlow = 3;
    int countMoveLane = 0, countMoveSlow = 0;
    engine::Ref<engine::Animator> myAnimator;
    engine::AudioClipPtr audioComeIn, audioGoOut, audioDropTrap;
    float distaneLane = 5;
    engine::Vector2 timeStay{5, 10};
    int percentDropTrap = 50;
    bool catchPlayer = false;

    bool mesStart = false;
    int laneNow = 0, laneOld = 0;
    int directLane = 1;
    StateFlyCam stateFlyCam = StateFlyCam::comeIn;
    float timeStayNow = 5, countTimeStay = 0;
    float heightFly = 8;
    float distanceFlyBack = -20;
    bool comeBack = true;
    engine::Vector3 velocityPoint;

    void Update() override;

    // A new flight with this many lane moves and slow passes; false when no run wants a drone
    // (no hero, or the run is over), and nothing changes then.
    bool StartFlyCam(int moveLane, int moveSlow);
    int RandomLane() const;
    void FlyAway();
    void HandleDropTrap();

  private:
    void Trigger(const char* name) const;
    void Play(const engine::AudioClipPtr& clip) const;
    void Hover();
    void Decide();
    void StartGoOut();
    void ArriveOut();
    bool GuideRuns() const;
};
