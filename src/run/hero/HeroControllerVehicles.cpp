// HeroController: what the hero rides and wears: the hoverboard (and hoverbike board) from the
// player's stock, which takes one crash; the boat on water; and the four flights that replace
// each other (jetpack, trampoline, hoverbike flight, jet ball), with their starts and ends.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "run/chaser/CameraController.h"
#include "run/hero/BarrierInformation.h"
#include "run/hero/HeroController.h"
#include "run/items/GearEffects.h"
#include "run/items/HeroPickups.h"
#include "run/items/ItemInformation.h"
#include "run/items/ModulesItems.h"
#include "run/items/PanelShowUseItem.h"
#include "state/GameLayers.h"
#include "state/MainCamera.h"
#include "state/Modules.h"
#include "state/gear/BoatController.h"
#include "state/gear/JetpackController.h"
#include "state/gear/SkisController.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

namespace {

constexpr int kHapticsBoard = 3;

// Rays past the hero's own body and the items' triggers.
bool Ray(Vector3 origin, Vector3 direction, RaycastHit& hit) {
    // The mask leaves out the hero's layer and Ignore leaves out triggers, so a hit is solid
    // scenery. The ray has no length limit, so a true result says nothing about how near the hit
    // is.
    return Physics::Raycast(origin, direction, hit, Physics::kInfinity, ~(1u << GameLayers::kHero),
                            QueryTriggerInteraction::Ignore);
}


void Play(const AudioClipPtr& clip) {
    if (clip) Modules::PlayAudioClipFree(clip);
}

// A model that is gone and a model without the component both give null, so callers need one test
// before they fall back to a default such as speed 0.
template <class T>
const T* RecordOf(const Ref<GameObject>& model) {
    GameObject* go = model.get();
    return go ? go->GetComponent<T>() : nullptr;
}

void Shown(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

CameraController* FollowCamera() {
    return MainCamera::Get<CameraController>();
}

}  // namespace

void HeroController::BindVehicleOperations(Operations<HeroController>& ops) {
    // The strings are the keys the methods are called by, so renaming a method here must leave its
    // string alone unless the callers change too.
    ops.Bind("UseSkis", &HeroController::UseSkis);
    ops.Bind("RemoveBoatSpeedUp", &HeroController::RemoveBoatSpeedUp);
    ops.Bind("CallBoats", &HeroController::CallBoats);
    ops.Bind("SetAniAddRocket", &HeroController::SetAniAddRocket);
    ops.Bind("SetAniAddCable", &HeroController::SetAniAddCable);
    ops.Bind("SetAniAddJetBall", &HeroController::SetAniAddJetBall);
    ops.Bind("SetAniAddJumper", &HeroController::SetAniAddJumper);
    ops.Bind("SetAniAddMagnet", &HeroController::SetAniAddMagnet);
    ops.Bind("ResetItemUse", &HeroController::ResetItemUse);
}

// ---------------------------------------------------------------------------------------------
// What is ridden and worn

const SkisController* HeroController::BoardRidden() const {
    // Riding a boat counts as no board here: CallBoats removes the board, which clears useSkis,
    // before the boat is placed.
    if (!Modules::useSkis) return nullptr;
    const SkisController* rec = RecordOf<SkisController>(skisNow);
    // The model in use can come from a secret box and differ from mySkis, so its own record wins
    // and mySkis answers only when that model has none.
    return rec ? rec : RecordOf<SkisController>(mySkis);
}

bool HeroController::RidingHoverbike() const {
    const SkisController* rec = BoardRidden();
    return rec && rec->isHoverbike;
}

// Asks about the board in mySkis whether or not it is in use, while RidingHoverbike needs useSkis
// to be set.
bool HeroController::BoardIsHoverbike() const {
    const SkisController* rec = RecordOf<SkisController>(mySkis);
    return rec && rec->isHoverbike;
}

bool HeroController::JetpackIsBroom() const {
    const JetpackController* rec = RecordOf<JetpackController>(myJetpack);
    return rec && rec->isBroom;
}

bool HeroController::JetpackIsWingOrBroom() const {
    const JetpackController* rec = RecordOf<JetpackController>(myJetpack);
    return rec && (rec->isBroom || rec->isWing);
}

// ---------------------------------------------------------------------------------------------
// The hoverboard

void HeroController::UseSkis() {
    // Every refusal in this method comes before the stock is touched, so a rejected request costs
    // no board.
    if (Modules::statusGame != StatusGame::play || Modules::lockControll || Modules::useBonus ||
        Modules::useTemple || Modules::useBoat || !CheckAniAllowSkis() || Modules::totalSkis < 1)
        return;
    // A useHoverSecretBox of 1 or 2 swaps in that box's model for this ride; other values keep the
    // player's mySkis.
    GameObject* templ = mySkis.get();
    if (Modules::useHoverSecretBox == 1) templ = Modules::hoverSecretBox1.get();
    if (Modules::useHoverSecretBox == 2) templ = Modules::hoverSecretBox2.get();
    if (!templ) return;
    if (Modules::gameGuide == "YES") {
        // The guide's board step: only its own step lets the board start.
        GuideStepSkis();
        // stepGuide is read after GuideStepSkis has run, so a step changed by that call already
        // counts here.
        if (Modules::stepGuide != 6) return;
    }
    Play(Modules::audioUpSkis);
    Haptics::Vibrate(kHapticsBoard);

    // The record may be missing. The ride then still starts, with an empty id for the icon, no
    // extra speed and the plain board's animation.
    const auto* rec = templ->GetComponent<SkisController>();
    Modules::SetPanelShowItem(TypeItems::hoverboard, Modules::ChangeIconHoverboard(rec ? rec->idSkis : ""));
    Modules::useSkis = true;
    // The stock is at least 1 here because of the first check, and it is saved at once, so the
    // board stays spent if the run is cut short.
    Modules::totalSkis = std::max(0, Modules::totalSkis - 1);
    Modules::SaveSkis();
    TaskData::Report(TaskEvent::hoverboardUsed);

    // "Skis" is the slot name shared by board and boat. RemoveSkisItem and PutAwayVehicle find the
    // model by the same name, so these strings must stay equal.
    skisNow = Modules::SetModelUseItem(transform(), codeBody, templ, "Skis");
    Modules::speedPercentSkis = rec ? rec->speedPercent : 0;
    if (!(rec && rec->isHoverbike)) {
        // typeAniRun takes the board's lasting state first, then the mounting clip plays under
        // callSkis. States other than runNormal and runMagnet, such as a flight, are left as they
        // are.
        if (typeAniRun == TypeAniRun::runNormal) typeAniRun = TypeAniRun::runSkis;
        if (typeAniRun == TypeAniRun::runMagnet) typeAniRun = TypeAniRun::runSkisMagnet;
        CallAniNew(aniCallSkis, TypeAniRun::callSkis);
    } else {
        // Raises the extra speed to at least 1 without lowering a larger one: 0.4 becomes 1, 1.5
        // stays 1.5.
        Modules::speedAddMoreUse = std::max(Modules::speedAddMoreUse, 1.0f);
        // A hoverbike board shows the cable clips but keeps the board states, so SetAniRemoveSkis
        // can undo it like a plain board.
        if (typeAniRun == TypeAniRun::runMagnet) {
            typeAniRun = TypeAniRun::runSkisMagnet;
            CallAniNew(aniRunCableMagnet, typeAniRun);
        } else if (typeAniRun == TypeAniRun::runNormal) {
            typeAniRun = TypeAniRun::runSkis;
            CallAniNew(aniRunCable, typeAniRun);
        }
    }
    ResetDown(false, false);
}

// Ends either the board or the boat, since both share the model slot and the speed field. Pass
// finish only for a ride that ended without a crash, because it reports that task event. Pass
// setAni as false when the caller sets its own animation next, as a flight does.
void HeroController::RemoveSkisItem(bool setAni, bool finish) {
    if (finish) TaskData::Report(TaskEvent::hoverboardNoCrash);
    Modules::useSkis = false;
    if (Modules::useBoat) {
        Modules::useBoat = false;
        // Stops the loop that BoatTouchdown started; both must name the same object,
        // containMainGame.
        if (GameObject* run = Modules::containMainGame.get()) Modules::StopAudioClipLoop(run);
        // The same showDownBoat test under which CallBoats opened the guide panel, so a panel this
        // ride did not open is left alone.
        if (Modules::showDownBoat == 0) Shown(Modules::panelGameGuide.get(), false);
    }
    Modules::speedPercentSkis = 0;
    GameObject* hero = Modules::mainCharacter.get();
    Modules::RemoveModelUseItem(hero ? hero->transform() : transform(), "Skis");
    // Clearing skisHide too means a board hidden by a flight is no longer held for the landing.
    skisNow = nullptr;
    boatNow = nullptr;
    skisHide = nullptr;
    if (setAni) SetAniRemoveSkis();
}

void HeroController::SetAniRemoveSkis() {
    // Must be read before the next two lines, which turn the board states back into the running
    // states and would hide that a board was there.
    const bool board = typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet;
    if (typeAniRun == TypeAniRun::runSkisMagnet) typeAniRun = TypeAniRun::runMagnet;
    if (typeAniRun == TypeAniRun::runSkis) typeAniRun = TypeAniRun::runNormal;
    // In mid-jump only the state changes and the current clip keeps playing. On the ground the
    // matching run clip starts at once, in its sneaker form while usePower is set.
    if (board && doneJumpHero) {
        const bool sneakers = Modules::usePower;
        if (typeAniRun == TypeAniRun::runMagnet)
            CallAniNew(sneakers ? aniRunSneakerMagnet : aniRunMagnet, typeAniRun);
        else
            CallAniNew(sneakers ? aniRunSneaker : aniRunNormal, typeAniRun);
    }
    ResetDown(false, false);
}

// Ends a board whose panel slot reports its last time, before a jump begins. It passes finish as
// true, so the ride counts as one without a crash.
void HeroController::RemoveSkisBeforeJump() {
    if (!Modules::useSkis) return;
    GameObject* container = Modules::containMesItems.get();
    if (!container) return;
    Transform* t = container->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* slot = t->GetChild(i)->gameObject()->GetComponent<PanelShowUseItem>();
        // Slots of other items, and a board slot that still has time left, are passed over.
        if (!slot || slot->codeItemNow != TypeItems::hoverboard || !slot->LastTime()) continue;
        RemoveSkisItem(true, true);
        slot->SetClosePanel();
    }
}

