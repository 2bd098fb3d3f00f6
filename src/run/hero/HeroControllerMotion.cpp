// HeroController's motion: lanes, jumps, rolls, falls and the body's forces.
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
#include "run/hero/HeroController.h"
#include "run/hero/HeroSteps.h"
#include "run/items/ModulesItems.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/ETFXRotation.h"
#include "run/scenes/BonusRoadDown.h"
#include "run/scenes/BonusRoadRun.h"
#include "run/track/TerrainController.h"
#include "state/GameLayers.h"
#include "state/Modules.h"
#include "state/gear/SkisController.h"
#include "tasks/TaskData.h"

using namespace engine;
using namespace HeroSteps;

// ---------------------------------------------------------------------------------------------
// Lanes

int HeroController::GetTotalLaneNow() const {
    RaycastHit hit;
    // The ray rises from far below the world's origin, so it meets the underside of the road
    // first, wherever the hero is. With nothing hit, the road counts as three lanes wide.
    if (!RayHit({0, -150, 0}, Vector3::up(), hit) || !hit.transform) return 3;
    float scaleX = hit.transform->localScale.x;
    // The road's width stands for its lane count: a scale of 22 gives five lanes, 18 gives four,
    // and exactly 15 still gives three.
    if (scaleX > 20) return 5;
    if (scaleX > 15) return 4;
    return 3;
}

// Lanes are counted from 0 in the centre. Five lanes run from -2 to 2, three from -1 to 1, and
// four from -1 to 2, so the extra lane is on the right. On four lanes a move left from -1 aims at
// -2 and is refused, while a move right from 1 reaches 2.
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
    MoveSideways(true);
}

void HeroController::MoveRight(bool) {
    MoveSideways(false);
}

void HeroController::MoveSideways(bool left) {
    if (!Playing() || Modules::runCrossroads || Modules::lockControll) return;
    // A crossroads may take the swipe as its own; the lane then stays as it is.
    if (CheckCrossroads(left ? Vector3::left() : Vector3::right())) return;
    bool narrow = Modules::useBonus || Flying();
    // In the bonus run and in flight only lanes -1 to 1 are open: a move left from 0 passes, one
    // from -1 does not.
    if (narrow && (left ? numberLaneNew < 0 : numberLaneNew > 0)) return;
    // On a wall ride the lane beyond may not exist, so the check is left to MoveHero, which knows
    // which wall is ridden. The guide step comes after these refusals, so that a refused swipe
    // does not count for it.
    if (handleJumpSkisWall == SkisWall::none && !LaneMoveAllowed(left, true)) return;
    if (left)
        GuideStepLeft();
    else
        GuideStepRight();
    // Boards with sounds of their own play them for each move.
    const SkisController* board = BoardRidden();
    AudioClipPtr own;
    if (board && board->haveSwipe) own = left ? board->swipeLeft : board->swipeRight;
    PlayClip(Modules::useBoat ? Modules::audioBoatSwipeMove : own ? own : Modules::audioSwipeMove);
    MoveHero(left);
    // In a jump or fall the clip already playing goes on, and a pending drone catch is kept as
    // well.
    if ((!doneJumpHero && !Flying()) || checkFalling) return;
    PlayLaneClip(left);
    Modules::flyCamCatch = false;
}

// Sets up a lane change and leaves the movement to RunMoveHero. numberLaneOld is the lane the move
// starts from and numberLaneNew the one it aims at; they differ while the move is under way.
void HeroController::MoveHero(bool moveLeft) {
    // A wall ride answers a move toward its wall itself, whatever lies beyond.
    const bool riding = handleJumpSkisWall != SkisWall::none;
    if (!LaneMoveAllowed(moveLeft, !riding)) return;

    // A swipe during an unfinished move chains from its target: on the way from 0 to 1, another
    // swipe right makes 1 the start and 2 the target, and a swipe left goes back to 0.
    if (!doneMoveLeftRight) numberLaneOld = numberLaneNew;
    if (riding) {
        if ((!moveLeft && handleJumpSkisWall == SkisWall::right) ||
            (moveLeft && handleJumpSkisWall == SkisWall::left)) {
            // A swipe toward the ridden wall starts no new move. The wall state is not cleared, so
            // the ride goes on.
            numberLaneNew = numberLaneOld;
            return;
        }
        // The first check skipped the target because of the wall; a move away from it needs a real
        // lane to land in.
        if (!LaneMoveAllowed(moveLeft, true)) return;
        stopMoveLeftRight = false;
        handleJumpSkisWall = SkisWall::none;
    }
    // A new move cuts short the way back after a bump. The lane now held becomes the start, and
    // the list of bumps is emptied for the next one.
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
    // The sideways motion is written straight to the transform, so leftover velocity would add to
    // it.
    RemoveForceHero(true);
    if (!Flying() && myRigid) myRigid->interpolation = RigidbodyInterpolation::Interpolate;

    stopMoveLeftRight = false;
    mesSwipeJump = false;
    mesStartMove = true;
    addMoreMove = MoreMove::none;
    numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;

    TaskData::countTimeStay = 0;
    // Measured once at the start; RunMoveHero uses this answer for the whole move.
    checkInAir = CheckOnTheAir();
}

