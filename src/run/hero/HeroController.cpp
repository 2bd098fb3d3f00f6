// HeroController: its operations bound by name, the helpers its steps share, its creation, the
// per-frame step and the restart. Lanes, jumps and falls are in HeroControllerMotion.cpp, the
// animation states in HeroControllerAnimation.cpp, the contacts in HeroControllerContacts.cpp.
#include "run/hero/HeroController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "run/chaser/CameraController.h"
#include "run/chaser/EnemyController.h"
#include "run/hero/BarrierInformation.h"
#include "run/hero/HeroSteps.h"
#include "run/life/ModulesLife.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/ETFXRotation.h"
#include "run/scenes/BalloonRide.h"
#include "run/scenes/BonusRoadRun.h"
#include "run/scenes/TempleRun.h"
#include "run/track/TerrainController.h"
#include "state/GameLayers.h"
#include "state/Modules.h"
#include "tasks/TaskData.h"

using namespace engine;
using namespace HeroSteps;

// Ties each name to a method so that a call can be made or delayed by string. ReStart depends on
// this: it schedules UpdateFarEnemy and CheckCeintBlock through Invoke and InvokeRepeating under
// these names. Renaming a string here means changing the strings that use it as well.
void HeroController::BindOperations(Operations<HeroController>& ops) {
    ops.Bind("ReStart", &HeroController::ReStart);
    ops.Bind("MoveLeft", &HeroController::MoveLeft);
    ops.Bind("MoveRight", &HeroController::MoveRight);
    ops.Bind("MoveUp", &HeroController::MoveUp);
    ops.Bind("MoveDown", &HeroController::MoveDown);
    ops.Bind("CheckCeintBlock", &HeroController::CheckCeintBlock);
    ops.Bind("PlaySneakerLeft", &HeroController::PlaySneakerLeft);
    ops.Bind("PlaySneakerRight", &HeroController::PlaySneakerRight);
    ops.Bind("SetFinishAnimation", &HeroController::SetFinishAnimation);
    ops.Bind("PlayAniSkis", &HeroController::PlayAniSkis);
    ops.Bind("PlayAniBike", &HeroController::PlayAniBike);
    ops.Bind("SetupShowMenu", &HeroController::SetupShowMenu);
    ops.Bind("HandleBackHero", &HeroController::HandleBackHero);
    ops.Bind("RemoveSpeedSlow", &HeroController::RemoveSpeedSlow);
    ops.Bind("SetStopGame", &HeroController::SetStopGame);
    ops.Bind("SetBackObjectFollow", &HeroController::SetBackObjectFollow);
    ops.Bind("ShowPanelCrack", &HeroController::ShowPanelCrack);
    BindVehicleOperations(ops);
    BindGuideOperations(ops);
    ops.Bind("HideFlyCam", &HeroController::HideFlyCam);
    ops.Bind("SetFallFly", &HeroController::SetFallFly);
    ops.Bind("UpdateFarEnemy", &HeroController::UpdateFarEnemy);
    ops.Bind("ShowBoxSaveMe", &HeroController::ShowBoxSaveMe);
}

// ---------------------------------------------------------------------------------------------
// Helpers

Vector3 HeroController::RayPoint() const {
    return pointCheckRay ? pointCheckRay->transform()->position() : transform()->position();
}

float HeroController::Height() const {
    return transform()->position().y;
}

// Only the four flights count. A board or a boat does not, so jump and roll clips stay allowed
// while riding one.
bool HeroController::Flying() const {
    return Modules::useJumper || Modules::useRocket || Modules::useCable || Modules::useJetBall;
}

void HeroController::PlayClip(const AudioClipPtr& clip) const {
    if (clip) Modules::PlayAudioClipFree(clip);
}