// Spends the board on a crash: clears the surroundings, ends the board's progress and puts the
// hero back to running. With resetLane it also returns the hero to the middle lane.
void HeroController::RebornSkis(bool resetLane) {
    ++countRebornSkis;
    if (GameObject* par = Modules::parSkisCollider.get())
        if (auto* ps = par->GetComponent<ParticleSystem>()) ps->Play(true);
    Play(Modules::audioParColSkis);

    GameObject* hero = Modules::mainCharacter.get();
    const Vector3 center = (hero ? hero->transform() : transform())->position();
    // The cleared radius grows with the game speed: with a rangeReborn of 20, speed 1.5 clears 30
    // units, so a faster hero gets more room.
    const float radius = Modules::rangeReborn * Modules::speedGame;
    // Unlike Ray, this search takes all layers and includes triggers, because pick-ups must be
    // found as well as obstacles.
    for (Collider* c :
         Physics::OverlapSphere(center, radius, LayerMask::kEverything, QueryTriggerInteraction::Collide)) {
        GameObject* go = c->gameObject();
        if (const auto* info = go->GetComponent<BarrierInformation>()) {
            GameObject* obstacle = info->parentBarrier.get();
            // The collider may be just one part of an obstacle, so the parent is what gets
            // switched off. Obstacles without a parent reference or marked neverDestroy stay.
            if (!obstacle || info->neverDestroy) continue;
            obstacle->SendMessage("ResetBarrier");
            obstacle->SetActive(false);
        } else if (auto* item = go->GetComponent<ItemInformation>()) {
            switch (item->typeItem) {
                case TypeItems::nextGate:
                case TypeItems::startTunner:
                case TypeItems::endTunner:
                case TypeItems::startBridge:
                case TypeItems::endBridge:
                    // This continue moves on to the next collider. The gate, tunnel and bridge
                    // markers stay active, as they mark places on the track and are not pick-ups
                    // to clear.
                    continue;
                default:
                    item->ResetItem();
                    go->SetActive(false);
            }
        }
    }
    RemoveProgress(TypeItems::hoverboard, true);
    Modules::distanceEnemy = 2;
    statusHero = StatusHero::run;
    if (resetLane) {
        // Both lane numbers, the position and oldPointBefore are set together, so the next lane
        // change starts from x 0 and not from the lane of the crash. Height is kept; z goes to 0.
        numberLaneOld = numberLaneNew = 0;
        const Vector3 p{0, transform()->position().y, 0};
        transform()->SetPosition(p);
        oldPointBefore = p;
    }
}

