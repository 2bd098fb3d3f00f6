// What touching each kind of track item does to the run.
#include "run/items/HeroPickups.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "run/items/ModulesItems.h"
#include "state/MainCamera.h"
#include "state/gear/JetpackController.h"
#include "run/chaser/CameraController.h"
#include "run/hero/HeroController.h"
#include "run/items/ItemInformation.h"
#include "run/items/MoveToMagnet.h"
#include "run/items/RunItems.h"
#include "run/scenery/SetValueDD.h"
#include "run/scenes/BalloonRide.h"
#include "run/scenes/TempleRun.h"
#include "run/scenes/TrapController.h"
#include "state/Modules.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

namespace {

// The event every collected item counts toward.
void PickUpEvents() {
    TaskData::Report(TaskEvent::powerUpPickup);
    // Restarts the count kept since the last power-up. Coins do not come through here, so picking
    // one up does not call this reset.
    TaskData::countScoreNoItem = 0;
}

// The sum is made in 64 bits, so a stock already at INT32_MAX stays there instead of overflowing.
// A stock above its cap is brought down to the cap.
void AddCapped(int& stock, int add, int cap) {
    stock = static_cast<int>(std::min<long long>(static_cast<long long>(stock) + add, cap));
}

// Entry i of the HUD's power-up icons, or none.
SpritePtr ItemIcon(int i) {
    const auto& icons = Modules::listIconItem;
    // Null for an index outside the list, so the power-up still starts when the scene has set
    // fewer icons.
    return i >= 0 && i < static_cast<int>(icons.size()) ? icons[static_cast<size_t>(i)] : nullptr;
}

CameraController* Camera() {
    return MainCamera::Get<CameraController>();
}

}  // namespace

void HeroPickups::BindOperations(Operations<HeroPickups>& ops) {
    // The names are what Invoke and CancelInvoke look up, so a renamed method needs its string
    // changed here and at each of those calls.
    ops.Bind("RemoveBlueArrow", &HeroPickups::RemoveBlueArrow);
    ops.Bind("AudoHideChallenge", &HeroPickups::AudoHideChallenge);
    ops.Bind("UseDoubleCoin", &HeroPickups::UseDoubleCoin);
    ops.Bind("UpdateXPoint", &HeroPickups::UpdateXPoint);
    ops.Bind("RemoveXPointSecretBox", &HeroPickups::RemoveXPointSecretBox);
}

HeroController* HeroPickups::Hero() const {
    // Looked up on this same object at each call. It can be null, so callers test it before use.
    return GetComponent<HeroController>();
}

