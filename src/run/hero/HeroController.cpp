// HeroController: lanes, jumps, rolls, falls, the animation states they start and the contacts
// that land, bounce, stumble or crash the hero.
#include "run/hero/HeroController.h"

#include <algorithm>
#include <cmath>

#include "state/GameLayers.h"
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
#include "run/page/PageMainGame.h"
#include "run/scenery/ETFXRotation.h"
#include "run/track/TerrainController.h"
#include "state/Modules.h"
#include "tasks/TaskData.h"

using namespace engine;

namespace {

// The hero's rays never see the hero itself, nor the pick-ups' triggers floating over the track.
constexpr uint32_t kHeroRayMask = ~(1u << GameLayers::kHero);
constexpr auto kNoTriggers = QueryTriggerInteraction::Ignore;

bool RayHit(Vector3 origin, Vector3 direction, RaycastHit& hit) {
    return Physics::Raycast(origin, direction, hit, Physics::kInfinity, kHeroRayMask, kNoTriggers);
}

// An id for an object that a reused slot does not repeat.
int InstanceId(const GameObject* go) {
    return static_cast<int>((go->generation() << 20) ^ go->slot());
}

bool Playing() {
    return Modules::statusGame == StatusGame::play;
}

void SetShown(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void Task(int index, float target) {
    TaskData::HandleTask(index, 1, target, 0);
}

GameObject* ObstacleOf(GameObject* other, const BarrierInformation* info) {
    if (info && info->parentBarrier) return info->parentBarrier.get();
    return other;
}

// The run's follow camera, on the main camera's object.
CameraController* Follow() {
    Camera* cam = Camera::main();
    return cam ? cam->gameObject()->GetComponent<CameraController>() : nullptr;
}

void ResetTimeFollow() {
    if (CameraController* follow = Follow()) follow->ResetTimeFollow();
}

PageMainGame* MainPage() {
    GameObject* root = Modules::containMainGame.get();
    Transform* page = root ? root->transform()->Find("CamContent/MainCamera") : nullptr;
    return page ? page->gameObject()->GetComponent<PageMainGame>() : nullptr;
}

// Shows the stun stars and lets them switch themselves off after their time.
void ShowStunned(const Ref<GameObject>& effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (auto* spin = effect->GetComponent<ETFXRotation>()) spin->StartEffect();
}

// The short vibration of a stumble or a crash.
constexpr int kHapticsHit = 1;
void Vibrate() {
    Haptics::Vibrate(kHapticsHit);
}

}  // namespace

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

bool HeroController::Flying() const {
    return Modules::useJumper || Modules::useRocket || Modules::useCable || Modules::useJetBall;
}

void HeroController::PlayClip(const AudioClipPtr& clip) const {
    if (clip) Modules::PlayAudioClipFree(clip);
}

const HeroController::Clip& HeroController::PickClip(const ClipList& clips) const {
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
    if (onlyShowMenu >= 1 || Modules::statusGame == StatusGame::stop) return;
    ReturnRunBasic();
    RunMoveHero();
    RunJumpHero();
    RunBackHero();
    if (myRigid && myRigid->IsSleeping()) myRigid->WakeUp();

    // Falling out of the world ends the run at once; on the bonus road and in the temple the
    // lower limit belongs to their way back down instead.
    if (Playing() && !Modules::useBonus && !Modules::useTemple && Height() < -50) {
        // The state leaves play here, so the game ends once.
        Modules::statusGame = StatusGame::over;
        Modules::HandleGameOver();
    }

    if (moveToPointCatch && pointCatch) {
        Transform* t = transform();
        t->SetPosition(Vector3::MoveTowards(t->position(), pointCatch->transform()->position(),
                                            Time::deltaTime() * 2.5f));
    }
}

void HeroController::ReStart(float heightHero) {
    if (onlyShowMenu >= 1) return;
    ResetTimeFollow();
    doneBackHero = doneJumpHero = doneMoveLeftRight = true;
    mesStartBack = mesStartJump = mesStartMove = false;
    ResetDown(false, false);

    numberLaneOld = numberLaneNew = 0;
    handleJumpSkisWall = 0;
    addMoreMove = 0;
    Vector3 start{0, Height() + heightHero, 0};
    transform()->SetPosition(start);
    oldPointBefore = start;
    overBonusRoad = false;
    checkFalling = false;

    AddForceHero(5);
    typeAniRun = TypeAniRun::runNormal;
    statusHero = StatusHero::run;
    CallAniNew(aniRunNormal, TypeAniRun::runNormal);

    CancelInvoke();
    Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    InvokeRepeating("CheckCeintBlock", 0.5f, 0.5f);

    stumbleSlow = stumbleSide = usingNextGate = showRemindCatch = moveToPointCatch = false;
    oldSpeedRun = -1;
    SetShown(effectStunned, false);
    TaskData::countTimeStay = 0;

    CallBoatsAhead();
    if (Camera* cam = Camera::main()) {
        AudioClipPtr music = Modules::audioBackgrond;
        if (useBag && !Modules::audioDeliveryBag.empty()) {
            music = Modules::audioDeliveryBag[static_cast<size_t>(
                Random::Range(0, static_cast<int>(Modules::audioDeliveryBag.size())))];
        }
        if (music) Modules::PlayAudioClipLoop(music, cam->gameObject(), true, true);
    }
}

// ---------------------------------------------------------------------------------------------
// Lanes

int HeroController::GetTotalLaneNow() const {
    RaycastHit hit;
    if (!RayHit({0, -150, 0}, Vector3::up(), hit) || !hit.transform) return 3;
    float scaleX = hit.transform->localScale.x;
    if (scaleX > 20) return 5;
    if (scaleX > 15) return 4;
    return 3;
}

bool HeroController::LaneMoveAllowed(bool moveLeft, bool checkTarget) const {
    int lanes = GetTotalLaneNow();
    int low = lanes == 5 ? -2 : -1;
    int high = lanes == 3 ? 1 : 2;
    if (numberLaneNew < low || numberLaneNew > high) return false;
    if (!checkTarget) return true;
    // Nothing waits beyond the last lane but the sidewalk: a move there is refused.
    int target = numberLaneNew + (moveLeft ? -1 : 1);
    return target >= low && target <= high;
}

void HeroController::MoveLeft(bool) {
    if (!Playing() || Modules::runCrossroads || Modules::lockControll) return;
    if (CheckCrossroads(Vector3::left())) return;
    bool narrow = Modules::useBonus || Flying();
    if (narrow && numberLaneNew < 0) return;
    if (handleJumpSkisWall == 0 && !LaneMoveAllowed(true, true)) return;
    GuideStepLeft();
    PlayClip(Modules::useBoat ? Modules::audioBoatSwipeMove : Modules::audioSwipeMove);
    MoveHero(true);
    if ((!doneJumpHero && !Flying()) || checkFalling) return;
    PlayLaneClip(true);
    Modules::flyCamCatch = false;
}

void HeroController::MoveRight(bool) {
    if (!Playing() || Modules::runCrossroads || Modules::lockControll) return;
    if (CheckCrossroads(Vector3::right())) return;
    bool narrow = Modules::useBonus || Flying();
    if (narrow && numberLaneNew > 0) return;
    if (handleJumpSkisWall == 0 && !LaneMoveAllowed(false, true)) return;
    GuideStepRight();
    PlayClip(Modules::useBoat ? Modules::audioBoatSwipeMove : Modules::audioSwipeMove);
    MoveHero(false);
    if ((!doneJumpHero && !Flying()) || checkFalling) return;
    PlayLaneClip(false);
    Modules::flyCamCatch = false;
}

void HeroController::MoveHero(bool moveLeft) {
    // A wall ride answers a move toward its wall itself, whatever lies beyond.
    const bool riding = handleJumpSkisWall != 0;
    if (!LaneMoveAllowed(moveLeft, !riding)) return;

    if (!doneMoveLeftRight) numberLaneOld = numberLaneNew;
    if (riding) {
        if ((!moveLeft && handleJumpSkisWall == 2) || (moveLeft && handleJumpSkisWall == 1)) {
            numberLaneNew = numberLaneOld;
            return;
        }
        if (!LaneMoveAllowed(moveLeft, true)) return;
        stopMoveLeftRight = false;
        handleJumpSkisWall = 0;
    }
    if (!doneBackHero) {
        doneBackHero = true;
        mesStartBack = false;
        numberLaneOld = numberLaneNew;
        listCollCheck.clear();
    }
    ResetDown(false, false);

    speedMove = numSpeedAct * speedMoveLeftRight;
    if (Modules::useBoat || RidingHoverbike()) speedMove *= 1.5f;

    // The camera keeps up with a quick sideways move.
    if (CameraController* follow = Follow()) follow->timeFollow = 0.1f;
    oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), Height(), 0};
    doneMoveLeftRight = false;
    RemoveForceHero(true);
    if (!Flying() && myRigid) myRigid->interpolation = RigidbodyInterpolation::Interpolate;

    stopMoveLeftRight = false;
    mesSwipeJump = false;
    mesStartMove = true;
    addMoreMove = 0;
    numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;

    TaskData::countTimeStay = 0;
    checkInAir = CheckOnTheAir();
}

