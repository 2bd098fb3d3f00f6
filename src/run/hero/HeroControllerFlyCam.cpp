// HeroController's side of the camera drones: the catch test of a jump, the catch's pay-off and
// its hint in the guide, the pick-up by a drone set for it, the climb into the temple and sending
// the drone away.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "run/chaser/CameraController.h"
#include "run/hero/HeroController.h"
#include "run/hero/HeroSteps.h"
#include "run/items/HeroPickups.h"
#include "run/items/HighItemsController.h"
#include "run/items/RunItems.h"
#include "run/scenery/ChangeHeightFog.h"
#include "run/scenery/PlaneController.h"
#include "run/scenery/SetValueDD.h"
#include "run/scenes/FlyCamController.h"
#include "run/track/TerrainController.h"
#include "state/Modules.h"
#include "state/gear/SkisController.h"
#include "tasks/TaskData.h"

using namespace engine;
using namespace HeroSteps;

namespace {

constexpr int kHapticsCatch = 2;
// Used for both the player's total and the message, so the two agree.
constexpr int kCoinsCatch = 200;

// A drone that is switched off, itself or through a parent, counts as no drone.
FlyCamController* CurrentDrone() {
    GameObject* go = Modules::flyCamNow.get();
    return go && go->activeInHierarchy() ? go->GetComponent<FlyCamController>() : nullptr;
}

template <class T>
T* OnCamera() {
    GameObject* cam = MainCamera();
    return cam ? cam->GetComponent<T>() : nullptr;
}

void SkyFadeOut() {
    // Zero alpha makes the sky overlay fully transparent. The ride does this at its start and
    // again at its end.
    Modules::colorBGChangeMap.a = 0;
    if (Modules::matBGChangeMap) Modules::matBGChangeMap->color = Modules::colorBGChangeMap;
}

}  // namespace

// Returns 1 for a catch, 2 for a near miss and 0 when the drone is out of play. The drone must be
// in the lane the hero is heading for, not the one he is leaving.
int HeroController::CheckCatchFlyCam() const {
    FlyCamController* drone = CurrentDrone();
    if (!Modules::flyCamGoOut || !drone || drone->laneNow != numberLaneNew) return 0;
    const Vector3 d = drone->transform()->position();
    // Only a drone too far above the hero is refused; there is no lower limit.
    if (d.y - Height() > distanceHeightFlyCam) return 0;
    // The drone's z serves directly as its distance, as the hero is kept at z 0. If the catch
    // distance were 3 and the miss distance 6, z 2 would give 1, z 4 would give 2 and z 6 would
    // give 0. The catch is tested first because a wider miss range also covers it.
    if (d.z > -distanceCatchFlyCam && d.z < distanceCatchFlyCam) return 1;
    if (d.z > -distanceMissFlyCam && d.z < distanceMissFlyCam) return 2;
    return 0;
}

void HeroController::PlayCatchClip(int result) {
    const SkisController* board = BoardRidden();
    const bool boatClip = Modules::useBoat || (Modules::useSkis && board && board->isHoverbike);
    // Every result other than 1 plays the miss clip and a voice, so callers should sort out 0
    // beforehand.
    const bool caught = result == 1;
    const Clip& clip = boatClip           ? (caught ? aniFlyCamCatchBoat : aniFlyCamMissBoat)
                       : Modules::useSkis ? (caught ? aniFlyCamCatchSkis : aniFlyCamMissSkis)
                                          : (caught ? aniFlyCamCatch : aniFlyCamMiss);
    // Whichever clip is chosen, it runs under the normal jump's type.
    CallAniNew(clip, TypeAniRun::jumpNormal);
    if (caught) return;
    const Modules::ClipList& voices = maleHero ? Modules::audioMissCatchMale : Modules::audioMissCatchFemale;
    if (!voices.empty())
        PlayClip(voices[static_cast<size_t>(Random::Range(0, static_cast<int>(voices.size())))]);
}

void HeroController::CatchFlyCam() {
    // The flag is cleared below, so one catch pays only once.
    if (!Modules::flyCamCatch) return;
    TaskData::Report(TaskEvent::droneCaught);
    GameObject* drone = Modules::flyCamNow.get();
    // The place is read before the drone is hidden, and the hero's own position stands in if there
    // is no drone.
    const Vector3 at = drone ? drone->transform()->position() : transform()->position();
    if (drone) drone->SetActive(false);
    Modules::flyCamCatch = Modules::flyCamGoOut = false;
    // The sum is made in 64 bits and then brought back to int range, so a total near the limit,
    // such as 2147483600 + 200, does not overflow.
    const long long coins = static_cast<long long>(Modules::coinPlayer) + kCoinsCatch;
    Modules::coinPlayer = Mathf::ClampToInt(coins);
    if (Modules::textCoinPlay) Modules::textCoinPlay->text = std::to_string(Modules::coinPlayer);
    if (GameObject* message = RunItems::ShowMessage(Modules::mesDiamondIncrease.get()))
        if (auto* amount = message->GetComponent<SetValueDD>()) amount->SetValue(kCoinsCatch, false);
    if (GameObject* effect = Modules::effectCatchFlyCam.get()) {
        GameObject* copy = Instantiate(effect, at, Quaternion::identity());
        copy->SetActive(true);
        World::Get().Destroy(copy, 2.0f);
    }
    Haptics::Vibrate(kHapticsCatch);
    GuideStepCatch();
}