void HeroPickups::OnTriggerEnter(Collider* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    const Vector3 here = transform()->position();
    if (go->CompareTag("WaterTemple") && Modules::parWaterDown)
        Instantiate(Modules::parWaterDown.get(), Vector3{here.x, -2.8f, here.z}, Quaternion::identity());
    // The temple splash above plays in any game state; everything below needs a run in play.
    if (Modules::statusGame != StatusGame::play) return;
    auto* item = go->GetComponent<ItemInformation>();
    if (!item) return;

    const TypeItems kind = item->typeItem;
    const Vector3 at = go->transform()->position();
    // First pass: kinds that act on the spot return from here and so skip the pick-up effect, the
    // reset, the hiding and RunFunctionItem. Kinds that break have only been prepared and go on to
    // the second pass.
    switch (kind) {
        case TypeItems::trampoline:
        case TypeItems::roadBonus:
            // Puts the hero exactly on the item. For a trampoline, SetLaneFollowItem later keeps
            // this height but moves x to the lane's centre and z to 0.
            transform()->SetPosition(at);
            break;
        case TypeItems::challenge:
            if (HeroController* hero = Hero()) {
                // Copied to the hero now, before the item is reset and hidden below.
                hero->valueChallenge = item->valueText;
                hero->indexChallenge = item->indexText;
            }
            break;
        case TypeItems::nextGate:
            // usingNextGate lets only the first contact shift the camera; further contacts while
            // it is set do not stack another offset. The shift is handed back through
            // SetBackObjectFollow after 0.75 seconds.
            if (HeroController* hero = Hero(); hero && item->pointFllow && !hero->usingNextGate) {
                hero->usingNextGate = true;
                if (CameraController* cam = Camera()) cam->UpdateDeltaPoint({0, -5, -3}, {-30, 0, 0});
                hero->Invoke("SetBackObjectFollow", 0.75f);
                return;
            }
            break;
        case TypeItems::startTunner:
            Modules::SetAllowHoverbike(false);
            return;
        case TypeItems::endTunner:
            Modules::SetAllowHoverbike(true);
            return;
        case TypeItems::startBridge:
            Modules::underBridge = true;
            return;
        case TypeItems::endBridge:
            Modules::underBridge = false;
            return;
        case TypeItems::trap:
            if (HeroController* hero = Hero(); hero && hero->boneTrap)
                if (auto* trap = go->GetComponent<TrapController>()) trap->SetTrapPlay(hero->boneTrap.get());
            return;
        case TypeItems::endBag:
            UseEndBag(go);
            return;
        case TypeItems::chestTemple:
            if (auto* temple = GetComponent<TempleRun>()) temple->TakeChest(go);
            return;
        case TypeItems::balloon:
            if (auto* balloon = GetComponent<BalloonRide>()) balloon->TakeBalloon(go);
            return;
        default:
            break;
    }

    // Second pass: only the look and sound of the contact. What the item does to the run comes
    // last, in RunFunctionItem.
    switch (kind) {
        case TypeItems::boomTNT:
            RunItems::PlayEffectBoom(at);
            break;
        case TypeItems::coin: {
            Transform* t = go->transform();
            // Already on its way to a magnet, or not yet shown: not a second count.
            if (go->GetComponent<MoveToMagnet>() || t->childCount() == 0 ||
                !t->GetChild(0)->gameObject()->activeSelf())
                return;
            RunItems::PlayEffectEatCoins(at);
            break;
        }
        case TypeItems::spinWheel:
            RunItems::PlayEffectEatItems(at, false);
            Modules::PlayAudioClipFree(Modules::audioPickSpinWheel);
            break;
        default:
            RunItems::PlayEffectEatItems(at, true);
            break;
    }

    // kind and at were copied at the top, so the effect below does not depend on what the reset or
    // the hiding does to the item.
    item->ResetItem();
    // These three are parts of the track the hero runs onto, so they stay visible after use.
    if (kind != TypeItems::trampoline && kind != TypeItems::roadBonus && kind != TypeItems::waterRamp)
        go->SetActive(false);
    // False marks an item touched on the track, which matters for the score booster: it goes to
    // the stock instead of being used at once.
    RunFunctionItem(kind, at.x, false);
}