// ---------------------------------------------------------------------------------------------
// The boat

void HeroController::CallBoats() {
    if (!myBoat) return;
    TaskData::Report(TaskEvent::boatRide);
    if (Modules::useSkis) {
        // The board must go before the boat is placed: both use the "Skis" slot, and
        // RemoveSkisItem also clears boatNow. Its setAni turns runSkis back into runNormal, which
        // the state tests below rely on. Finish is false, so this is not reported as a ride
        // without a crash.
        RemoveSkisItem(true, false);
        RemoveProgress(TypeItems::hoverboard, false);
    }
    boatNow = Modules::SetModelUseItem(transform(), codeBody, myBoat.get(), "Skis");
    // Needs boatNow from the line above, as BoatTouchdown does nothing without it.
    BoatTouchdown();
    const auto* rec = RecordOf<BoatController>(myBoat);
    // The boat reuses the board's speed field, so RemoveSkisItem resets it for both.
    Modules::speedPercentSkis = rec ? rec->speedPercent : 0;
    Modules::speedAddMoreUse = std::max(Modules::speedAddMoreUse, 1.0f);
    // The boat also borrows the board's run states and only the clips differ, so SetAniRemoveSkis
    // can end either.
    if (typeAniRun == TypeAniRun::runMagnet) {
        typeAniRun = TypeAniRun::runSkisMagnet;
        CallAniNew(aniRunBoatMagnet, typeAniRun);
    } else if (typeAniRun == TypeAniRun::runNormal) {
        typeAniRun = TypeAniRun::runSkis;
        CallAniNew(aniRunBoat, typeAniRun);
    }
    ResetDown(false, false);
    // From here on CheckBoatGround sees the ride as started and does not call the boat again for
    // each piece of water touched.
    Modules::useBoat = true;
    Modules::distanceEnemy = 2;

    GameObject* guide = Modules::panelGameGuide.get();
    // The ride is fully set up by now; what follows only fills the guide panel, shown while
    // showDownBoat is 0.
    if (Modules::showDownBoat != 0 || !guide) return;
    guide->SetActive(true);
    Transform* g = guide->transform();
    // A missing child gives null, which Shown accepts, so a panel without some of these parts
    // still works.
    auto child = [g](const char* name) -> GameObject* {
        Transform* t = g->Find(name);
        return t ? t->gameObject() : nullptr;
    };
    if (GameObject* text = child("TextGuide"))
        if (auto* label = text->GetComponent<Label>()) {
            const auto& texts = AllLanguages::playDownBoat();
            if (!texts.empty()) label->text = CurrentLanguage::Of(texts);
        }
    if (Application::platform() == RuntimePlatform::Android) {
        if (GameObject* arrow = child("ArrowGuide")) {
            arrow->SetActive(true);
            // The arrow turns by 90 degrees and its first child by -90, so the child keeps its
            // upright look while the arrow points another way.
            arrow->transform()->SetLocalEulerAngles({0, 0, 90});
            if (arrow->transform()->childCount() > 0)
                arrow->transform()->GetChild(0)->SetLocalEulerAngles({0, 0, -90});
        }
        for (const char* key : {"KeyUp", "KeyDown", "KeyLeft", "KeyRight", "KeySpace"})
            Shown(child(key), false);
    } else {
        // Other platforms are shown the four direction keys in place of the arrow, with the down
        // key animated as the one to press.
        Shown(child("ArrowGuide"), false);
        Shown(child("KeySpace"), false);
        for (const char* key : {"KeyUp", "KeyDown", "KeyLeft", "KeyRight"}) Shown(child(key), true);
        if (GameObject* down = child("KeyDown"))
            if (auto* a = down->GetComponent<Animator>()) a->SetTrigger("TriPlay");
    }
}