void HeroController::ShowRemindCatchFlyCam() {
    // The hint belongs to guide step 4 and appears once, at the moment when CheckCatchFlyCam would
    // report a catch.
    if (Modules::gameGuide != "YES" || Modules::stepGuide != 4 || showRemindCatch || CheckCatchFlyCam() != 1)
        return;
    showRemindCatch = true;
    if (GameObject* arrow = arrowGuide.get()) {
        arrow->SetActive(true);
        arrow->transform()->SetEulerAngles({0, 0, 270});
    }
    if (GameObject* hand = handGuide.get()) hand->transform()->SetLocalEulerAngles({0, 0, 90});
}

void HeroController::HideRemindCatchFlyCam() {
    // Once the guide has moved past step 4 the arrow is left alone, as a later step may be using
    // it.
    if (!showRemindCatch || Modules::stepGuide != 4) return;
    showRemindCatch = false;
    SetShown(arrowGuide, false);
}

void HeroController::UseFlyCam(GameObject* drone) {
    // A second drone cannot start a ride while a fly scene is already running.
    if (Modules::statusGame == StatusGame::flyScene || !drone) return;
    Modules::flyCamNow = drone;
    Transform* grip = boneFlyCam ? boneFlyCam->transform() : transform();
    // The parent is set without keeping the world position, and the local offset then places the
    // drone in the hero's grip.
    drone->transform()->SetParent(grip, false);
    drone->transform()->localPosition = {0.035f, 0.47f, 0.1f};
    if (auto* fly = drone->GetComponent<FlyCamController>())
        if (Animator* a = fly->myAnimator.get()) a->SetTrigger("TriPickUp");
    if (auto* pickups = GetComponent<HeroPickups>()) pickups->RemoveEffectItemFly();
    // A bounce, jump or lane change in progress is marked as finished. RunBackHero only drops its
    // own flag in the fly scene, so without this doneBackHero would stay false after the ride.
    doneBackHero = doneJumpHero = doneMoveLeftRight = true;
    mesStartBack = mesStartJump = mesStartMove = false;
    Modules::distanceEnemy = 2;
    SkyFadeOut();
    Modules::statusGame = StatusGame::flyScene;
    Modules::useTemple = true;
    SetShown(Modules::panelChangeSky, true);
    Modules::runAffterDownBonus = false;
    SetAniAddFlyCam();
    if (CameraController* follow = Follow()) follow->UpdateDeltaPoint({0, 3, 0}, {0, 0, 0});
    if (GameObject* pools = Modules::poolOthers.get())
        if (auto* sky = pools->GetComponent<HighItemsController>()) sky->ResetAllItems();
}

void HeroController::SetAniAddFlyCam() {
    // The progress of every listed item is cleared whether it is active or not; the calls below
    // then take off the ones actually in use.
    for (TypeItems kind :
         {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint, TypeItems::jetpack,
          TypeItems::hoverbike, TypeItems::jetball, TypeItems::doubleCoin})
        RemoveProgress(kind, false);
    // Whatever ran ends with the ride: nothing carries over into the temple.
    if (Modules::useSkis || Modules::useBoat) RemoveSkisItem(false, false);
    if (Modules::usePower) RemovePowerItem();
    if (Modules::useMagnet) RemoveMagnetItem(false);
    RemoveXPointItem();
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    if (Modules::useJumper) RemoveJumperItem(false);
    if (Modules::useJetBall) RemoveJetBallItem(false);
    if (Modules::useDouble) RemoveDoubleCoinItem(false);
    typeAniRun = TypeAniRun::runNormal;
    // ReturnFromFlyCamClip waits for this clip to end before it starts the climb.
    CallAniNew(aniFlyCamPickUp, TypeAniRun::flyCamUp);
}

