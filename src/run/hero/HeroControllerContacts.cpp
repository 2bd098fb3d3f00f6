// HeroController's contacts: landing, side hits, stumbles and crashes, and the move back to the
// old lane after a side hit.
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
#include "run/hero/ShadowFixed.h"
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

    // A hero who has already fallen and reaches water is taken off the screen. The splash sits
    // just above the water's top face: with its centre at y 0 and a height scale of 2, that is 0 +
    // 1 + 0.1 = 1.1.
    if (Modules::statusGame == StatusGame::over && statusHero == StatusHero::fallA &&
        other->CompareTag("WaterSurface")) {
        if (Modules::parWaterDown) {
            float y = objPos.y + otherT->lossyScale().y * 0.5f + 0.1f;
            Instantiate(Modules::parWaterDown.get(), Vector3{heroPos.x, y, heroPos.z},
                        Quaternion::identity());
        }
        if (auto* shadow = GetComponent<ShadowFixed>()) shadow->SetActiveShadow(false);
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
    // Outside play and the fly scene a contact has no effect beyond being remembered, so that
    // OnCollisionExit can still recognise the ground the hero leaves once play goes on.
    if (status != StatusGame::play && status != StatusGame::flyScene) {
        checkEnterExitCol = id;
        return;
    }

    doneJumpHero = true;
    // The clip marker must survive in the fly scene, where LandOn reads it to tell a balloon
    // descent from a drone ride, and during a wall ride.
    if (status != StatusGame::flyScene && handleJumpSkisWall == SkisWall::none)
        mesAniRunNow = TypeAniRun::none;
    typeCollider = TypeCollider::bottom;
    bool below = false;
    bool hard = false;
    // A hero more than 2 units below the obstacle's origin has met its face, whatever the contact
    // points say, so they are skipped. With the obstacle at y 5, a hero at 2.9 counts as a front
    // hit and one at 3.0 does not.
    if (info && heroPos.y < ObstacleOf(other, info)->transform()->position().y - 2.0f) {
        typeCollider = TypeCollider::front;
        below = true;
    }

    // The contact points are averaged and moved into the collider's own space, where height is
    // tested first and then the side. The result is only a first guess, which the obstacle's type
    // can still override further down.
    if (!collision.contacts.empty() && !below) {
        Vector3 mean;
        for (const ContactPoint& c : collision.contacts) mean += c.point;
        mean = mean / static_cast<float>(collision.contacts.size());
        Transform* body = myCollider ? myCollider->transform() : self;
        Vector3 local = body->InverseTransformPoint(mean);
        float fromOldLane = std::fabs(objPos.x - oldPointBefore.x);
        bool stumbleTest = false;
        // While isDown is set the limit for a contact from below moves up from -0.3 to -0.05. A
        // contact at local height -0.1 is therefore ground for a ducking hero but goes on to the
        // side tests for an upright one.
        if (local.y < (isDown ? -0.05f : -0.3f)) {
            typeCollider = TypeCollider::bottom;
            // A low contact is a crash rather than a landing when it lies more than 2.5 units
            // below the obstacle's top. With the centre at y 2 and a height scale of 4 the top is
            // at 4, so a mean contact under 1.5 is a front hit. Barriers marked neverFall are
            // exempt.
            if (info && info->typeBarrier != TypeBarrier::neverFall &&
                mean.y < objPos.y + otherT->lossyScale().y * 0.5f - 2.5f)
                typeCollider = TypeCollider::front;
            // Euler angles may come back as almost 360 instead of 0, so both ends count as level.
            // Only a tilted obstacle away from the old lane can turn a low contact into a side
            // hit.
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
            // A contact in the middle is head-on unless the obstacle's origin is already behind
            // the hero, or it is a neverFall barrier in the hero's own lane. Those two count as
            // ground, and the jump ceiling drops to half a unit below the present height.
            if (objPos.z < heroPos.z || runOn) {
                typeCollider = TypeCollider::bottom;
                maxHeightJump = heroPos.y - 0.5f;
            } else {
                stumbleTest = true;
            }
        }
        // Only contacts judged as front get here. CheckStumbleSide may soften them to bottom, so
        // it has to run before the type rules below.
        if (stumbleTest && !wall) CheckStumbleSide(mean.x, objPos.x);
    }

    // The barrier's own type beats the geometry. Walls come last, so a wall turns a front or
    // bottom result into a side hit even when it is alwaysFall, and the hard flag then travels on
    // to SideHandling.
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
    // Only ground is tracked for leaving. OnCollisionExit compares against this id to notice that
    // the hero has walked off an edge.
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
            // The flag is read again after RebornSkis, so the hero falls only if no board is in
            // use by now. An obstacle without BarrierInformation causes no fall here.
            if (!Modules::useSkis && info) {
                PlayClip(Modules::audioColliderDie);
                ColliderWithBarrier(info->typeFalling);
            }
            break;
        case TypeCollider::slower:
            if (!Modules::useBoat && !Modules::useSkis) CallAniNew(PickClip(aniStumble), TypeAniRun::stumble);
            // Set whatever the hero rides. LandOn checks it so that the running clip does not cut
            // a stumble short.
            stumbleSlow = true;
            ColliderObjectSlowSpeed(0.5f);
            break;
        case TypeCollider::top:
            return;
    }
    // Stored only after the reaction, because LandOn compares the new contact with the previous
    // one to avoid reporting the same obstacle twice.
    oldCol = id;
}