void HeroController::RemoveBoatSpeedUp() {
    Modules::speedBoatUp = 0;
    SetStopEffectQuick();
}

// Acts only when the surface and the ride disagree: water without a boat starts one, dry terrain
// with a boat ends it. Water with a boat, or land without one, changes nothing.
void HeroController::CheckBoatGround(GameObject* ground) {
    if (!ground || ground->layer != GameLayers::kTerrain) return;
    // Contact from the left or right is a wall beside the hero, not the ground under it, and must
    // not switch the ride.
    if (typeCollider == TypeCollider::left || typeCollider == TypeCollider::right) return;
    if (Modules::statusGame == StatusGame::flyScene) return;
    const bool water = ground->CompareTag("WaterSurface");
    if (!Modules::useBoat && water) {
        CallBoats();
    } else if (Modules::useBoat && !water) {
        RemoveSkisItem(true, false);
    }
}

void HeroController::CallBoatsAhead() {
    const Vector3 p = transform()->position();
    RaycastHit hit;
    // Looks straight down from 10 units ahead at the hero's own height: a hero at z 40 tests the
    // surface at z 50. No hit, or a surface without the water tag, leaves things as they are.
    if (Ray({p.x, p.y, p.z + 10}, Vector3::down(), hit) && hit.gameObject &&
        hit.gameObject->CompareTag("WaterSurface"))
        CallBoats();
}