// One frame of the lane change set up by MoveHero. Entering the fly scene or the bonus effect
// drops the move where it stands, without the snap to a lane.
void HeroController::RunMoveHero() {
    StatusGame s = Modules::statusGame;
    if (s == StatusGame::flyScene || s == StatusGame::bonusEffect) mesStartMove = false;
    if (!mesStartMove || stopMoveLeftRight) return;
    float dt = Time::deltaTime();
    Vector3 p = transform()->position();
    // A hero who changes lane during a fall sinks by 15 units a second, since MoveHero has just
    // stopped the body.
    if (checkFalling && checkInAir) p.y -= 15 * dt;
    p.x += speedMove * dt * static_cast<float>(sightCheckMove);
    p.z = 0;
    transform()->SetPosition(p);
    // The sign makes one test serve both directions, and overshoot counts as arrival. With lanes 4
    // apart, a move left to -4 that has reached -4.2 gives 0.2 * -1 = -0.2, so the move is done.
    if ((moveLeftRight * static_cast<float>(numberLaneNew) - p.x) * static_cast<float>(sightCheckMove) <= 0)
        SetDoneMoveLeftRight();
}

// Snaps the hero to the exact middle of the lane, which removes any overshoot, and settles the
// lane state before a remembered jump or roll is played.
void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = SkisWall::none;
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
    doneMoveLeftRight = true;
    mesStartMove = false;
    Vector3 p = transform()->position();
    p.x = moveLeftRight * static_cast<float>(numberLaneNew);
    p.z = 0;
    transform()->SetPosition(p);
    numberLaneOld = numberLaneNew;
    oldPointBefore = p;
    // Pushes the hero down unless a jump began during this move: JumpHero sets mesSwipeJump and
    // MoveHero clears it.
    SetFallingAfterAction(!mesSwipeJump, true);
    // May start a jump or roll at once, and JumpHero reads doneMoveLeftRight and numberLaneOld, so
    // both must be settled by now.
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
    // The hero is in the air when the ground lies at least 1 below: at height 3, ground at 2.5 is
    // still contact and ground at 2 is air. No ground at all counts as air.
    return hit.point.y + 1 <= p.y;
}

// ---------------------------------------------------------------------------------------------
// Jumps

