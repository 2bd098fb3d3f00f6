// EnemyController: the chaser that runs behind the hero. It replays the hero's own path a few
// frames late at its own depth, closes in when the chase distance says near, falls back out of
// sight when it says far, and plays its own clips for the hero's jumps, falls and the game's end.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "run/hero/StatusHero.h"

class HeroController;

class EnemyController : public engine::Behaviour<EnemyController> {
  public:
    // A clip is the name of the animator state that plays it; empty means no clip.
    using Clip = std::string;
    using ObjectRef = engine::Ref<engine::GameObject>;

    // Runs after the hero (order 0) has moved this frame, so the replay records where it is now.
    static constexpr int kExecutionOrder = 100;

    engine::Ref<engine::Animator> aniEnemy;
    Clip aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart, aniRunStart;
    StatusHero mesRunAniNow = StatusHero::run;
    StatusHero mesRunAniOld = StatusHero::run;
    engine::Vector3 detalPoint;
    ObjectRef pointShow;
    int timeDelayFollow = 10;
    bool playAudio = true;
    std::vector<engine::Vector3> stepHero;
    std::vector<StatusHero> aniHero;
    int speedMoveNearFar = 15;
    float pointZNear = 0;
    float pointZFar = 0;
    float pointX = 0;
    int oldDistanceEnemy = 1;
    bool mesMoveNearFar = false;
    bool overGame = false;
    engine::Ref<HeroController> myHero;
    ObjectRef pointCatch;
    engine::Vector3 pointNewEnemy;
    float speedMove = 1;
    float pointFinalMove = 1;
    int sightCheckMove = 1;

    static void BindOperations(engine::Operations<EnemyController>& ops);
    int ExecutionOrder() const override { return kExecutionOrder; }

    void Awake() override;
    void Update() override;

    void ReStart(bool firstStart);
    void SetNearFarPoint(bool newPointX);
    void ShowMesh();
    void HideMesh();
    void CallAniNew(const Clip& aniClip, StatusHero status);
    // Plays a clip at once; the length of the state the animator is in then (0 without either).
    float CallAniMenu(const Clip& aniClip);
    void PlayAnimation();
    void SetFinishAnimation();

    void MoveNearFarFollow();
    void RunMoveNearFarFollow();
    void ReturnRunBasic();

  private:
    const Clip* ClipOfState(StatusHero status) const;
};
