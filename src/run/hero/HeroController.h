// HeroController: the run's hero. It stays near z = 0 while the track scrolls toward it, moves
// across lanes 5 units apart, jumps, rolls and falls, picks its animation states, and reads the
// contacts of its body to land, bounce back, stumble or crash. Display-only copies
// (onlyShowMenu above 0) show a hero on menu pages and run none of the run's steps.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "run/hero/HeroClips.h"
#include "run/hero/HeroContacts.h"
#include "run/hero/HeroMotion.h"
#include "run/hero/HeroTunables.h"
#include "run/hero/StatusHero.h"
#include "run/hero/TypeAniRun.h"
#include "run/hero/TypeCollider.h"
#include "run/hero/TypeFalling.h"
#include "run/items/TypeItems.h"
#include "run/track/TrackHero.h"
#include "state/gear/GearRecord.h"

// The hero's data comes in four parts, each in its own header: the clips it plays (HeroClips),
// what the scene sets (HeroTunables), the motion under way (HeroMotion) and what the contacts
// keep (HeroContacts). Its steps are spread the same way: HeroController.cpp (operations, the
// per-frame step, the restart), HeroControllerMotion.cpp (lanes, jumps, rolls and falls),
// HeroControllerAnimation.cpp (animation states), HeroControllerContacts.cpp (contacts,
// stumbles, crashes and the move back), and the files named below for the rest.
class SkisController;