void HeroController::RunMoveHero() {
    StatusGame s = Modules::statusGame;
    if (s == StatusGame::flyScene || s == StatusGame::bonusEffect) mesStartMove = false;
    if (!mesStartMove || stopMoveLeftRight) return;
    float dt = Time::deltaTime();
    Vector3 p = transform()->position();
    if (checkFalling && checkInAir) p.y -= 15 * dt;
    p.x += speedMove * dt * static_cast<float>(sightCheckMove);
    p.z = 0;
    transform()->SetPosition(p);
    if ((moveLeftRight * static_cast<float>(numberLaneNew) - p.x) * static_cast<float>(sightCheckMove) <= 0)
        SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
    doneMoveLeftRight = true;
    mesStartMove = false;
    Vector3 p = transform()->position();
    p.x = moveLeftRight * static_cast<float>(numberLaneNew);
    p.z = 0;
    transform()->SetPosition(p);
    numberLaneOld = numberLaneNew;
    oldPointBefore = p;
    SetFallingAfterAction(!mesSwipeJump, true);
    AutoControlLast();
    if (stumbleSide) {
        if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
        stumbleSide = false;
    }
}

bool HeroController::CheckOnTheAir() const {
    RaycastHit hit;
    Vector3 p = transform()->position();
    // A body resting on the ground sits within the contact offset of its surface, possibly a
    // hair inside it, where a ray would miss that ground: the ray starts just above the feet.
    if (!RayHit(p + Vector3::up() * 0.1f, Vector3::down(), hit)) return true;
    return hit.point.y + 1 <= p.y;
}

// ---------------------------------------------------------------------------------------------
// Jumps

void HeroController::MoveUp(bool checkMoreMove) {
    if (!Playing() || Modules::lockControll) return;
    bool jumping = !doneJumpHero && doneBackHero && handleJumpSkisWall == 0;
    if (jumping || !CheckAniAllowJump()) {
        if (checkMoreMove) addMoreMove = 3;
        return;
    }
    GuideStepUp();
    if (Modules::useSkis) {
        PlayClip(Modules::audioSkisJumpStart);
    } else if (Modules::usePower) {
        PlayClip(Modules::audioSneakerJump);
    } else if (Modules::useBoat) {
        PlayClip(Modules::audioBoatJump);
    } else {
        PlayClip(Modules::audioSwipeUp);
    }
    if (Modules::useBoat && boatNow && Modules::containMainGame)
        Modules::StopAudioClipLoop(Modules::containMainGame.get());
    if (Modules::useBoat) ShowBoatSparks(false);
    JumpHero(false);
    PlayJumpClip();
    statusHero = StatusHero::jump;
}