// ---------------------------------------------------------------------------------------------
// Flights

namespace {

// The three End helpers drop the flag and the model but leave the shared flight effects running.
// That lets one flight replace another; a real end goes through the Remove...Item methods, which
// also call RemoveEffectItemFly.
void EndCable() {
    Modules::useCable = false;
    if (GameObject* hero = Modules::mainCharacter.get())
        Modules::RemoveModelUseItem(hero->transform(), "Cable");
}

void EndJetBall() {
    Modules::useJetBall = false;
    if (GameObject* hero = Modules::mainCharacter.get())
        Modules::RemoveModelUseItem(hero->transform(), "JetBall");
}

void EndRocket() {
    Modules::useRocket = false;
    // The jetpack has its own speed share, which would otherwise carry over into the next flight.
    Modules::speedPercentJetpack = 0;
    if (GameObject* hero = Modules::mainCharacter.get())
        Modules::RemoveModelUseItem(hero->transform(), "Rocket");
}

}  // namespace

// A flight replaces what is ridden: a board is hidden (it comes back after the landing), a boat
// ends.
static void PutAwayVehicle(HeroController* hero) {
    // useSkis stays true while the board is hidden, and skisHide holds the model for its return.
    // The boat gets setAni false because the flight sets its own clip right after.
    if (Modules::useSkis) {
        GameObject* main = Modules::mainCharacter.get();
        hero->skisHide = Modules::HideModelUseItem(main ? main->transform() : hero->transform(), "Skis");
    } else if (Modules::useBoat) {
        hero->RemoveSkisItem(false, false);
    }
}

void HeroController::SetAniAddRocket() {
    // The other flights' progress, models and flags go first, and only then are the new state and
    // clip set, so nothing from the old flight overwrites them.
    RemoveProgress(TypeItems::hoverbike, true);
    RemoveProgress(TypeItems::jetball, true);
    PutAwayVehicle(this);
    EndCable();
    EndJetBall();
    Modules::useJumper = false;
    typeAniRun = Modules::useMagnet ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket;
    // A broom changes only the clip. The state stays runRocket or runRocketMagnet, so the landing
    // treats both the same way.
    const bool broom = JetpackIsBroom();
    if (Modules::useMagnet)
        CallAniNew(broom ? aniRunBroomMagnet : aniRunRocketMagnet, typeAniRun);
    else
        CallAniNew(broom ? aniRunBroom : aniRunRocket, typeAniRun);
}

void HeroController::SetAniAddCable() {
    RemoveProgress(TypeItems::jetpack, true);
    RemoveProgress(TypeItems::jetball, true);
    PutAwayVehicle(this);
    EndRocket();
    EndJetBall();
    Modules::useJumper = false;
    typeAniRun = Modules::useMagnet ? TypeAniRun::runCableMagnet : TypeAniRun::runCable;
    CallAniNew(Modules::useMagnet ? aniRunCableMagnet : aniRunCable, typeAniRun);
}

void HeroController::SetAniAddJetBall() {
    RemoveProgress(TypeItems::jetpack, true);
    RemoveProgress(TypeItems::hoverbike, true);
    PutAwayVehicle(this);
    EndRocket();
    EndCable();
    Modules::useJumper = false;
    typeAniRun = Modules::useMagnet ? TypeAniRun::runJetBallMagnet : TypeAniRun::runJetBall;
    CallAniNew(Modules::useMagnet ? aniRunJetBallMagnet : aniRunJetBall, typeAniRun);
}

void HeroController::SetAniAddJumper() {
    RemoveProgress(TypeItems::jetpack, true);
    RemoveProgress(TypeItems::hoverbike, true);
    RemoveProgress(TypeItems::jetball, true);
    PutAwayVehicle(this);
    // Only the flights that run end, and without the flight effect's end: the trampoline has
    // just set its own speed and wide body.
    if (Modules::useCable) EndCable();
    if (Modules::useRocket) EndRocket();
    if (Modules::useJetBall) EndJetBall();
    // The trampoline has one state with or without the magnet, unlike the other three flights.
    typeAniRun = TypeAniRun::runJumper;
    CallAniNew(PickClip(aniRunJumper), typeAniRun);
    ResetDown(false, false);
}