void HeroController::MoveUp(bool checkMoreMove) {
    if (!Playing() || Modules::lockControll) return;
    // A jump in progress blocks another one, but a hero on a wall ride or on the way back from a
    // bump may jump again.
    bool jumping = !doneJumpHero && doneBackHero && handleJumpSkisWall == SkisWall::none;
    if (jumping || !CheckAniAllowJump()) {
        // The refused jump is remembered and tried again by AutoControlLast when the next lane
        // move ends. Without checkMoreMove it is lost.
        if (checkMoreMove) addMoreMove = MoreMove::jump;
        return;
    }
    GuideStepUp();
    if (Modules::useSkis) {
        const SkisController* board = BoardRidden();
        PlayClip(board && board->haveSwipe && board->swipeUp ? board->swipeUp : Modules::audioSkisJumpStart);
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
    // A jump under a drone on its slow pass catches it, or just misses it.
    const int drone = CheckCatchFlyCam();
    // Only 1 is a catch; another non-zero answer just plays its clip. A roll or a lane move with
    // its own clip clears the flag again.
    if (drone == 1) Modules::flyCamCatch = true;
    if (drone != 0)
        PlayCatchClip(drone);
    else
        PlayJumpClip();
    statusHero = StatusHero::jump;
}

// Prepares every kind of climb: plain and sneaker jumps, trampoline, flights and the ride to the
// bonus road. It chooses the top height and the speed, and RunJumpHero then does the climbing
// frame by frame. The flags in Modules decide the kind, so they must be set before the call.
void HeroController::JumpHero(bool useWaterRamp) {
    RemoveSkisBeforeJump();
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;
    float height = Height();
    // During a lane move or a way back, the point where that began is kept.
    if (doneMoveLeftRight && doneJumpHero && doneBackHero)
        oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), height, 0};
    if (myRigid) myRigid->isKinematic = false;
    timeLerpJump = 1;
    countTimeFallNormal = 0;
    maxHeightJump = height + jumpNormalHeight;

    // Shared by the climbs that physics must not disturb: the body turns kinematic, and
    // SetRigibodyNormal gives it back when the fall begins.
    auto flight = [&](float speed, float top) {
        speedJump = speed * numSpeedAct;
        if (myRigid) myRigid->isKinematic = true;
        timeLerpJump = 0.02f;
        maxHeightJump = top;
    };
    bool flying = true;
    // Tested first, so the bonus ride wins over an item still in use. It does not count as flying:
    // the hero is not steered toward the middle, and the camera follows as in a jump.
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
        // Wings and brooms take off with a sound of their own.
        PlayClip(JetpackIsWingOrBroom() ? Modules::audioRocket : Modules::audioJetpackStart);
    } else if (Modules::useCable) {
        flight(speedJumpCable, jumpCableHeight);
        PlayClip(Modules::audioCable);
    } else if (Modules::useJetBall) {
        flight(speedJumpJetBall, jumpJetBallHeight);
        PlayClip(Modules::audioJetBall);
    } else {
        flying = false;
        TaskData::countScoreNoJump = 0;
        TaskData::Report(TaskEvent::jump);
        if (Modules::useBoat) TaskData::Report(TaskEvent::boatJump);
        speedJump = speedJumpNormal * numSpeedAct;
        // A water ramp gives the sneakers' speed bonus but keeps the normal height, and it skips
        // the ceiling check.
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
            // With the hero at height 2 and a jumpPowerHeight of 10, a ceiling at 15.6 or lower
            // blocks the high jump, since 2 + 10 + 3.6 = 15.6.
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
            // A full move with all its checks, one lane inward: from 2 to 1.
            MoveLeft(false);
        } else if (numberLaneNew <= -2) {
            MoveRight(false);
        }
        Modules::underBridge = false;
    }

    // Set only after the steering move above, because MoveHero clears mesSwipeJump and
    // addMoreMove. Earlier, the jump would lose its mark, and the end of the lane move would push
    // the hero down.
    mesSwipeJump = true;
    doneJumpHero = false;
    if (myRigid) {
        // RunJumpHero places the hero itself, so gravity must not pull against it.
        myRigid->useGravity = false;
        myRigid->interpolation = RigidbodyInterpolation::None;
    }
    timeBeginJump = 1;
    addMoreMove = MoreMove::none;
    mesStartJump = true;

    // The camera trails a flight the more the higher it goes, and a jump the less.
    if (doneMoveLeftRight) {
        if (CameraController* follow = Follow()) {
            float h = Height();
            // A flight with 0.02 at height 10 gets 0.2, and a plain jump with 1 at height 4 gets
            // 0.25. The jump divides by the height, hence the test for zero.
            if (flying) {
                follow->timeFollow = timeLerpJump * h;
            } else if (h != 0) {
                follow->timeFollow = timeLerpJump / h;
            }
        }
    }
}

// One frame of the climb prepared by JumpHero. Each frame at the top calls SetFallJumpHero again,
// until that clears mesStartJump.
void HeroController::RunJumpHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartJump = false;
        return;
    }
    if (!mesStartJump) return;
    // The divisor grows by 0.01 per call, so the climb slows down: a speed of 30 has dropped to 20
    // after 50 calls, where the limit of 1.5 stops it.
    timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
    Transform* t = transform();
    Vector3 p = t->position();
    p = Vector3::MoveTowards(p, {p.x, maxHeightJump, 0}, speedJump / timeBeginJump * Time::deltaTime());
    t->SetPosition(p);
    // MoveTowards does not pass its target, so the top is met exactly.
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
        // Changing one component alone leaves a quaternion that is no longer of unit length, so it
        // is normalised before use.
        r.x -= 0.5f * Time::deltaTime();
        cam->SetRotation(r.normalized());
    }
}