void HeroController::JumpHero(bool useWaterRamp) {
    RemoveSkisBeforeJump();
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;
    float height = Height();
    if (doneMoveLeftRight && doneJumpHero && doneBackHero)
        oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), height, 0};
    if (myRigid) myRigid->isKinematic = false;
    timeLerpJump = 1;
    countTimeFallNormal = 0;
    maxHeightJump = height + jumpNormalHeight;

    auto flight = [&](float speed, float top) {
        speedJump = speed * numSpeedAct;
        if (myRigid) myRigid->isKinematic = true;
        timeLerpJump = 0.02f;
        maxHeightJump = top;
    };
    bool flying = true;
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad && !Modules::useTemple) {
        flight(speedJumpBonus, jumpBonusHeight);
        flying = false;
        Modules::startBonusRoad = false;
        if (Modules::panelBGEffectBonus) {
            Modules::panelBGEffectBonus->SetActive(true);
            if (auto* ani = Modules::panelBGEffectBonus->GetComponent<Animator>()) ani->SetTrigger("TriOpen");
        }
        Modules::underBridge = false;
    } else if (Modules::useJumper) {
        flight(speedJumpJumper, jumpJumperHeight);
        timeLerpJump = 0.015f;
        countTimeFallJumper = 0;
        PlayClip(Modules::audioTrapoline);
        PlayClip(audioJumpJumper);
    } else if (Modules::useRocket) {
        flight(speedJumpRocket, jumpRocketHeight);
        PlayClip(Modules::audioJetpackStart);
    } else if (Modules::useCable) {
        flight(speedJumpCable, jumpCableHeight);
        PlayClip(Modules::audioCable);
    } else if (Modules::useJetBall) {
        flight(speedJumpJetBall, jumpJetBallHeight);
        PlayClip(Modules::audioJetBall);
    } else {
        flying = false;
        TaskData::countScoreNoJump = 0;
        for (auto [task, target] : {std::pair{3, 20.f}, {19, 30.f}, {91, 2000.f}, {99, 300.f}, {151, 70.f}})
            Task(task, target);
        if (Modules::useBoat) Task(141, 10);
        speedJump = speedJumpNormal * numSpeedAct;
        if (useWaterRamp) {
            Modules::speedSneakerJump = 0.35f;
            countTimeFallPower = 0;
        } else if (Modules::usePower) {
            // A low ceiling turns the high jump into a normal one; the speed bonus stays. Under
            // a bridge, a hero already high above the road keeps to a normal jump too.
            RaycastHit hit;
            CameraController* follow = Follow();
            bool underHighBridge = Modules::underBridge && follow && height > follow->GetHeightBasicNow() + 4;
            bool blocked = underHighBridge || (RayHit(RayPoint(), Vector3::up(), hit) &&
                                               hit.point.y <= height + jumpPowerHeight + 3.6f);
            if (!blocked) {
                timeLerpJump = 0.5f;
                speedJump = speedJumpPower * numSpeedAct;
                maxHeightJump = height + jumpPowerHeight;
            }
            Modules::speedSneakerJump = 0.35f;
            countTimeFallPower = 0;
        }
    }
    if (flying) {
        // A flight keeps to the middle three lanes.
        if (numberLaneNew >= 2) {
            MoveLeft(false);
        } else if (numberLaneNew <= -2) {
            MoveRight(false);
        }
        Modules::underBridge = false;
    }

    mesSwipeJump = true;
    doneJumpHero = false;
    if (myRigid) {
        myRigid->useGravity = false;
        myRigid->interpolation = RigidbodyInterpolation::None;
    }
    timeBeginJump = 1;
    addMoreMove = 0;
    mesStartJump = true;

    // The camera trails a flight the more the higher it goes, and a jump the less.
    if (doneMoveLeftRight) {
        if (CameraController* follow = Follow()) {
            float h = Height();
            if (flying) {
                follow->timeFollow = timeLerpJump * h;
            } else if (h != 0) {
                follow->timeFollow = timeLerpJump / h;
            }
        }
    }
}

void HeroController::RunJumpHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartJump = false;
        return;
    }
    if (!mesStartJump) return;
    timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
    Transform* t = transform();
    Vector3 p = t->position();
    p = Vector3::MoveTowards(p, {p.x, maxHeightJump, 0}, speedJump / timeBeginJump * Time::deltaTime());
    t->SetPosition(p);
    if (maxHeightJump - p.y <= 0) {
        SetFallJumpHero();
        return;
    }
    bool climbing =
        (Modules::useJumper && p.y < jumpJumperHeight) || (Modules::useRocket && p.y < jumpRocketHeight) ||
        (Modules::useCable && p.y < jumpCableHeight) || (Modules::useJetBall && p.y < jumpJetBallHeight);
    if (!climbing) return;
    if (CameraController* follow = Follow()) {
        // The view tilts during the climb.
        follow->timeFollow = timeLerpJump * p.y;
        Transform* cam = follow->transform();
        Quaternion r = cam->rotation();
        r.x -= 0.5f * Time::deltaTime();
        cam->SetRotation(r.normalized());
    }
}

void HeroController::SetFallJumpHero() {
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(0.3f);
            doneMoveLeftRight = true;
            stopMoveLeftRight = true;
        }
        return;
    }
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
    if (FlightSlotShowing()) return;

    float dt = Time::deltaTime();
    if (Modules::useJumper && countTimeFallJumper < timeFallJumper) {
        countTimeFallJumper += dt;
        return;
    }
    if (Modules::usePower && countTimeFallPower < timeFallPower) {
        countTimeFallPower += dt;
        return;
    }
    if (countTimeFallNormal < timeFallNormal) {
        countTimeFallNormal += dt;
        return;
    }
    checkFalling = true;
    mesStartJump = false;
    SetRigibodyNormal();
    oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), Height(), 0};
    AddForceHero(5);
    EndFlightAtFall();
    if (Modules::useJumper) Modules::useJumper = false;
}

// ---------------------------------------------------------------------------------------------
// Rolls, falls and the body

void HeroController::MoveDown(bool checkMoreMove) {
    if (!Playing() || Modules::lockControll) return;
    if (isDown || !CheckAniAllowDown()) {
        if (checkMoreMove) addMoreMove = 4;
        return;
    }
    GuideStepDown();
    PlayClip(Modules::useBoat ? Modules::audioBoatSpeedUp : Modules::audioSwipeDown);
    SetRigibodyNormal();
    AddForceHero(25);

    for (auto [task, target] :
         {std::pair{6, 10.f}, {9, 30.f}, {44, 40.f}, {93, 3000.f}, {107, 250.f}, {119, 100.f}, {150, 1000.f}})
        Task(task, target);
    if (numberLaneNew == 0) {
        Task(112, 500);
    } else if (numberLaneNew < 0) {
        Task(139, 200);
    } else {
        Task(147, 300);
    }
    if (typeRunOn == "GroundTrain") {
        Task(51, 30);
        Task(69, 200);
    } else if (typeRunOn == "MonoTrain") {
        Task(54, 30);
        Task(69, 200);
    }

    PlayDownClip();
    if (myCollider) {
        Transform* t = myCollider->transform();
        t->localScale.y = originScaleY * 0.5f;
        t->localPosition.y = originPointY * 0.5f;
    }
    doneJumpHero = true;
    mesStartJump = false;
    isDown = true;
    addMoreMove = 0;

    if (handleJumpSkisWall != 0 || !doneBackHero) {
        doneMoveLeftRight = stopMoveLeftRight = doneBackHero = true;
        mesStartBack = mesStartMove = false;
        Vector3 p = transform()->position();
        transform()->SetPosition({moveLeftRight * static_cast<float>(numberLaneOld), p.y, 0});
    }
    Modules::flyCamCatch = false;

    if (Modules::useBoat) {
        Modules::speedBoatUp = 0.18f;
        if (Modules::parSpeedFly)
            if (auto* ps = Modules::parSpeedFly->GetComponent<ParticleSystem>()) ps->Play(true);
        CancelInvoke("RemoveBoatSpeedUp");
        Invoke("RemoveBoatSpeedUp", 10);
        if (Modules::showDownBoat == 0) {
            Modules::showDownBoat = 1;
            Settings::SetInt("ShowDownBoat", 1);
            Settings::Save();
            SetShown(Modules::panelGameGuide, false);
        }
    }
    if (!Modules::useBoat) PlayBoardFlame();
}

bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown) return false;
    handleJumpSkisWall = 0;
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
    isDown = false;
    if (myCollider) {
        Transform* t = myCollider->transform();
        t->localScale.y = originScaleY;
        t->localPosition.y = originPointY;
    }
    return SetFallingAfterAction(addFore, checkDown);
}

bool HeroController::SetFallingAfterAction(bool addForce, bool checkDown) {
    StatusGame s = Modules::statusGame;
    if (s == StatusGame::flyScene || s == StatusGame::bonusEffect || Flying()) return false;
    if (addForce && !mesStartJump) AddForceHero(5);
    if (!doneJumpHero) return false;
    SetRigibodyNormal();
    if (checkDown && !CheckNearGround(5.5f) && !isDown) {
        checkFalling = true;
        SetAniFalling();
        return true;
    }
    return false;
}

bool HeroController::CheckNearGround(float heightCheck) const {
    RaycastHit hit;
    Vector3 from = RayPoint();
    if (!RayHit(from, Vector3::down(), hit)) return true;
    return std::fabs(from.y - hit.point.y) <= heightCheck;
}

void HeroController::AddForceHero(float value) {
    RemoveForceHero(false);
    if (!myRigid) return;
    myRigid->AddForce(Vector3::down() * (value * Modules::speedGame * numSpeedAct),
                      ForceMode::VelocityChange);
    myRigid->WakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
    if (!myRigid) return;
    myRigid->velocity = Vector3::zero();
    myRigid->angularVelocity = Vector3::zero();
    if (sleep) myRigid->Sleep();
}

void HeroController::SetRigibodyNormal() {
    if (!myRigid) return;
    myRigid->isKinematic = false;
    myRigid->useGravity = true;
    myRigid->interpolation = RigidbodyInterpolation::Interpolate;
}

void HeroController::HandleOnTerrain() {
    doneJumpHero = true;
    checkFalling = false;
    mesStartJump = false;
    oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), Height(), 0};
    Modules::speedSneakerJump = 0;
    ResetTimeFollow();
    statusHero = StatusHero::run;
}

void HeroController::AutoControlLast() {
    if (!Playing()) return;
    if (addMoreMove == 3) {
        MoveUp(true);
    } else if (addMoreMove == 4) {
        MoveDown(true);
    }
}

void HeroController::ResetStatus() {
    doneBackHero = doneJumpHero = doneMoveLeftRight = true;
    mesStartBack = mesStartJump = mesStartMove = false;
}

void HeroController::SetAniAfterFall() {
    if (Modules::useSkis) {
        typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    } else {
        typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
    }
}

void HeroController::SetStopEffectQuick() {
    if (Modules::speedBoatUp != 0 || Modules::speedBuleArrow != 0 || Flying()) return;
    if (!Modules::parSpeedFly) return;
    if (auto* ps = Modules::parSpeedFly->GetComponent<ParticleSystem>())
        ps->Stop(true, ParticleStopBehavior::StopEmitting);
}

void HeroController::CheckCeintBlock() {
    // Open sky allows a hoverbike; a tunnel or bridge overhead does not. Scenery on the default
    // layer has no say.
    if (Playing() && Modules::gameGuide != "YES" && !Modules::useBonus && !Modules::useTemple) {
        RaycastHit hit;
        if (!RayHit(RayPoint(), Vector3::up(), hit)) {
            Modules::SetAllowHoverbike(true);
        } else if (hit.layer != 0) {
            Modules::SetAllowHoverbike(false);
        }
    }
    // The time spent in one lane: the counter restarts at every lane change and restart.
    TaskData::countTimeStay += 0.5f;
    TaskData::countTimeRun += 0.5f;
    for (auto [task, target] :
         {std::pair{11, 6.f}, {22, 8.f}, {46, 10.f}, {79, 25.f}, {83, 25.f}, {154, 20.f}, {159, 30.f}})
        TaskData::HandleTaskStay(task, TaskData::countTimeStay, target);
}

float HeroController::GetGroundNear() const {
    float h = RayPoint().y;
    for (int i = 0; i < 6; ++i) {
        RaycastHit hit;
        if (!RayHit({0, h, 0}, Vector3::down(), hit) || !hit.gameObject) return 0;
        const auto* info = hit.gameObject->GetComponent<BarrierInformation>();
        if (hit.layer == GameLayers::kTerrain && (!info || info->neverDestroy)) {
            return hit.tag == "WaterSurface" ? hit.point.y : hit.point.y + groundProbeLift;
        }
        h = hit.point.y - 0.1f;
    }
    return 0;
}

void HeroController::PlaySneakerLeft() {
    PlayClip(Modules::audioSneakerLeft);
}

void HeroController::PlaySneakerRight() {
    PlayClip(Modules::audioSneakerRight);
}

// ---------------------------------------------------------------------------------------------
// Animation states

void HeroController::CallAniNew(const Clip& aniClip, TypeAniRun typeAni) {
    if (!aniHero || aniClip.empty() || !aniHero->HasState(0, aniClip)) return;
    mesAniRunNow = typeAni;
    Modules::IsHeroAniPlaying = true;
    aniHero->CrossFade(aniClip, 0.25f, 0, 0.0f, 0.75f);
}

bool HeroController::CheckAniRunBasic() const {
    int v = static_cast<int>(mesAniRunNow);
    return v >= static_cast<int>(TypeAniRun::runNormal) && v <= static_cast<int>(TypeAniRun::runJumper);
}

bool HeroController::CheckAniAllowReturnRun() const {
    int v = static_cast<int>(mesAniRunNow);
    return !(v >= static_cast<int>(TypeAniRun::jumpNormal) && v <= static_cast<int>(TypeAniRun::fallJumper));
}

bool HeroController::CheckAniAllowJump() const {
    int v = static_cast<int>(mesAniRunNow);
    if (v >= static_cast<int>(TypeAniRun::jumpNormal) &&
        v <= static_cast<int>(TypeAniRun::jumpSkisMagnetPower))
        return false;
    return !Flying();
}

bool HeroController::CheckAniAllowDown() const {
    return !Flying();
}

bool HeroController::CheckAniAllowSkis() const {
    return !Modules::useSkis && !Flying();
}