void HeroController::LandOn(GameObject* other) {
    // A boat meeting the water, from a fall or not, sprays and runs its engine again.
    if (Modules::useBoat) BoatTouchdown();
    // Without a fall to end there is nothing to settle, so touching new ground in mid-run leaves
    // clips, tasks and typeRunOn alone.
    if (!checkFalling) return;
    if (Modules::statusGame == StatusGame::flyScene) {
        // The balloon's descent ends on the first ground it meets.
        if (mesAniRunNow == TypeAniRun::balloonDriver)
            if (auto* balloon = GetComponent<BalloonRide>()) balloon->LandBalloon(other);
        // EndFlyCamRide does its own terrain handling, which is why the fly scene returns before
        // the normal landing steps.
        if (mesAniRunNow == TypeAniRun::flyCamSway) EndFlyCamRide();
        return;
    }
    HandleOnTerrain();
    // Cleared on each landing, then named again only for a tagged obstacle that differs from the
    // last contact. Plain ground leaves it at "Null".
    typeRunOn = "Null";
    const auto* info = other->GetComponent<BarrierInformation>();
    // The tag is read from the parent obstacle, since the collider that was hit may be just one
    // part of it.
    if (info && info->parentBarrier && InstanceId(other) != oldCol) {
        GameObject* obstacle = info->parentBarrier.get();
        if (obstacle->CompareTag("Barrier")) {
            TaskData::Report(TaskEvent::landBarrier);
            typeRunOn = "Barrier";
            PlayClip(Modules::audioCollider);
            if (!Modules::useBoat && !Modules::useSkis) {
                CallAniNew(PickClip(aniStumble), TypeAniRun::stumble);
                stumbleSlow = true;
            }
        } else if (obstacle->CompareTag("MonoTrain")) {
            TaskData::Report(TaskEvent::landMonoTrain);
            typeRunOn = "MonoTrain";
        } else if (obstacle->CompareTag("GroundTrain")) {
            TaskData::Report(TaskEvent::landGroundTrain);
            typeRunOn = "GroundTrain";
        }
    }
    // Ducking and stumbling have clips of their own still to play, so the return to the running
    // clip is held back for them.
    if (!isDown && !stumbleSlow) SetReturnRunBasic(false);
    AutoControlLast();
}