// Applies an item by kind alone, without needing its object, so it also serves items that were not
// touched. pointXItems is used only by the flights that move the hero to a lane; useBuy only by
// the score booster.
void HeroPickups::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    if (Modules::statusGame == StatusGame::flyScene) return;
    switch (codeItem) {
        case TypeItems::coin:
            RunItems::CollectCoin(false);
            break;
        case TypeItems::key:
            PickUpEvents();
            TaskData::Report(TaskEvent::keyPickup);
            AddCapped(Modules::totalKey, 1, INT32_MAX);
            break;
        case TypeItems::hoverboard:
            PickUpEvents();
            AddCapped(Modules::totalSkis, 1, Modules::maxHoverboard);
            break;
        case TypeItems::xpoint: {
            PickUpEvents();
            // The boost doubles the multiplier as the label shows it now.
            const int add = RunItems::GetXScoreNow();
            Modules::xPointPlayer += add;
            RunItems::ShowPanelEffectAddPoint(add, {0, 0, 0}, Modules::containEffectAddPoint.get(), 0.3f);
            // The multiplier has already changed; only its label waits 0.3 seconds, the same time
            // given to the panel effect. With x3 showing, 3 is added at once and the label
            // follows.
            Invoke("UpdateXPoint", 0.3f);
            Modules::useXPoint = true;
            Modules::SetPanelShowItem(TypeItems::xpoint, ItemIcon(4));
            break;
        }
        case TypeItems::scoreBooster:
            // A found booster is stored up to the cap. A bought one is spent immediately: it adds
            // 1 to the multiplier and counts as used.
            if (!useBuy) {
                AddCapped(Modules::totalScoreBooster, 1, Modules::maxScorebooster);
            } else {
                Modules::xPointPlayer += 1;
                Modules::countScoreUse += 1;
                RunItems::ShowPanelEffectAddPoint(1, {0, 0, 0}, Modules::containEffectAddPoint.get(), 0.3f);
                Invoke("UpdateXPoint", 0.3f);
            }
            break;
        case TypeItems::secretBox: {
            const GameObject* messages[] = {Modules::mesMultiplyX30.get(), Modules::mesMultiplyX50.get(),
                                            Modules::mesMultiplyX80.get(), Modules::mesMultiplyX12.get(),
                                            Modules::mesMultiplyX18.get()};
            const int bonuses[] = {30, 50, 80, 12, 18};
            // r picks from both arrays, so messages and bonuses must keep the same length and
            // order, and the range must match them.
            const int r = Random::Range(0, 5);
            int b = bonuses[r];
            RunItems::ShowMessage(messages[r]);
            // From a plain x1 the box makes the multiplier exactly its bonus.
            if (RunItems::GetXScoreNow() == 1) b -= 1;
            Modules::xPointPlayer += b;
            // The box's share is summed apart so that it can be taken off later. Boxes of 30 and
            // 12 opened within a minute leave 42 here, and the restarted timer removes all of it
            // 60 seconds after the second.
            Modules::xPointSecretBox += b;
            RunItems::UpdateXPointText();
            CancelInvoke("RemoveXPointSecretBox");
            Invoke("RemoveXPointSecretBox", 60);
            break;
        }
        case TypeItems::headStart:
            AddCapped(Modules::totalHeadStart, 1, Modules::maxHeadstart);
            break;
        case TypeItems::mysteryBox:
            PickUpEvents();
            TaskData::Report(TaskEvent::mysteryBoxPickup);
            AddCapped(Modules::totalMysteryBox, 1, INT32_MAX);
            Modules::SaveMysteryBox();
            break;
        case TypeItems::doubleCoin:
            PickUpEvents();
            UseDoubleCoin();
            break;
        case TypeItems::boomTNT: {
            // A barrel is a penalty, so it reports its own event and does not count as a power-up.
            TaskData::Report(TaskEvent::barrelHit);
            RunItems::LoseCoins(Random::Range(15, 38));
            break;
        }
        case TypeItems::spinWheel:
            ++Modules::totalWheelSpin;
            Modules::SaveSpinWheel();
            break;
        case TypeItems::blueArrow:
            // Stays in force until RemoveBlueArrow sets it back to 0, 15 seconds after the last
            // arrow.
            Modules::speedBuleArrow = 0.35f;
            if (Modules::parSpeedFly)
                if (auto* ps = Modules::parSpeedFly->GetComponent<ParticleSystem>()) ps->Play();
            // Each arrow restarts the whole boost.
            CancelInvoke("RemoveBlueArrow");
            Invoke("RemoveBlueArrow", 15);
            break;
        case TypeItems::sneaker:
            PickUpEvents();
            TaskData::Report(TaskEvent::sneakerPickup);
            // usePower is still the old value here, so the shoes are attached only when the
            // power-up starts. A second pair while it runs just renews the panel. The flag must be
            // set after this test.
            if (HeroController* hero = Hero(); hero && !Modules::usePower) {
                Modules::SetModelUseItem(transform(), hero->codeBody, Modules::itemShoeLeft.get(), "ShoeLeft");
                Modules::SetModelUseItem(transform(), hero->codeBody, Modules::itemShoeRight.get(), "ShoeRight");
                // Only the two plain running animations are swapped for their sneaker versions;
                // during any other one the current animation is left to play.
                if (hero->typeAniRun == TypeAniRun::runMagnet)
                    hero->CallAniNew(hero->aniRunSneakerMagnet, TypeAniRun::runMagnet);
                else if (hero->typeAniRun == TypeAniRun::runNormal)
                    hero->CallAniNew(hero->aniRunSneaker, TypeAniRun::runNormal);
            }
            Modules::usePower = true;
            Modules::SetPanelShowItem(TypeItems::sneaker, ItemIcon(1));
            break;
        case TypeItems::magnet:
            PickUpEvents();
            TaskData::Report(TaskEvent::magnetPickup);
            // As with the sneakers, the model is added only if no magnet is running, so the flag
            // is set after this test.
            if (HeroController* hero = Hero(); hero && !Modules::useMagnet)
                Modules::SetModelUseItem(transform(), hero->codeBody, Modules::itemMagnet.get(), "Magnet");
            Modules::useMagnet = true;
            Modules::SetPanelShowItem(TypeItems::magnet, ItemIcon(2));
            if (HeroController* hero = Hero()) hero->SetAniAddMagnet();
            break;
        case TypeItems::jetpack: {
            HeroController* hero = Hero();
            if (!hero) break;
            PickUpEvents();
            TaskData::Report(TaskEvent::jetpackPickup);
            // A jetpack taken while one is running does not attach a second model, but the speed,
            // lane, panel and jump below are applied again.
            if (!Modules::useRocket)
                Modules::SetModelUseItem(transform(), hero->codeBody, hero->myJetpack.get(), "Rocket");
            // A hero without a jetpack model, or a model without the controller, flies with 0
            // extra percent and an empty id for the icon.
            const auto* jetpack = hero->myJetpack ? hero->myJetpack->GetComponent<JetpackController>() : nullptr;
            Modules::speedPercentJetpack = jetpack ? jetpack->speedPercent : 0;
            // Lane first, then the flag and the flight speed, and the jump last, so the jump
            // starts from the lane's centre with the flight state already set.
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useRocket = true;
            Modules::SetPanelShowItem(TypeItems::jetpack, Modules::ChangeIconJetpack(jetpack ? jetpack->idJetpack : ""));
            CreateEffectItemFly(1.0f);
            hero->JumpHero(false);
            hero->SetAniAddRocket();
            hero->HideFlyCam();
            // RemoveEffectItemFly shows the bag again if it is still in use.
            if (hero->myBagUse) hero->myBagUse->SetActive(false);
            break;
        }
        case TypeItems::trampoline:
            if (HeroController* hero = Hero()) {
                SetLaneFollowItem(pointXItems);
                Modules::distanceEnemy = 2;
                Modules::useJumper = true;
                // The negative value picks the slow branch of CreateEffectItemFly: the game speed
                // becomes 1.2 for the bounce and the running speed is saved.
                CreateEffectItemFly(-1.2f);
                hero->JumpHero(false);
                hero->SetAniAddJumper();
                hero->HideFlyCam();
            }
            break;
        case TypeItems::hoverbike:
            if (HeroController* hero = Hero()) {
                PickUpEvents();
                // The flag is read before it is set below, so a running ride does not get a second
                // model.
                if (!Modules::useCable)
                    Modules::SetModelUseItem(transform(), hero->codeBody, Modules::itemCable.get(), "Cable");
                SetLaneFollowItem(pointXItems);
                Modules::distanceEnemy = 2;
                Modules::useCable = true;
                Modules::SetPanelShowItem(TypeItems::hoverbike, ItemIcon(5));
                // Same powered branch as the jetpack: a factor of 1 gives the full
                // speedAddUseRocket.
                CreateEffectItemFly(1.0f);
                hero->JumpHero(false);
                hero->SetAniAddCable();
                hero->HideFlyCam();
            }
            break;
        case TypeItems::jetball:
            if (HeroController* hero = Hero()) {
                // Tested before the flag is set, for the same reason as the other flights.
                if (!Modules::useJetBall)
                    Modules::SetModelUseItem(transform(), hero->codeBody, Modules::itemJetBall.get(), "JetBall");
                SetLaneFollowItem(pointXItems);
                Modules::distanceEnemy = 2;
                Modules::useJetBall = true;
                Modules::SetPanelShowItem(TypeItems::jetball, ItemIcon(6));
                CreateEffectItemFly(1.0f);
                hero->JumpHero(false);
                hero->SetAniAddJetBall();
                hero->HideFlyCam();
            }
            break;
        case TypeItems::waterRamp:
            UseWaterRamp();
            break;
        case TypeItems::roadBonus:
            UseRoadBonus();
            break;
        case TypeItems::boxBonus:
            UseBoxBonus();
            break;
        case TypeItems::missions:
            UseMissionsItem();
            break;
        case TypeItems::challenge:
            UseChallengeItem();
            break;
        default:
            // The balloon's ride starts at its contact (BalloonRide).
            break;
    }
}