void HeroController::SetFinishAnimation() {
    Modules::IsHeroAniPlaying = false;
}

void HeroController::PlayAniSkis(std::string state) {
    if (aniSkis) aniSkis->Play(state, 0, 0.0f);
}

void HeroController::PlayAniBike(std::string state) {
    if (aniBike) aniBike->Play(state, 0, 0.0f);
}

void HeroController::ReturnRunBasic() {
    if (Modules::IsHeroAniPlaying) return;
    if (Modules::statusGame == StatusGame::over && statusHero == StatusHero::fallB) {
        ShowPanelCrack();
    } else if (Playing() && !CheckAniRunBasic()) {
        SetReturnRunBasic(true);
    }
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    if (ResetDown(true, true) || overBonusRoad) return;
    if (autoReturn && !CheckAniAllowReturnRun()) {
        if (checkFalling) SetAniFalling();
        return;
    }
    if (mesAniRunNow == TypeAniRun::callSkis) {
        if (typeAniRun == TypeAniRun::runSkisMagnet) {
            CallAniNew(aniRunSkisMagnet, TypeAniRun::runSkisMagnet);
        } else if (typeAniRun == TypeAniRun::runSkis) {
            CallAniNew(aniRunSkis, TypeAniRun::runSkis);
        }
        if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
        statusHero = StatusHero::run;
        return;
    }
    // Boards: hoverbikes are told apart by their catalogue record, which boards bring with them.
    bool hoverbike = false;
    bool boat = Modules::useBoat;
    bool sneakers = Modules::usePower;
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            CallAniNew(sneakers ? aniRunSneaker : aniRunNormal, typeAniRun);
            break;
        case TypeAniRun::runMagnet:
            CallAniNew(sneakers ? aniRunSneakerMagnet : aniRunMagnet, typeAniRun);
            break;
        case TypeAniRun::runSkis:
            CallAniNew(hoverbike ? aniRunCable : boat ? aniRunBoat : aniRunSkis, typeAniRun);
            SetShown(skisHide, true);
            break;
        case TypeAniRun::runSkisMagnet:
            CallAniNew(hoverbike ? aniRunCableMagnet
                       : boat    ? aniRunBoatMagnet
                                 : aniRunSkisMagnet,
                       typeAniRun);
            SetShown(skisHide, true);
            break;
        case TypeAniRun::runRocket:
            CallAniNew(aniRunRocket, typeAniRun);
            break;
        case TypeAniRun::runRocketMagnet:
            CallAniNew(aniRunRocketMagnet, typeAniRun);
            break;
        case TypeAniRun::runCable:
            CallAniNew(aniRunCable, typeAniRun);
            break;
        case TypeAniRun::runCableMagnet:
            CallAniNew(aniRunCableMagnet, typeAniRun);
            break;
        case TypeAniRun::runJetBall:
            CallAniNew(aniRunJetBall, typeAniRun);
            break;
        case TypeAniRun::runJetBallMagnet:
            CallAniNew(aniRunJetBallMagnet, typeAniRun);
            break;
        case TypeAniRun::runJumper:
            CallAniNew(PickClip(aniRunJumper), typeAniRun);
            break;
        default:
            break;
    }
    statusHero = StatusHero::run;
    if (stumbleSlow) {
        if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
        stumbleSlow = false;
    }
    AutoControlLast();
}

void HeroController::SetAniFalling() {
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            CallAniNew(aniFallNormal, TypeAniRun::fallNormal);
            break;
        case TypeAniRun::runMagnet:
            CallAniNew(aniFallMagnet, TypeAniRun::fallMagnet);
            break;
        case TypeAniRun::runSkis:
            CallAniNew(aniFallSkis, TypeAniRun::fallSkis);
            break;
        case TypeAniRun::runSkisMagnet:
            CallAniNew(aniFallSkisMagnet, TypeAniRun::fallSkisMagnet);
            break;
        default:
            break;
    }
    statusHero = StatusHero::fall;
}

void HeroController::PlayLaneClip(bool left) {
    bool cableBoard = Modules::useBoat;  // a hoverbike or a boat
    using T = TypeAniRun;
    auto side = [&](const Clip& l, const Clip& r, T tl, T tr) { CallAniNew(left ? l : r, left ? tl : tr); };
    auto sideList = [&](const ClipList& l, const ClipList& r, T tl, T tr) {
        CallAniNew(PickClip(left ? l : r), left ? tl : tr);
    };
    switch (typeAniRun) {
        case T::runNormal:
            side(aniLeftNormal, aniRightNormal, T::moveNormalLeft, T::moveNormalRight);
            break;
        case T::runMagnet:
            side(aniLeftMagnet, aniRightMagnet, T::moveMagnetLeft, T::moveMagnetRight);
            break;
        case T::runSkis:
            if (cableBoard) {
                sideList(aniLeftCable, aniRightCable, T::moveSkisLeft, T::moveSkisRight);
            } else {
                side(aniLeftSkis, aniRightSkis, T::moveSkisLeft, T::moveSkisRight);
            }
            break;
        case T::runSkisMagnet:
            if (cableBoard) {
                sideList(aniLeftCableMagnet, aniRightCableMagnet, T::moveSkisMagnetLeft,
                         T::moveSkisMagnetRight);
            } else {
                side(aniLeftSkisMagnet, aniRightSkisMagnet, T::moveSkisMagnetLeft, T::moveSkisMagnetRight);
            }
            break;
        case T::runRocket:
            side(aniLeftRocket, aniRightRocket, T::moveRocketLeft, T::moveRocketRight);
            break;
        case T::runRocketMagnet:
            side(aniLeftRocketMagnet, aniRightRocketMagnet, T::moveRocketMagnetLeft,
                 T::moveRocketMagnetRight);
            break;
        case T::runCable:
            sideList(aniLeftCable, aniRightCable, T::moveCableLeft, T::moveCableRight);
            break;
        case T::runCableMagnet:
            sideList(aniLeftCableMagnet, aniRightCableMagnet, T::moveCableMagnetLeft,
                     T::moveCableMagnetRight);
            break;
        case T::runJetBall:
            side(aniLeftJetBall, aniRightJetBall, T::moveJetBallLeft, T::moveJetBallRight);
            break;
        case T::runJetBallMagnet:
            side(aniLeftJetBallMagnet, aniRightJetBallMagnet, T::moveJetBallMagnetLeft,
                 T::moveJetBallMagnetRight);
            break;
        default:
            break;
    }
}