void HeroController::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    // The fall clip is chosen from typeAniRun, not from the use flags, so it still works after the
    // flag is cleared. The same order holds in the other Remove...Item methods.
    if (setAni) SetAniRemoveJumperRocketCable();
    if (auto* pickups = GetComponent<HeroPickups>()) pickups->RemoveEffectItemFly();
}

void HeroController::RemoveRocketItem(bool setAni) {
    EndRocket();
    if (setAni) SetAniRemoveJumperRocketCable();
    if (auto* pickups = GetComponent<HeroPickups>()) pickups->RemoveEffectItemFly();
}

void HeroController::RemoveCableItem(bool setAni) {
    EndCable();
    if (setAni) SetAniRemoveJumperRocketCable();
    if (auto* pickups = GetComponent<HeroPickups>()) pickups->RemoveEffectItemFly();
}

void HeroController::RemoveJetBallItem(bool setAni) {
    EndJetBall();
    if (setAni) SetAniRemoveJumperRocketCable();
    if (auto* pickups = GetComponent<HeroPickups>()) pickups->RemoveEffectItemFly();
}

// Turns the flight's run state into its fall; the magnet and plain forms share one fall clip. In
// any other state no fall clip plays, but SetAniAfterFall still runs.
void HeroController::SetAniRemoveJumperRocketCable() {
    switch (typeAniRun) {
        case TypeAniRun::runRocket:
        case TypeAniRun::runRocketMagnet:
            CallAniNew(aniFallRocket, TypeAniRun::fallRocket);
            break;
        case TypeAniRun::runJumper:
            CallAniNew(aniFallJumper, TypeAniRun::fallJumper);
            break;
        case TypeAniRun::runCable:
        case TypeAniRun::runCableMagnet:
            CallAniNew(aniFallCable, TypeAniRun::fallCable);
            break;
        case TypeAniRun::runJetBall:
        case TypeAniRun::runJetBallMagnet:
            CallAniNew(aniFallJetBall, TypeAniRun::fallJetBall);
            break;
        default:
            break;
    }
    SetAniAfterFall();
}

// Reads the item panels, not the use flags, and stops at the first slot that holds a flight.
bool HeroController::FlightSlotShowing() const {
    GameObject* container = Modules::containMesItems.get();
    if (!container) return false;
    Transform* t = container->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* slot = t->GetChild(i)->gameObject()->GetComponent<PanelShowUseItem>();
            slot && PanelShowUseItem::IsFlight(slot->codeItemNow))
            return true;
    return false;
}

void HeroController::EndFlightAtFall() {
    // Taken before the removals below, which clear the use flags, so the camera's follow time is
    // still reset after a flight that has just ended.
    const bool flew = Flying();
    // One call ends at most one flight, in this order.
    if (Modules::useJumper) {
        RemoveJumperItem(true);
    } else if (Modules::useRocket) {
        RemoveRocketItem(true);
    } else if (Modules::useCable) {
        RemoveCableItem(true);
    } else if (Modules::useJetBall) {
        RemoveJetBallItem(true);
    }
    if (flew)
        if (CameraController* cam = FollowCamera()) cam->ResetTimeFollow();
}

// ---------------------------------------------------------------------------------------------
// The gear's effects

void HeroController::PlayBoardFlame() {
    if (!Modules::useSkis) return;
    if (GameObject* board = skisNow.get())
        if (auto* flames = board->GetComponent<PlayFlameSkis>()) flames->PlaySpeedFlame();
}

void HeroController::BoatTouchdown() {
    if (!boatNow) return;
    ShowBoatSparks(true);
    Play(Modules::audioBoatDown);
    // The loop is tied to containMainGame and not to the boat, so it does not depend on the boat
    // model and must be stopped by RemoveSkisItem.
    if (GameObject* run = Modules::containMainGame.get())
        Modules::PlayAudioClipLoop(Modules::audioBoatRun, run, false, true);
}

void HeroController::ShowBoatSparks(bool show) {
    if (GameObject* boat = boatNow.get())
        if (auto* sparks = boat->GetComponentInChildren<PlaySparksBoat>(true)) sparks->ShowHideSparks(show);
}

void HeroController::PlayBoardSparks(bool left) {
    if (GameObject* board = skisNow.get())
        if (auto* sparks = board->GetComponent<PlaySparksSkis>()) sparks->PlayParticle(left);
}