void HeroController::SideHandling(GameObject* other, bool hard) {
    (void)hard;  // a hard contact resets the lane when a board takes the hit
    // A second side hit before the first bounce has finished counts as a crash: on foot the hero
    // is thrown out of the scene, and with a board the board takes it.
    if (!doneBackHero) {
        if (!Modules::useSkis) ColliderWithBarrier(TypeFalling::backScene);
        if (Modules::useSkis) RebornSkis(hard);
        return;
    }
    // During a wall ride further side contacts are expected and must not start a bounce.
    if (handleJumpSkisWall != SkisWall::none) return;
    const auto* info = other->GetComponent<BarrierInformation>();
    bool left = typeCollider == TypeCollider::left;
    // A supporting wall met on a board becomes a wall ride instead of a bounce. The hero jumps,
    // the side is stored in handleJumpSkisWall, and the lane change is stopped so that it does not
    // pull the hero off the wall.
    if (info && info->supportSkis && Modules::useSkis) {
        JumpHero(false);
        handleJumpSkisWall = left ? SkisWall::left : SkisWall::right;
        PlayBoardSparks(left);
        // A boat or hoverbike uses the cable clips here, and other boards use the skis clips.
        bool cableBoard = Modules::useBoat || RidingHoverbike();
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
    // This hit may already end the run through ColliderWithBarrier, which starts a bounce of its
    // own. That clears doneBackHero, so the check below keeps a second bounce from starting.
    ColliderObjectSlowSpeed(0);
    // The barriers nearby are collected before the bounce, since RunBackHero tests the hero
    // against this list on the way back.
    GetCollWhenBack();
    if (doneBackHero) {
        BackHero(1.0f);
        doneMoveLeftRight = true;
        stopMoveLeftRight = true;
    }
}

void HeroController::OnCollisionExit(const Collision& collision) {
    GameObject* other = collision.gameObject;
    // Colliders other than the last recorded ground are ignored, so brushing past something does
    // not look like leaving the floor.
    if (!other || !Playing() || onlyShowMenu >= 1 || InstanceId(other) != checkEnterExitCol) return;
    // A train left by jumping is reported here, before the return below that ends the handling of
    // every jump.
    if (mesStartJump) {
        const auto* info = other->GetComponent<BarrierInformation>();
        GameObject* obstacle = info ? ObstacleOf(other, info) : nullptr;
        if (obstacle && (obstacle->CompareTag("GroundTrain") || obstacle->CompareTag("MonoTrain")))
            TaskData::Report(TaskEvent::leaveTrain);
    }
    // Lane changes, jumps and bounces steer the body themselves, so losing the ground during one
    // of them is not a fall.
    if (mesStartMove || mesStartJump || mesStartBack) return;
    // Walked off an edge.
    SetRigibodyNormal();
    AddForceHero(5.0f);
    // The falling state needs CheckNearGround to find nothing within 5.5, so small steps down are
    // taken without a falling clip.
    if (!isDown && !CheckNearGround(5.5f)) {
        checkFalling = true;
        SetAniFalling();
        ResetTimeFollow();
    }
}

void HeroController::CheckStumbleSide(float pointA, float pointB) {
    // Only a graze of an obstacle's edge in the hero's own lane.
    if (!(std::fabs(pointB - oldPointBefore.x) < 1.5f && std::fabs(pointA - pointB) > 1.0f)) return;
    // A rider gets no graze: the contact stays a front hit and goes on to the crash handling.
    if (Modules::useBoat || Modules::useSkis) {
        stumbleSide = false;
        typeCollider = TypeCollider::front;
        return;
    }
    // On foot the front hit becomes a bottom one, so the caller lands the hero instead of making
    // him fall. The price is the slowdown below, which can still end in a catch.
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

// Each hit lets the chaser gain one step, except in the temple or on a boat. From distance 2 the
// first hit leaves 1 and slows the hero, and a second one before UpdateFarEnemy has run leaves 0,
// which means caught. In the guide hits have no effect at all.
void HeroController::ColliderObjectSlowSpeed(float moreSpeed) {
    if (!Playing() || Modules::gameGuide == "YES") return;
    if (!Modules::useTemple && !Modules::useBoat) Modules::distanceEnemy -= 1;
    // The cast drops the fraction, so any remainder below 1 already counts as caught.
    if (static_cast<int>(Modules::distanceEnemy) == 0) {
        if (!Modules::useSkis) {
            ColliderWithBarrier(TypeFalling::policeCatch);
        } else {
            // A board pays for the catch: its progress is removed and the chaser falls back to
            // distance 2, so the run goes on.
            RemoveProgress(TypeItems::hoverboard, true);
            Modules::distanceEnemy = 2;
            statusHero = StatusHero::run;
        }
    } else if (!Flying()) {
        Modules::speedAddMoreUse = Modules::speedSlowCollider + moreSpeed;
        // The old timer is cancelled first, so every new hit restarts the full wait instead of
        // letting an earlier one bring the chaser's distance back up too soon.
        CancelInvoke("UpdateFarEnemy");
        Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    }
    PlayClip(Modules::audioCollider);
    Vibrate();
}

// Ends the run for every kind of fall. It first settles which fall applies, then clears rides and
// motion, starts the matching clip and schedules ShowBoxSaveMe. Bonus road and temple leave early,
// so for them the status does not become over.
void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    if (Modules::statusGame == StatusGame::stop) return;
    if (Modules::useBoat) typeDie = TypeFalling::backScene;
    if (typeDie == TypeFalling::policeCatch) {
        // The catch scene needs ground to stand on. Over water it is replaced by being thrown out,
        // and the chaser is set back to distance 2.
        RaycastHit hit;
        if (RayHit(RayPoint(), Vector3::down(), hit) && hit.tag == "WaterSurface") {
            typeDie = TypeFalling::backScene;
            Modules::distanceEnemy = 2;
        }
    }
    SetShown(effectStunned, false);
    if (Modules::useSkis || Modules::useBoat) RemoveSkisItem(false, false);
    // The bonus road and the temple have their own way down; the run goes on there.
    if (Modules::useBonus) {
        if (auto* road = GetComponent<BonusRoadRun>()) road->SetDownBonusRoad(1, 0, true);
        return;
    }
    if (Modules::useTemple) {
        if (auto* temple = GetComponent<TempleRun>()) temple->SetDownTempleRun(1, 0, true);
        return;
    }

    doneJumpHero = true;
    mesStartJump = false;
    if (CameraController* follow = Follow()) follow->ResetDeltaPoint();
    usingNextGate = false;
    // If a bounce is already running it is left to finish, because starting another would work out
    // its direction and speed afresh.
    if (doneBackHero) {
        BackHero(1.0f);
        doneMoveLeftRight = true;
        stopMoveLeftRight = true;
    }
    Modules::speedBoatUp = 0;
    SetStopEffectQuick();
    Modules::speedBuleArrow = 0;
    SetStopEffectQuick();
    // Drops all pending timers, UpdateFarEnemy among them. It has to come before the Invoke
    // further down, or ShowBoxSaveMe would be cancelled as well.
    CancelInvoke();

    float delay = 1;
    switch (typeDie) {
        case TypeFalling::front:
            // fallA is the state OnCollisionEnter looks for when a fallen hero reaches water. A
            // hero thrown out of the scene gets fallB and so is not hidden there.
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
            TaskData::Report(TaskEvent::caught, TaskData::countTimeRun);
            Modules::distanceEnemy = 0;
            if (PageMainGame* page = PageMainGame::OnMainCamera()) {
                // Both the chaser object and its controller may be absent; the catch then goes
                // ahead without the chaser's clip.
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
    // From here on OnCollisionEnter only records contacts, apart from the case of a fallen hero
    // meeting water.
    Modules::statusGame = StatusGame::over;
    Invoke("ShowBoxSaveMe", delay);
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->UpdateScoreNow();
    Vibrate();
}

// ---------------------------------------------------------------------------------------------
// Bounce back to the old lane

void HeroController::BackHero(float timeMore) {
    // Starts a bounce that RunBackHero moves each step and SetDoneBackHero ends. The target lane
    // is put back to the old one, so the lane numbers agree with where the hero will arrive.
    TaskData::Report(TaskEvent::trainBounce);
    RemoveForceHero(true);
    sightCheckBack = oldPointBefore.x < transform()->position().x ? -1 : 1;
    numberLaneNew = numberLaneOld;
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    // Stays false for the whole bounce. SideHandling, HandleBackHero and ColliderWithBarrier rely
    // on it to see that one is under way.
    doneBackHero = false;
    if (myRigid) {
        myRigid->isKinematic = false;
        // Gravity is off because RunBackHero sets the position itself and keeps the height;
        // SetRigibodyNormal is called at the end of the bounce.
        myRigid->useGravity = false;
        myRigid->interpolation = RigidbodyInterpolation::Interpolate;
    }
    mesStartMove = false;
    mesStartBack = true;
}

// Takes a snapshot of the colliders within 15 units on the barrier layer alone, replacing the
// previous list. Obstacles that come near later are not in it.
void HeroController::GetCollWhenBack() {
    listCollCheck.clear();
    for (Collider* c : Physics::OverlapSphere(transform()->position(), 15, 1u << GameLayers::kBarrier))
        listCollCheck.emplace_back(c);
}

void HeroController::RunBackHero() {
    // The fly scene moves the hero by itself, so the bounce is dropped without the finishing
    // steps. UseFlyCam has already set doneBackHero for this case.
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartBack = false;
        return;
    }
    if (!mesStartBack) return;
    Transform* t = transform();
    for (const auto& c : listCollCheck) {
        // A collider may have gone since the snapshot, so each reference is checked before use.
        // The test asks whether the hero's position lies inside the collider's bounds, not whether
        // the shapes touch.
        if (!c || !c->bounds().Contains(t->position())) continue;
        // Bounced into another obstacle.
        if (Modules::useSkis) RebornSkis(false);
        if (!Modules::useSkis) {
            ColliderWithBarrier(TypeFalling::backScene);
            // Stops later steps of the bounce, though the move below still runs once more in this
            // call.
            mesStartBack = false;
        }
        break;
    }
    Vector3 p = t->position();
    t->SetPosition(Vector3::MoveTowards(p, {oldPointBefore.x, p.y, 0}, speedBack * Time::deltaTime()));
    // The sign makes the remaining distance positive for either direction. With the old lane at -3
    // and sightCheckBack at -1, a hero at -2.9 gives 0.1 and carries on, and at -3 the product is
    // 0 and the bounce ends.
    if ((oldPointBefore.x - t->position().x) * static_cast<float>(sightCheckBack) <= 0) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    TaskData::Report(TaskEvent::bounceFinished);
    // The bounce ends the slowdown by raising the factor to 1; a larger value is kept.
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
    handleJumpSkisWall = SkisWall::none;
    // The flags are released before the early return, so a bounce that ends in flight does not
    // block later ones.
    doneBackHero = true;
    mesStartBack = false;
    StatusGame s = Modules::statusGame;
    // While flying or in these scenes, position and physics belong to the ride, so neither is
    // reset here.
    if (s == StatusGame::flyScene || s == StatusGame::bonusEffect || Flying()) return;
    Vector3 p = transform()->position();
    transform()->SetPosition({oldPointBefore.x, p.y, 0});
    SetRigibodyNormal();
    // The dizzy look is added only over the plain running clip, so a jump or stumble in progress
    // is not cut off. The draw gives 0 or 1, so both sides are equally likely.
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
    // During a bounce another request is ignored; otherwise the direction would be worked out
    // again from a point halfway.
    if (!doneBackHero) return;
    BackHero(timeMore);
    doneMoveLeftRight = true;
    stopMoveLeftRight = true;
}

void HeroController::RemoveSpeedSlow() {
    // Only lifts a slowdown: 0.6 becomes 1, while a boost of 1.5 stays as it is.
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}

void HeroController::SetStopGame() {
    SetRigibodyNormal();
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu);
    statusHero = StatusHero::fallB;
    // With this status ColliderWithBarrier returns at once, so a stopped game cannot turn into a
    // crash.
    Modules::statusGame = StatusGame::stop;
    SetShown(Modules::panelBGEffectBonus, false);
    // Without this a waiting UpdateFarEnemy or ShowBoxSaveMe would still fire after the stop.
    CancelInvoke();
}

void HeroController::SetBackObjectFollow() {
    if (CameraController* follow = Follow()) follow->ResetDeltaPoint();
    usingNextGate = false;
}

void HeroController::UpdateFarEnemy() {
    // Moves the chaser one step back and caps the distance at 2: 0 becomes 1, 1 becomes 2, and 2
    // becomes 3 and is set to 2 again. Any fraction is dropped before the step.
    Modules::distanceEnemy = static_cast<int>(Modules::distanceEnemy) + 1;
    if (static_cast<int>(Modules::distanceEnemy) >= 3) Modules::distanceEnemy = 2;
}

void HeroController::ShowPanelCrack() {
    // With the crack already showing, neither the panel nor the breaking sound is started again.
    if (!Modules::panelCrackGlass || Modules::panelCrackGlass->activeSelf()) return;
    Modules::panelCrackGlass->SetActive(true);
    PlayClip(Modules::audioBrokenGlass);
}