const HeroController::Clip& HeroController::PickClip(const ClipList& clips) const {
    // The result is a reference, so the empty clip is static and outlives the call. CallAniNew
    // ignores an empty name, which makes an empty list harmless to callers that pass the pick
    // straight on.
    static const Clip none;
    if (clips.empty()) return none;
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

bool HeroController::CheckCrossroads(Vector3 direction) const {
    return TerrainController::CheckCrossroads(RayPoint(), direction);
}

// ---------------------------------------------------------------------------------------------
// Creation and the per-frame step

void HeroController::Awake() {
    aniHero = GetComponent<Animator>();
    SetShown(myBagTake, false);
    SetShown(myBagUse, false);
    // Keeps the collider's scale and local height as they are at creation. Without a collider the
    // three fields stay as they were.
    if (myCollider) {
        Transform* t = myCollider->transform();
        originScaleY = t->localScale.y;
        originScaleX = t->localScale.x;
        originPointY = t->localPosition.y;
    }
    if (deactiveAfferInstan) gameObject()->SetActive(false);
    myRigid = GetComponent<Rigidbody>();
}

void HeroController::Update() {
    // Only the stop state skips the whole step. The flyScene and over states go on, because
    // ReturnRunBasic has work to do in both.
    if (onlyShowMenu >= 1 || Modules::statusGame == StatusGame::stop) return;
    // The animation step comes first because it can turn flyScene back into play, and the fall
    // checks further down then see the new state within the same frame.
    ReturnRunBasic();
    RunMoveHero();
    RunJumpHero();
    RunBackHero();
    if (mesFlyBalloon)
        if (auto* balloon = GetComponent<BalloonRide>()) balloon->RunFlyBalloon();
    RunFlyCam();
    // A sleeping body is left out of the simulation, so it is woken to keep gravity and contacts
    // acting on the hero.
    if (myRigid && myRigid->IsSleeping()) myRigid->WakeUp();

    // Falling out of the world ends the run at once; off the bonus road and the temple the hero
    // goes back down to the normal run instead.
    if (Playing() && Modules::useBonus) {
        // The limit is much tighter here than on the normal track: at height -6 the hero already
        // leaves the bonus road, while the normal run goes on until below -50.
        if (Height() < -5)
            if (auto* road = GetComponent<BonusRoadRun>()) road->SetDownBonusRoad(0, 0, true);
    } else if (Playing() && Modules::useTemple) {
        if (Height() < -5)
            if (auto* temple = GetComponent<TempleRun>()) temple->SetDownTempleRun(0, 0, true);
    } else if (Playing() && Height() < -50) {
        // The state leaves play here, so the game ends once.
        Modules::statusGame = StatusGame::over;
        Modules::HandleGameOver();
    }

    if (moveToPointCatch && pointCatch) {
        // Runs after the other motion steps, so it pulls from wherever they left the hero. The
        // speed is 2.5 units per second at any frame rate: a frame of 0.02 s moves 0.05 units, and
        // MoveTowards stops at the point without overshooting.
        Transform* t = transform();
        t->SetPosition(Vector3::MoveTowards(t->position(), pointCatch->transform()->position(),
                                            Time::deltaTime() * 2.5f));
    }
}

void HeroController::ReStart(float heightHero) {
    if (onlyShowMenu >= 1) return;
    ResetTimeFollow();
    // With the done flags true and the start flags false, no bounce back, jump or lane change is
    // under way or waiting to begin.
    doneBackHero = doneJumpHero = doneMoveLeftRight = true;
    mesStartBack = mesStartJump = mesStartMove = false;
    ResetDown(false, false);

    numberLaneOld = numberLaneNew = 0;
    handleJumpSkisWall = SkisWall::none;
    addMoreMove = MoreMove::none;
    // heightHero is added to the present height, not used as the height itself: a hero at 3
    // restarted with 5 begins at 8. The zero x matches lane 0 set above.
    Vector3 start{0, Height() + heightHero, 0};
    transform()->SetPosition(start);
    // GetOldPoint hands this out, so it has to follow the jump to the start or it would still tell
    // the place before the restart.
    oldPointBefore = start;
    overBonusRoad = false;
    checkFalling = false;

    AddForceHero(5);
    // CallAniNew records only the clip being played. typeAniRun has to be set separately, since
    // later returns to the run choose their clip from it.
    typeAniRun = TypeAniRun::runNormal;
    statusHero = StatusHero::run;
    CallAniNew(aniRunNormal, TypeAniRun::runNormal);

    // Drops the calls still waiting from before the restart. It must stay ahead of the two lines
    // below, or it would cancel them too; without it, each restart would add another repeating
    // CheckCeintBlock.
    CancelInvoke();
    Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    InvokeRepeating("CheckCeintBlock", 0.5f, 0.5f);

    stumbleSlow = stumbleSide = usingNextGate = showRemindCatch = moveToPointCatch = false;
    // A catch pending before a revive or a new run does not hold a drone still.
    Modules::flyCamCatch = false;
    oldSpeedRun = -1;
    SetShown(effectStunned, false);
    TaskData::countTimeStay = 0;

    CallBoatsAhead();
    if (Camera* cam = Camera::main()) {
        // The background track is the default, replaced by a random delivery track when the bag is
        // in use and the list has entries. The music is tied to the main camera's object, so
        // without that camera none is started.
        AudioClipPtr music = Modules::audioBackgrond;
        if (useBag && !Modules::audioDeliveryBag.empty()) {
            music = Modules::audioDeliveryBag[static_cast<size_t>(
                Random::Range(0, static_cast<int>(Modules::audioDeliveryBag.size())))];
        }
        if (music) Modules::PlayAudioClipLoop(music, cam->gameObject(), true, true);
    }
}