// Runs once per frame while the hero is at the top. Each early return holds the hero there for
// another frame; the fall begins when none of them applies.
void HeroController::SetFallJumpHero() {
    CatchFlyCam();
    // The top of a wall ride sends the hero back to a lane instead of letting go. mesStartJump
    // stays set, so the next frame comes past this block and on to the fall.
    if (handleJumpSkisWall != SkisWall::none) {
        handleJumpSkisWall = SkisWall::none;
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(0.3f);
            doneMoveLeftRight = true;
            stopMoveLeftRight = true;
        }
        return;
    }
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
    // A flight lasts as long as its slot is on the screen.
    if (FlightSlotShowing()) return;
    // The top of the ride up to the bonus road: held there until the road turns round.
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad && !Modules::useTemple)
        if (auto* road = GetComponent<BonusRoadRun>(); road && road->EntryStep()) return;

    float dt = Time::deltaTime();
    // The waits that apply run one after another and add up: with a sneaker wait of 0.2 and a
    // normal one of 0.1, the hero hangs for about 0.3 seconds.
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
    // Must come before the push: the body may still be kinematic from a flight, and physics has to
    // move it again.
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
    // A refused roll is remembered in the same way as a refused jump.
    if (isDown || !CheckAniAllowDown()) {
        if (checkMoreMove) addMoreMove = MoreMove::roll;
        return;
    }
    GuideStepDown();
    const SkisController* board = BoardRidden();
    if (Modules::useBoat || RidingHoverbike())
        PlayClip(Modules::audioBoatSpeedUp);
    else
        PlayClip(board && board->haveSwipe && board->swipeDown ? board->swipeDown : Modules::audioSwipeDown);
    SetRigibodyNormal();
    // Five times the push of an ordinary fall, so a roll in mid-air brings the hero down fast.
    AddForceHero(25);

    TaskData::Report(TaskEvent::roll);
    TaskData::Report(numberLaneNew == 0  ? TaskEvent::rollCentre
                     : numberLaneNew < 0 ? TaskEvent::rollLeft
                                         : TaskEvent::rollRight);
    if (typeRunOn == "GroundTrain")
        TaskData::Report(TaskEvent::rollGroundTrain);
    else if (typeRunOn == "MonoTrain")
        TaskData::Report(TaskEvent::rollMonoTrain);

    PlayDownClip();
    if (myCollider) {
        Transform* t = myCollider->transform();
        // Taken from the original values, not the current ones, so repeated rolls cannot shrink
        // the collider further. A height of 2 at offset 1 becomes 1 at 0.5, and ResetDown puts
        // both back.
        t->localScale.y = originScaleY * 0.5f;
        t->localPosition.y = originPointY * 0.5f;
    }
    // The roll ends a jump at once: without mesStartJump, RunJumpHero stops lifting the hero
    // against the push.
    doneJumpHero = true;
    mesStartJump = false;
    isDown = true;
    addMoreMove = MoreMove::none;

    // A wall ride or a way back is cut short too, and the hero is put straight into the lane the
    // move started from.
    if (handleJumpSkisWall != SkisWall::none || !doneBackHero) {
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
        // Another roll restarts the time, so the boat's extra speed lasts until 10 seconds after
        // the latest one.
        CancelInvoke("RemoveBoatSpeedUp");
        Invoke("RemoveBoatSpeedUp", 10);
        // The hint goes with the first roll on a boat, and the stored setting remembers that for
        // later runs.
        if (Modules::showDownBoat == 0) {
            Modules::showDownBoat = 1;
            Settings::SetInt("ShowDownBoat", 1);
            Settings::Save();
            SetShown(Modules::panelGameGuide, false);
        }
    }
    if (!Modules::useBoat) PlayBoardFlame();
}

// Does nothing for a hero who is not rolling, so other steps can call it without asking first. The
// result is true when the end of the roll turned into a fall.
bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown) return false;
    handleJumpSkisWall = SkisWall::none;
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
    // Cleared before the last call, because SetFallingAfterAction starts no fall while isDown is
    // set.
    isDown = false;
    if (myCollider) {
        Transform* t = myCollider->transform();
        t->localScale.y = originScaleY;
        t->localPosition.y = originPointY;
    }
    return SetFallingAfterAction(addFore, checkDown);
}

// Decides what follows a finished move or roll: back to the ground, or a fall with its clip, for
// which it returns true. Flights and the special scenes steer the body themselves and are left
// alone.
bool HeroController::SetFallingAfterAction(bool addForce, bool checkDown) {
    StatusGame s = Modules::statusGame;
    if (s == StatusGame::flyScene || s == StatusGame::bonusEffect || Flying()) return false;
    // A climb in progress must not be pushed down.
    if (addForce && !mesStartJump) AddForceHero(5);
    // In mid-jump the body keeps its jump settings; SetFallJumpHero restores them later.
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
    // Nothing below counts as near ground, the opposite of CheckOnTheAir, so a gap without any
    // surface starts no falling clip.
    if (!RayHit(from, Vector3::down(), hit)) return true;
    // A bonus-road platform that has begun to drop is no ground.
    if (const auto* drop = hit.collider ? hit.collider->gameObject()->GetComponent<BonusRoadDown>() : nullptr)
        return !drop->GetStatusTrap();
    return std::fabs(from.y - hit.point.y) <= heightCheck;
}