// Prepares the climb that RunFlyCam carries out. The body is made kinematic without gravity
// because the position is set directly from then on.
void HeroController::FlyCam() {
    checkFalling = false;
    ResetTimeFollow();
    speedFlyCam = numSpeedAct * speedFly;
    if (myRigid) {
        myRigid->isKinematic = true;
        myRigid->useGravity = false;
        myRigid->interpolation = RigidbodyInterpolation::None;
    }
    mesFlyCam = true;
    if (auto* fog = OnCamera<ChangeHeightFog>()) fog->SetEnabled(true);
    runTimeFlyCam = 0;
    Modules::underBridge = false;
}

void HeroController::ReturnFromFlyCamClip() {
    // Acts only once the current clip has ended. The end of the pick-up leads to the sway clip and
    // the climb, and the end of the drop leads back to running.
    if (Modules::IsHeroAniPlaying) return;
    if (mesAniRunNow == TypeAniRun::flyCamDown) {
        SetReturnRunBasic(true);
        // Play resumes only here, so contacts made during the drop clip are still treated as part
        // of the fly scene.
        Modules::statusGame = StatusGame::play;
    } else if (mesAniRunNow == TypeAniRun::flyCamUp) {
        CallAniNew(PickClip(aniFlyCamSway), TypeAniRun::flyCamSway);
        FlyCam();
    }
}

// Works in three stages: climb to flyHeight, switch to the temple once on arrival, then stay up
// for timeFlyCam before falling.
void HeroController::RunFlyCam() {
    if (!mesFlyCam) return;
    const float dt = Time::deltaTime();
    Transform* t = transform();
    Vector3 p = t->position();
    p = Vector3::MoveTowards(p, {p.x, flyHeight, 0}, speedFlyCam * dt);
    t->SetPosition(p);
    // MoveTowards ends exactly on its target, so this test turns false in the very step that
    // reaches flyHeight.
    if (p.y < flyHeight) {
        // The view tilts up with the climb.
        if (CameraController* follow = Follow()) {
            Transform* cam = follow->transform();
            Quaternion r = cam->rotation();
            // This changes the raw quaternion component, not an angle, so the result has to be
            // normalized before use. At 60 frames a second the step is about 0.008.
            r.x -= 0.5f * dt;
            cam->SetRotation(r.normalized());
        }
        return;
    }
    // isFlyCam makes the change of scene happen once, though this point is reached every frame
    // while the hero stays up.
    if (!isFlyCam) {
        if (auto* planes = OnCamera<PlaneController>()) planes->RemoveAllPlane();
        if (auto* track = OnCamera<TerrainController>()) track->SetTempleScene();
        if (GameObject* cam = MainCamera(); cam && Modules::audioTempleRun)
            Modules::PlayAudioClipLoop(Modules::audioTempleRun, cam, true, true);
        // The temple starts in the middle lane, so lane numbers, position and oldPointBefore are
        // reset together; a stale one would send a later bounce to the wrong place.
        numberLaneOld = numberLaneNew = 0;
        t->SetPosition({0, p.y, 0});
        oldPointBefore = t->position();
        if (CameraController* follow = Follow()) {
            Vector3 c = follow->transform()->position();
            follow->transform()->SetPosition({0, c.y, c.z});
            follow->ResetDeltaPoint();
            follow->timeFollow = 0.1f;
        }
        isFlyCam = true;
    }
    // Time counts from the arrival at the top, not from the start of the climb.
    runTimeFlyCam += dt;
    if (runTimeFlyCam >= timeFlyCam) SetFallFly();
}

void HeroController::SetFallFly() {
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
    isFlyCam = mesFlyCam = false;
    // LandOn ignores ground unless this is set. With the sway clip's type still current, the first
    // ground met then leads to EndFlyCamRide.
    checkFalling = true;
    SetRigibodyNormal();
}

void HeroController::EndFlyCamRide() {
    // LandOn returns right after calling this, so the terrain handling of a normal landing is done
    // here. The status stays flyScene until the drop clip has ended.
    HandleOnTerrain();
    CallAniNew(aniFlyCamDrop, TypeAniRun::flyCamDown);
    HideFlyCam();
    if (auto* fog = OnCamera<ChangeHeightFog>()) {
        fog->ResetValue(true);
        fog->SetEnabled(false);
    }
    SetShown(Modules::panelChangeSky, false);
    SkyFadeOut();
}

void HeroController::HideFlyCam() {
    GameObject* drone = Modules::flyCamNow.get();
    if (!drone || !drone->activeInHierarchy()) return;
    // The drone leaves the hero's hand with its world position kept, so it flies off from where it
    // was held and no longer follows the hero.
    if (GameObject* box = Modules::containFlyCam.get()) drone->transform()->SetParent(box->transform(), true);
    if (auto* fly = drone->GetComponent<FlyCamController>()) fly->FlyAway();
}