class HeroController : public engine::Behaviour<HeroController>,
                       public GearRecord,
                       public TrackHero,
                       public HeroClips,
                       public HeroTunables,
                       public HeroMotion,
                       public HeroContacts {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // ---- Kept for the pick-ups, vehicles, balloon and drone ----
    std::string valueChallenge;
    int indexChallenge = -1;
    float oldSpeedRun = -1;
    bool usingNextGate = false;
    ObjectRef skisHide, skisNow, boatNow;
    ObjectRef myHotAirBalloon;
    float speedFlying = 1, timeFlying = 0, runTimeFlying = 0;
    bool isFlying = false, mesFlyBalloon = false;
    float speedFlyCam = 1, timeFlyCam = 0, runTimeFlyCam = 0;
    bool isFlyCam = false, mesFlyCam = false;

    static void BindOperations(engine::Operations<HeroController>& ops);

    // ---- GearRecord ----
    std::string GearCode() const override { return idHero; }
    int GearGroup() const override { return groupHero; }

    // ---- Engine steps ----
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    // ---- Motion ----
    void ReStart(float heightHero);
    // MoveLeft and MoveRight are bound by name; both are the one sideways move.
    void MoveLeft(bool checkMoreMove);
    void MoveRight(bool checkMoreMove);
    void MoveSideways(bool left);
    void MoveUp(bool checkMoreMove);
    void MoveDown(bool checkMoreMove);
    void MoveHero(bool moveLeft);
    void JumpHero(bool useWaterRamp);
    void RunMoveHero();
    void RunJumpHero();
    void SetFallJumpHero();
    void SetDoneMoveLeftRight();
    bool ResetDown(bool addFore, bool checkDown);
    bool SetFallingAfterAction(bool addForce, bool checkDown);
    void AddForceHero(float value);
    void RemoveForceHero(bool sleep);
    void SetRigibodyNormal();
    void HandleOnTerrain();
    void AutoControlLast();
    bool CheckNearGround(float heightCheck) const;
    bool CheckOnTheAir() const;
    int GetTotalLaneNow() const;
    float GetGroundNear() const override;
    engine::Vector3 GetOldPoint() const { return oldPointBefore; }
    bool IsFinishJump() const { return doneJumpHero && !checkFalling; }
    void ResetStatus();
    void SetAniAfterFall();
    void SetStopEffectQuick();
    void CheckCeintBlock();
    void PlaySneakerLeft();
    void PlaySneakerRight();
    // A sideways swipe toward a crossroads starts the world's turn instead of a lane change.
    bool CheckCrossroads(engine::Vector3 direction) const;

    // ---- Animation states ----
    void CallAniNew(const Clip& aniClip, TypeAniRun typeAni);
    void ReturnRunBasic();
    void SetReturnRunBasic(bool autoReturn);
    void SetAniFalling();
    bool CheckAniRunBasic() const;
    bool CheckAniAllowReturnRun() const;
    bool CheckAniAllowJump() const;
    bool CheckAniAllowDown() const;
    bool CheckAniAllowSkis() const;
    void SetFinishAnimation();
    void PlayAniSkis(std::string state);
    void PlayAniBike(std::string state);
    void SetupShowMenu(int indexValue);
    float CallAniMenu(const Clip& aniClip);

    // ---- Contacts, stumbles and crashes ----
    void CheckStumbleSide(float pointA, float pointB);
    void ColliderObjectSlowSpeed(float moreSpeed);
    void ColliderWithBarrier(TypeFalling typeDie);
    void BackHero(float timeMore);
    void RunBackHero();
    void SetDoneBackHero();
    void GetCollWhenBack();
    void HandleBackHero(float timeMore);
    void RemoveSpeedSlow();
    void SetStopGame();
    void SetBackObjectFollow();
    void ShowPanelCrack();
    // The chaser falls back one step (near to far); scheduled after a restart and each stumble.
    void UpdateFarEnemy();

    // ---- The run's end (HeroControllerLife.cpp) ----
    // The crash's delayed call: opens the revive box, with a video button while videos are
    // loaded and this run has offered fewer than Modules.timeShowAdsSaveMe of them.
    void ShowBoxSaveMe();

    // ---- The first-run guide (HeroControllerGuide.cpp) ----
    static void BindGuideOperations(engine::Operations<HeroController>& ops);
    // Each moves the guide on when it waits for that move; otherwise nothing happens.
    void GuideStepLeft();
    void GuideStepRight();
    void GuideStepUp();
    void GuideStepDown();
    void GuideStepCatch();
    void GuideStepSkis();
    void EndGuide();
    void RemoveGuide();
    void ShowTextBegin();

    // ---- Camera drones (HeroControllerFlyCam.cpp) ----
    // The drone against a jump: 0 nothing, 1 caught, 2 missed.
    int CheckCatchFlyCam() const;
    void PlayCatchClip(int result);
    // At the top of a jump that caught the drone: 200 run coins.
    void CatchFlyCam();
    void ShowRemindCatchFlyCam();
    void HideRemindCatchFlyCam();
    // A drone set for it picks the hero up: the ride into the temple begins.
    void UseFlyCam(engine::GameObject* drone);
    void SetAniAddFlyCam();
    void FlyCam();
    void ReturnFromFlyCamClip();
    void RunFlyCam();
    void SetFallFly();
    // The landing in the temple after the ride.
    void EndFlyCamRide();
    void HideFlyCam();

    // ---- The parcel delivery (HeroControllerBag.cpp) ----
    // The courier hands the bag over in this look (none: the bag keeps its own).
    void SetTakeBag(const engine::MaterialPtr& material);
    // The next clip moves the bag from the hand to the back.
    void CheckFinishTakeBag();
    // The goal is reached: the bag goes and the next round starts.
    void SetDoneBag();

    // ---- Timed power-ups (HeroControllerItems.cpp) ----
    void SetAniAddMagnet();
    void SetAniRemoveMagnet();
    void RemoveMagnetItem(bool setAni);
    void RemovePowerItem();
    void RemoveXPointItem();
    void RemoveDoubleCoinItem(bool setAudio);
    void RemoveProgress(TypeItems codeItem, bool handleContent);
    void ResetItemUse();

    // ---- Vehicles and flights (HeroControllerVehicles.cpp) ----
    static void BindVehicleOperations(engine::Operations<HeroController>& ops);
    // Crashes a board has taken in this process (the dump shows it).
    static inline int countRebornSkis = 0;
    void UseSkis();
    void RemoveSkisItem(bool setAni, bool finish);
    void SetAniRemoveSkis();
    void RemoveSkisBeforeJump();
    void RebornSkis(bool resetLane);
    void CallBoats();
    void RemoveBoatSpeedUp();
    void SetAniAddRocket();
    void SetAniAddCable();
    void SetAniAddJetBall();
    void SetAniAddJumper();
    void RemoveJumperItem(bool setAni);
    void RemoveRocketItem(bool setAni);
    void RemoveCableItem(bool setAni);
    void RemoveJetBallItem(bool setAni);
    void SetAniRemoveJumperRocketCable();
    // The board ridden is a hoverbike; the jetpack worn is a broom, or wings.
    bool RidingHoverbike() const;
    // The record of the board ridden now, or null; whether the hero's own board is a hoverbike.
    const SkisController* BoardRidden() const;
    bool BoardIsHoverbike() const;
    bool JetpackIsBroom() const;
    bool JetpackIsWingOrBroom() const;
    // Hooks of the motion and contact steps: a flight's slot still shows (the hover holds), the
    // flight that ends with the fall, water or dry ground under a landing, and water ahead at a
    // restart.
    bool FlightSlotShowing() const;
    void EndFlightAtFall();
    // The boost flames of the board ridden, the boat's sparks, a board's side sparks.
    void PlayBoardFlame();
    // The boat on the water: its spray, its splash and its engine's loop.
    void BoatTouchdown();
    void ShowBoatSparks(bool show);
    void PlayBoardSparks(bool left);
    void CheckBoatGround(engine::GameObject* ground);
    void CallBoatsAhead();

  private:
    // The lane count allows the lane the move starts from and, with checkTarget, the lane it
    // heads for.
    bool LaneMoveAllowed(bool moveLeft, bool checkTarget) const;
    engine::Vector3 RayPoint() const;
    float Height() const;
    bool Flying() const;
    void PlayClip(const engine::AudioClipPtr& clip) const;
    const Clip& PickClip(const ClipList& clips) const;
    void PlayLaneClip(bool left);
    void PlayJumpClip();
    void PlayDownClip();
    void SideHandling(engine::GameObject* other, bool hard);
    void LandOn(engine::GameObject* other);
};