// Closes the delivery on the hero first, then pays a random reward with its message. The goal is
// destroyed, not just hidden like ordinary items.
void HeroPickups::UseEndBag(GameObject* goal) {
    if (HeroController* hero = Hero()) hero->SetDoneBag();
    Modules::BonusMissionsChallenge(0, CurrentLanguage::Of(AllLanguages::playDeliveryComplete()),
                                    Random::Range(200, 500), {0, 0, 0}, false);
    Destroy(goal);
}

void HeroPickups::UseDoubleCoin() {
    // CheckUsingDouble reads this flag in its fixed step, so coins change their look by themselves
    // and need no call from here.
    Modules::useDouble = true;
    ShowTextDiamond();
    Modules::SetPanelShowItem(TypeItems::doubleCoin, ItemIcon(7));
    // The music loops on the main camera's object; without a camera or a clip the double coins
    // still run, just without it.
    if (GameObject* cam = MainCamera::Object(); cam && Modules::audioDiamondFrenzy)
        Modules::PlayAudioClipLoop(Modules::audioDiamondFrenzy, cam, true, true);
}

void HeroPickups::SetLaneFollowItem(float pointItems) {
    HeroController* hero = Hero();
    if (!hero) return;
    // With lanes 5 apart, x = 5 gives lane 1 and x = -5 gives lane -1. The tests are strict, so a
    // rounded 1 or -1 still counts as the middle: x = 1.4 rounds to 1 and gives lane 0, while 1.5
    // rounds to 2 and gives lane 1.
    const double n = Mathf::RoundHalfEven(pointItems);
    const int lane = n < -1 ? -1 : (n > 1 ? 1 : 0);
    // Old and new lane are set together, so no lane change is left half done, and oldPointBefore
    // takes the new place so that the jump to it is not seen as movement.
    hero->numberLaneOld = hero->numberLaneNew = lane;
    const Vector3 p{hero->moveLeftRight * static_cast<float>(lane), transform()->position().y, 0};
    transform()->SetPosition(p);
    hero->oldPointBefore = p;
}