void HeroController::PlayJumpClip() {
    using T = TypeAniRun;
    bool power = Modules::usePower;
    bool boat = Modules::useBoat;
    bool hoverbike = false;
    auto board = [&](const ClipList& cable, const ClipList& boatClips,
                     const ClipList& skis) -> const ClipList& {
        return hoverbike ? cable : boat ? boatClips : skis;
    };
    switch (typeAniRun) {
        case T::runNormal:
            CallAniNew(PickClip(power ? aniJumpPower : aniJumpNormal), power ? T::jumpPower : T::jumpNormal);
            break;
        case T::runMagnet:
            CallAniNew(PickClip(power ? aniJumpMagnetPower : aniJumpMagnet),
                       power ? T::jumpMagnetPower : T::jumpMagnet);
            break;
        case T::runSkis:
            if (power) {
                CallAniNew(PickClip(board(aniJumpCablePower, aniJumpBoatPower, aniJumpSkisPower)),
                           T::jumpSkisPower);
            } else {
                CallAniNew(PickClip(board(aniJumpCable, aniJumpBoat, aniJumpSkis)), T::jumpSkis);
            }
            break;
        case T::runSkisMagnet:
            if (power) {
                CallAniNew(
                    PickClip(board(aniJumpCableMagnetPower, aniJumpBoatMagnetPower, aniJumpSkisMagnetPower)),
                    T::jumpSkisMagnetPower);
            } else {
                CallAniNew(PickClip(board(aniJumpCableMagnet, aniJumpBoatMagnet, aniJumpSkisMagnet)),
                           T::jumpSkisMagnet);
            }
            break;
        default:
            break;
    }
}

void HeroController::PlayDownClip() {
    using T = TypeAniRun;
    bool cableBoard = Modules::useBoat;  // a hoverbike or a boat
    switch (typeAniRun) {
        case T::runNormal:
            CallAniNew(PickClip(aniDownNormal), T::downNormal);
            break;
        case T::runMagnet:
            CallAniNew(PickClip(aniDownMagnet), T::downMagnet);
            break;
        case T::runSkis:
            CallAniNew(PickClip(cableBoard ? aniDownCable : aniDownSkis), T::downSkis);
            break;
        case T::runSkisMagnet:
            CallAniNew(PickClip(cableBoard ? aniDownCableMagnet : aniDownSkisMagnet), T::downSkisMagnet);
            break;
        default:
            break;
    }
}

void HeroController::SetupShowMenu(int indexValue) {
    onlyShowMenu = indexValue;
    if (onlyShowMenu < 1) return;
    if (auto* body = GetComponent<Rigidbody>()) World::Get().Destroy(body);
    if (myCollider) World::Get().Destroy(myCollider.get());
}

float HeroController::CallAniMenu(const Clip& aniClip) {
    if (!aniHero || aniClip.empty()) return 0;
    if (!aniHero->Play(aniClip, 0, 0.0f)) return 0;
    Modules::IsHeroAniPlaying = true;
    return aniHero->GetCurrentAnimatorStateInfo(0).length;
}

// ---------------------------------------------------------------------------------------------
// Contacts

void HeroController::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other || onlyShowMenu >= 1) return;
    const auto* info = other->GetComponent<BarrierInformation>();
    Transform* self = transform();
    Vector3 heroPos = self->position();
    Transform* otherT = other->transform();
    Vector3 objPos = otherT->position();

    if (Modules::statusGame == StatusGame::over && statusHero == StatusHero::fallA &&
        other->CompareTag("WaterSurface")) {
        if (Modules::parWaterDown) {
            float y = objPos.y + otherT->lossyScale().y * 0.5f + 0.1f;
            Instantiate(Modules::parWaterDown.get(), Vector3{heroPos.x, y, heroPos.z},
                        Quaternion::identity());
        }
        gameObject()->SetActive(false);
        return;
    }

    // Just after a revive the middle lane lets the hero through everything but walls.
    bool wall = info && (info->isWallLeft || info->isWallRight);
    if (Mathf::RoundToInt(heroPos.x) == 0 &&
        Time::time() - Modules::timeSaveMeLatest < Modules::timeSaveMeAllow && !wall)
        return;

    int id = InstanceId(other);
    StatusGame status = Modules::statusGame;
    if (status != StatusGame::play && status != StatusGame::flyScene) {
        checkEnterExitCol = id;
        return;
    }

    doneJumpHero = true;
    if (status != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;
    typeCollider = TypeCollider::bottom;
    bool below = false;
    bool hard = false;
    if (info && heroPos.y < ObstacleOf(other, info)->transform()->position().y - 2.0f) {
        typeCollider = TypeCollider::front;
        below = true;
    }

    if (!collision.contacts.empty() && !below) {
        Vector3 mean;
        for (const ContactPoint& c : collision.contacts) mean += c.point;
        mean = mean / static_cast<float>(collision.contacts.size());
        Transform* body = myCollider ? myCollider->transform() : self;
        Vector3 local = body->InverseTransformPoint(mean);
        float fromOldLane = std::fabs(objPos.x - oldPointBefore.x);
        bool stumbleTest = false;
        if (local.y < (isDown ? -0.05f : -0.3f)) {
            typeCollider = TypeCollider::bottom;
            if (info && info->typeBarrier != TypeBarrier::neverFall &&
                mean.y < objPos.y + otherT->lossyScale().y * 0.5f - 2.5f)
                typeCollider = TypeCollider::front;
            float tilt = otherT->localEulerAngles().x;
            bool tilted = std::fabs(tilt) > 1e-3f && std::fabs(tilt - 360.0f) > 1e-3f;
            if (tilted && fromOldLane >= 1.5f) {
                if (local.x < -0.05f) {
                    typeCollider = TypeCollider::left;
                } else if (local.x > 0.05f) {
                    typeCollider = TypeCollider::right;
                }
            }
            stumbleTest = typeCollider == TypeCollider::front;
        } else if (local.x < -0.05f || local.x > 0.05f) {
            typeCollider = local.x < 0 ? TypeCollider::left : TypeCollider::right;
            // An obstacle in the lane the hero came from meets it head-on.
            if (fromOldLane < 1.5f) {
                typeCollider = TypeCollider::front;
                stumbleTest = true;
            }
        } else {
            typeCollider = TypeCollider::front;
            bool runOn = info && info->typeBarrier == TypeBarrier::neverFall && fromOldLane < 1.5f;
            if (objPos.z < heroPos.z || runOn) {
                typeCollider = TypeCollider::bottom;
                maxHeightJump = heroPos.y - 0.5f;
            } else {
                stumbleTest = true;
            }
        }
        if (stumbleTest && !wall) CheckStumbleSide(mean.x, objPos.x);
    }

    if (info) {
        if (info->typeBarrier == TypeBarrier::slowSpeed) {
            typeCollider = TypeCollider::slower;
        } else if (info->typeBarrier == TypeBarrier::alwaysFall) {
            typeCollider = TypeCollider::front;
            hard = true;
        }
        if (typeCollider == TypeCollider::front || typeCollider == TypeCollider::bottom) {
            if (info->isWallLeft) {
                typeCollider = TypeCollider::left;
            } else if (info->isWallRight) {
                typeCollider = TypeCollider::right;
            }
        }
    }
    if (typeCollider == TypeCollider::bottom) checkEnterExitCol = id;

    if (Flying()) return;
    CheckBoatGround(other);

    switch (typeCollider) {
        case TypeCollider::bottom:
            LandOn(other);
            break;
        case TypeCollider::left:
        case TypeCollider::right:
            SideHandling(other, hard);
            break;
        case TypeCollider::front:
            // On a hoverboard the board takes the crash.
            if (Modules::useSkis) RebornSkis(hard);
            if (!Modules::useSkis && info) {
                PlayClip(Modules::audioColliderDie);
                ColliderWithBarrier(info->typeFalling);
            }
            break;
        case TypeCollider::slower:
            if (!Modules::useBoat && !Modules::useSkis) CallAniNew(PickClip(aniStumble), TypeAniRun::stumble);
            stumbleSlow = true;
            ColliderObjectSlowSpeed(0.5f);
            break;
        case TypeCollider::top:
            return;
    }
    oldCol = id;
}