// Replaces the body's velocity instead of adding to it, so repeated pushes do not pile up. The
// push grows with the game's speed: a value of 5 at speedGame 2 and numSpeedAct 1 gives 10
// downward.
void HeroController::AddForceHero(float value) {
    RemoveForceHero(false);
    if (!myRigid) return;
    myRigid->AddForce(Vector3::down() * (value * Modules::speedGame * numSpeedAct),
                      ForceMode::VelocityChange);
    // MoveHero and JumpHero put the body to sleep; it has to wake for the push to show.
    myRigid->WakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
    if (!myRigid) return;
    myRigid->velocity = Vector3::zero();
    myRigid->angularVelocity = Vector3::zero();
    if (sleep) myRigid->Sleep();
}

// Undoes what JumpHero set for the climb: physics moves the body again, with gravity and
// smoothing.
void HeroController::SetRigibodyNormal() {
    if (!myRigid) return;
    myRigid->isKinematic = false;
    myRigid->useGravity = true;
    myRigid->interpolation = RigidbodyInterpolation::Interpolate;
}

// Landing closes the jump and the fall together and takes back the sneakers' speed bonus. A roll
// is not ended here, isDown stays as it is.
void HeroController::HandleOnTerrain() {
    doneJumpHero = true;
    checkFalling = false;
    mesStartJump = false;
    oldPointBefore = {moveLeftRight * static_cast<float>(numberLaneOld), Height(), 0};
    Modules::speedSneakerJump = 0;
    ResetTimeFollow();
    statusHero = StatusHero::run;
}

// Plays the remembered move. Passing true means that a move refused again stays remembered; an
// accepted one clears addMoreMove itself.
void HeroController::AutoControlLast() {
    if (!Playing()) return;
    if (addMoreMove == MoreMove::jump) {
        MoveUp(true);
    } else if (addMoreMove == MoreMove::roll) {
        MoveDown(true);
    }
}

// Closes all open moves without touching position or lane numbers, so the hero stays where the
// caller has put him.
void HeroController::ResetStatus() {
    doneBackHero = doneJumpHero = doneMoveLeftRight = true;
    mesStartBack = mesStartJump = mesStartMove = false;
}

// Rebuilds the run state from the items in use, which also drops a flight state. It starts no
// clip.
void HeroController::SetAniAfterFall() {
    if (Modules::useSkis) {
        typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    } else {
        typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
    }
}

void HeroController::SetStopEffectQuick() {
    // The speed effect is shared, so it goes on while a boost or a flight still needs it.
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
        // A hit on the default layer leaves the last answer standing, neither allowing nor
        // refusing.
        if (!RayHit(RayPoint(), Vector3::up(), hit)) {
            Modules::SetAllowHoverbike(true);
        } else if (hit.layer != 0) {
            Modules::SetAllowHoverbike(false);
        }
    }
    // The time spent in one lane: the counter restarts at every lane change and restart.
    TaskData::countTimeStay += 0.5f;
    // Both counters grow by half a second per call, so they keep true time only when this runs
    // twice a second. The stay is reported as the running total, not as the step.
    TaskData::countTimeRun += 0.5f;
    TaskData::Report(TaskEvent::laneStay, TaskData::countTimeStay);
}

// Finds the height of lasting ground at the road's centre line, not below the hero's own lane, and
// gives 0 when there is none.
float HeroController::GetGroundNear() const {
    float h = RayPoint().y;
    // Looks through at most six surfaces from the hero's height down, passing trains, barriers and
    // other things that lie over the ground.
    for (int i = 0; i < 6; ++i) {
        RaycastHit hit;
        if (!RayHit({0, h, 0}, Vector3::down(), hit) || !hit.gameObject) return 0;
        const auto* info = hit.gameObject->GetComponent<BarrierInformation>();
        // Terrain that carries barrier information counts only if it is marked as never destroyed.
        if (hit.layer == GameLayers::kTerrain && (!info || info->neverDestroy)) {
            return hit.tag == "WaterSurface" ? hit.point.y : hit.point.y + groundProbeLift;
        }
        // The next ray starts just below the surface it met, or it could hit the same one again:
        // after a hit at 4 it starts at 3.9.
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