// Runs by name when the boost's time is up. The speed is cleared even if there is no hero to stop
// the effect on.
void HeroPickups::RemoveBlueArrow() {
    Modules::speedBuleArrow = 0;
    if (HeroController* hero = Hero()) hero->SetStopEffectQuick();
}

void HeroPickups::UpdateXPoint() {
    RunItems::UpdateXPointText();
}

void HeroPickups::RemoveXPointSecretBox() {
    // Takes off only what the boxes added: 33 with a box share of 30 goes back to 3, and points
    // gained from other items meanwhile are kept. A result below 1 is not applied.
    const int r = Modules::xPointPlayer - Modules::xPointSecretBox;
    if (r < 1) return;
    Modules::xPointPlayer = r;
    Modules::xPointSecretBox = 0;
    RunItems::UpdateXPointText();
}

// The sign of speedMore chooses the kind of flight. Negative is the trampoline: its size becomes
// the game speed and the old speed goes to oldSpeedRun. Otherwise it is a powered flight, where
// the value scales speedAddUseRocket. In oldSpeedRun, -1 means nothing is saved.
void HeroPickups::CreateEffectItemFly(float speedMore) {
    HeroController* hero = Hero();
    if (!hero) return;
    if (speedMore < 0) {
        Modules::speedAddMoreUse = 1.0f;
        // Must come before the next line overwrites the speed. Running at 1.8, a call with -1.2
        // saves 1.8 and runs at 1.2.
        hero->oldSpeedRun = Modules::speedGame;
        Modules::speedGame = std::fabs(speedMore);
    } else {
        Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
        // A powered flight taken during a bounce must not keep the bounce's slow speed: the saved
        // 1.8 is put back and the mark returns to -1.
        if (hero->oldSpeedRun != -1) {
            Modules::speedGame = hero->oldSpeedRun;
            hero->oldSpeedRun = -1;
        }
    }
    if (Modules::parSpeedFly)
        if (auto* ps = Modules::parSpeedFly->GetComponent<ParticleSystem>()) ps->Play();
    // Twice as wide while flying, so lane changes in the air still sweep up items.
    if (hero->myCollider) hero->myCollider->transform()->localScale.x = 2 * hero->originScaleX;
}

// Ends what CreateEffectItemFly set up, for both kinds of flight. It does not clear flags such as
// useRocket or useJumper, nor remove the gear models.
void HeroPickups::RemoveEffectItemFly() {
    HeroController* hero = Hero();
    if (!hero) return;
    Modules::speedAddMoreUse = 1.0f;
    // The saved speed stays saved: only the next powered flight or a new run clears it.
    if (hero->oldSpeedRun != -1) {
        Modules::speedGame = hero->oldSpeedRun;
        // Called after the speed is back, so it works from the restored value and not from the
        // bounce's.
        RunItems::UpdateSpeedScoreBooster();
    }
    hero->SetStopEffectQuick();
    // Set from the original width, not halved, so several flights in a row still end at the right
    // size: with an original of 1, each start sets 2 and this sets 1.
    if (hero->myCollider) hero->myCollider->transform()->localScale.x = hero->originScaleX;
    // Undoes the hiding done when a jetpack starts; if the delivery ended in the air, useBag
    // decides that the bag stays hidden.
    if (hero->useBag && hero->myBagUse) hero->myBagUse->SetActive(true);
}