void HeroController::LandOn(GameObject* other) {
    if (!checkFalling || Modules::statusGame == StatusGame::flyScene) return;
    HandleOnTerrain();
    if (Modules::useBoat) ShowBoatSparks(true);
    typeRunOn = "Null";
    const auto* info = other->GetComponent<BarrierInformation>();
    if (info && info->parentBarrier && InstanceId(other) != oldCol) {
        GameObject* obstacle = info->parentBarrier.get();
        if (obstacle->CompareTag("Barrier")) {
            Task(23, 2);
            Task(60, 15);
            Task(77, 25);
            typeRunOn = "Barrier";
            PlayClip(Modules::audioCollider);
            if (!Modules::useBoat && !Modules::useSkis) {
                CallAniNew(PickClip(aniStumble), TypeAniRun::stumble);
                stumbleSlow = true;
            }
        } else if (obstacle->CompareTag("MonoTrain")) {
            Task(33, 10);
            Task(129, 50);
            typeRunOn = "MonoTrain";
        } else if (obstacle->CompareTag("GroundTrain")) {
            Task(35, 10);
            Task(129, 50);
            typeRunOn = "GroundTrain";
        }
    }
    if (!isDown && !stumbleSlow) SetReturnRunBasic(false);
    AutoControlLast();
}

void HeroController::SideHandling(GameObject* other, bool hard) {
    (void)hard;  // a hard contact resets the lane when a board takes the hit
    if (!doneBackHero) {
        if (!Modules::useSkis) ColliderWithBarrier(TypeFalling::backScene);
        if (Modules::useSkis) RebornSkis(hard);
        return;
    }
    if (handleJumpSkisWall != 0) return;
    const auto* info = other->GetComponent<BarrierInformation>();
    bool left = typeCollider == TypeCollider::left;
    if (info && info->supportSkis && Modules::useSkis) {
        JumpHero(false);
        handleJumpSkisWall = left ? 1 : 2;
        PlayBoardSparks(left);
        bool cableBoard = Modules::useBoat;
        if (Modules::useMagnet) {
            CallAniNew(cableBoard ? (left ? aniLeftCableWallMagnet : aniRightCableWallMagnet)
                                  : (left ? aniLeftSkisWallMagnet : aniRightSkisWallMagnet),
                       left ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallRightSkisMagnet);
        } else {
            CallAniNew(cableBoard ? (left ? aniLeftCableWall : aniRightCableWall)
                                  : (left ? aniLeftSkisWall : aniRightSkisWall),
                       left ? TypeAniRun::wallLeftSkis : TypeAniRun::wallRightSkis);
        }
        doneMoveLeftRight = true;
        stopMoveLeftRight = true;
        return;
    }
    ColliderObjectSlowSpeed(0);
    GetCollWhenBack();
    if (doneBackHero) {
        BackHero(1.0f);
        doneMoveLeftRight = true;
        stopMoveLeftRight = true;
    }
}

void HeroController::OnCollisionExit(const Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other || !Playing() || onlyShowMenu >= 1 || InstanceId(other) != checkEnterExitCol) return;
    if (mesStartJump) {
        const auto* info = other->GetComponent<BarrierInformation>();
        GameObject* obstacle = info ? ObstacleOf(other, info) : nullptr;
        if (obstacle && (obstacle->CompareTag("GroundTrain") || obstacle->CompareTag("MonoTrain")))
            Task(15, 20);
    }
    if (mesStartMove || mesStartJump || mesStartBack) return;
    // Walked off an edge.
    SetRigibodyNormal();
    AddForceHero(5.0f);
    if (!isDown && !CheckNearGround(5.5f)) {
        checkFalling = true;
        SetAniFalling();
        ResetTimeFollow();
    }
}

void HeroController::CheckStumbleSide(float pointA, float pointB) {
    // Only a graze of an obstacle's edge in the hero's own lane.
    if (!(std::fabs(pointB - oldPointBefore.x) < 1.5f && std::fabs(pointA - pointB) > 1.0f)) return;
    if (Modules::useBoat || Modules::useSkis) {
        stumbleSide = false;
        typeCollider = TypeCollider::front;
        return;
    }
    typeCollider = TypeCollider::bottom;
    if (pointA < pointB) {
        CallAniNew(aniSideLeft, TypeAniRun::seeSideLeft);
    } else {
        CallAniNew(aniSideRight, TypeAniRun::seeSideRight);
    }
    ShowStunned(effectStunned);
    stumbleSide = true;
    ColliderObjectSlowSpeed(0);
}

void HeroController::ColliderObjectSlowSpeed(float moreSpeed) {
    if (!Playing() || Modules::gameGuide == "YES") return;
    if (!Modules::useTemple && !Modules::useBoat) Modules::distanceEnemy -= 1;
    if (static_cast<int>(Modules::distanceEnemy) == 0) {
        if (!Modules::useSkis) {
            ColliderWithBarrier(TypeFalling::policeCatch);
        } else {
            RemoveProgress(TypeItems::hoverboard, true);
            Modules::distanceEnemy = 2;
            statusHero = StatusHero::run;
        }
    } else if (!Flying()) {
        Modules::speedAddMoreUse = Modules::speedSlowCollider + moreSpeed;
        CancelInvoke("UpdateFarEnemy");
        Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    }
    PlayClip(Modules::audioCollider);
    Vibrate();
}

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    if (Modules::statusGame == StatusGame::stop) return;
    if (Modules::useBoat) typeDie = TypeFalling::backScene;
    if (typeDie == TypeFalling::policeCatch) {
        RaycastHit hit;
        if (RayHit(RayPoint(), Vector3::down(), hit) && hit.tag == "WaterSurface") {
            typeDie = TypeFalling::backScene;
            Modules::distanceEnemy = 2;
        }
    }
    SetShown(effectStunned, false);
    if (Modules::useSkis || Modules::useBoat) RemoveSkisItem(false, false);
    // The bonus road and the temple have their own way down; the run goes on there.
    if (Modules::useBonus || Modules::useTemple) return;

    doneJumpHero = true;
    mesStartJump = false;
    if (CameraController* follow = Follow()) follow->ResetDeltaPoint();
    usingNextGate = false;
    if (doneBackHero) {
        BackHero(1.0f);
        doneMoveLeftRight = true;
        stopMoveLeftRight = true;
    }
    Modules::speedBoatUp = 0;
    SetStopEffectQuick();
    Modules::speedBuleArrow = 0;
    SetStopEffectQuick();
    CancelInvoke();

    float delay = 1;
    switch (typeDie) {
        case TypeFalling::front:
            statusHero = StatusHero::fallA;
            CallAniNew(aniDieFront, TypeAniRun::dieFront);
            break;
        case TypeFalling::back:
            statusHero = StatusHero::fallA;
            CallAniNew(aniDieBack, TypeAniRun::dieBack);
            break;
        case TypeFalling::backScene:
            statusHero = StatusHero::fallB;
            CallAniNew(aniDieBackScene, TypeAniRun::dieBackScene);
            // Thrown out of the scene: the camera stays rigidly on the hero.
            if (CameraController* follow = Follow()) follow->timeFollow = 0;
            delay = 2;
            break;
        case TypeFalling::policeCatch:
            CallAniNew(aniDieCatch, TypeAniRun::dieCatch);
            TaskData::HandleTaskLess(29, TaskData::countTimeRun, 10);
            TaskData::HandleTaskLess(108, TaskData::countTimeRun, 5);
            Modules::distanceEnemy = 0;
            if (PageMainGame* page = MainPage()) {
                GameObject* chaserObject = page->createEnemyLeft.get();
                if (auto* chaser = chaserObject ? chaserObject->GetComponent<EnemyController>() : nullptr) {
                    chaser->CallAniNew(chaser->aniStan, StatusHero::fallA);
                    chaser->SetNearFarPoint(false);
                }
            }
            delay = 3;
            break;
    }
    SetShown(Modules::panelChallenge, false);
    Modules::statusGame = StatusGame::over;
    Invoke("ShowBoxSaveMe", delay);
    if (PageMainGame* page = MainPage()) page->UpdateScoreNow();
    Vibrate();
}

// ---------------------------------------------------------------------------------------------
// Bounce back to the old lane

void HeroController::BackHero(float timeMore) {
    Task(55, 6);
    Task(125, 8);
    Task(155, 12);
    RemoveForceHero(true);
    sightCheckBack = oldPointBefore.x < transform()->position().x ? -1 : 1;
    numberLaneNew = numberLaneOld;
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    doneBackHero = false;
    if (myRigid) {
        myRigid->isKinematic = false;
        myRigid->useGravity = false;
        myRigid->interpolation = RigidbodyInterpolation::Interpolate;
    }
    mesStartMove = false;
    mesStartBack = true;
}

void HeroController::GetCollWhenBack() {
    listCollCheck.clear();
    for (Collider* c : Physics::OverlapSphere(transform()->position(), 15, 1u << GameLayers::kBarrier))
        listCollCheck.emplace_back(c);
}

void HeroController::RunBackHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartBack = false;
        return;
    }
    if (!mesStartBack) return;
    Transform* t = transform();
    for (const auto& c : listCollCheck) {
        if (!c || !c->bounds().Contains(t->position())) continue;
        // Bounced into another obstacle.
        if (Modules::useSkis) RebornSkis(false);
        if (!Modules::useSkis) {
            ColliderWithBarrier(TypeFalling::backScene);
            mesStartBack = false;
        }
        break;
    }
    Vector3 p = t->position();
    t->SetPosition(Vector3::MoveTowards(p, {oldPointBefore.x, p.y, 0}, speedBack * Time::deltaTime()));
    if ((oldPointBefore.x - t->position().x) * static_cast<float>(sightCheckBack) <= 0) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    Task(27, 3);
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
    handleJumpSkisWall = 0;
    doneBackHero = true;
    mesStartBack = false;
    StatusGame s = Modules::statusGame;
    if (s == StatusGame::flyScene || s == StatusGame::bonusEffect || Flying()) return;
    Vector3 p = transform()->position();
    transform()->SetPosition({oldPointBefore.x, p.y, 0});
    SetRigibodyNormal();
    if (Playing() && mesAniRunNow == TypeAniRun::runNormal) {
        if (Random::Range(0, 2) == 0) {
            CallAniNew(aniSideLeft, TypeAniRun::seeSideLeft);
        } else {
            CallAniNew(aniSideRight, TypeAniRun::seeSideRight);
        }
        ShowStunned(effectStunned);
    }
    RemoveForceHero(false);
    AddForceHero(5.0f);
}

void HeroController::HandleBackHero(float timeMore) {
    if (!doneBackHero) return;
    BackHero(timeMore);
    doneMoveLeftRight = true;
    stopMoveLeftRight = true;
}

void HeroController::RemoveSpeedSlow() {
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}

void HeroController::SetStopGame() {
    SetRigibodyNormal();
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu);
    statusHero = StatusHero::fallB;
    Modules::statusGame = StatusGame::stop;
    SetShown(Modules::panelBGEffectBonus, false);
    CancelInvoke();
}

void HeroController::SetBackObjectFollow() {
    if (CameraController* follow = Follow()) follow->ResetDeltaPoint();
    usingNextGate = false;
}

void HeroController::UpdateFarEnemy() {
    Modules::distanceEnemy = static_cast<int>(Modules::distanceEnemy) + 1;
    if (static_cast<int>(Modules::distanceEnemy) >= 3) Modules::distanceEnemy = 2;
}

void HeroController::ShowPanelCrack() {
    if (!Modules::panelCrackGlass || Modules::panelCrackGlass->activeSelf()) return;
    Modules::panelCrackGlass->SetActive(true);
    PlayClip(Modules::audioBrokenGlass);
}
