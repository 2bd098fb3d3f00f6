// The bonus road's entry and its way down (see BonusRoadRun.h).
#include "run/scenes/BonusRoadRun.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "run/chaser/CameraController.h"
#include "run/chaser/EnemyController.h"
#include "run/hero/HeroController.h"
#include "run/hero/HeroSteps.h"
#include "run/hero/ShadowFixed.h"
#include "run/items/HeroPickups.h"
#include "run/scenes/BonusBackdrop.h"
#include "run/scenes/WayDown.h"
#include "run/track/TerrainController.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// Where the camera looks down on the road while it runs backwards.
const Vector3 kShowPoint{0, 19.5f, -5.5f};
// Goes with kShowPoint into SetPointAngle; only the x turn is set, so the view tilts without
// turning sideways.
const Vector3 kShowAngle{25, 0, 0};

}  // namespace

// Invoke and the helpers in WayDown are given these names as text, so a renamed method needs its
// string changed here and at the calls.
void BonusRoadRun::BindOperations(Operations<BonusRoadRun>& ops) {
    ops.Bind("SetAniAddBonus", &BonusRoadRun::SetAniAddBonus);
    ops.Bind("OverBonusRoad", &BonusRoadRun::OverBonusRoad);
    ops.Bind("CheckEffectBonusDone", &BonusRoadRun::CheckEffectBonusDone);
}

HeroController* BonusRoadRun::Hero() const {
    return GetComponent<HeroController>();
}

// Progress displays go first for all listed kinds, used or not; the gear itself is then removed
// only where its flag says it is in use. The bonus clip comes last, so no removal can replace it.
void BonusRoadRun::SetAniAddBonus() {
    HeroController* hero = Hero();
    if (!hero) return;
    for (TypeItems kind :
         {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint, TypeItems::jetpack,
          TypeItems::hoverbike, TypeItems::jetball, TypeItems::doubleCoin})
        hero->RemoveProgress(kind, true);
    if (Modules::useSkis || Modules::useBoat) hero->RemoveSkisItem(false, false);
    if (Modules::usePower) hero->RemovePowerItem();
    if (Modules::useMagnet) hero->RemoveMagnetItem(false);
    if (Modules::useXPoint) hero->RemoveXPointItem();
    if (Modules::useCable) hero->RemoveCableItem(false);
    if (Modules::useRocket) hero->RemoveRocketItem(false);
    if (Modules::useJumper) {
        Modules::useJumper = false;
        if (auto* pickups = GetComponent<HeroPickups>()) pickups->RemoveEffectItemFly();
    }
    if (Modules::useJetBall) hero->RemoveJetBallItem(false);
    Modules::useDouble = false;
    hero->typeAniRun = TypeAniRun::runNormal;
    hero->CallAniNew(hero->aniRunBonus, TypeAniRun::runBonus);
}

// While startBonusRoad is false the hero is held at the top. The track's turn sets it; this method
// uses it up by clearing it, so the next entry waits again.
bool BonusRoadRun::EntryStep() {
    HeroController* hero = Hero();
    if (!hero) return false;
    Transform* t = transform();
    if (!Modules::startBonusRoad) {
        // hideMeshBonus is tested first for a reason: PutRoadOnShow sends the backdrop away, and
        // Covered would bring a closing backdrop straight in again.
        if (!hero->hideMeshBonus && BonusBackdrop::Covered()) PutRoadOnShow(*hero);
        // x is read after PutRoadOnShow, which may just have moved the hero to the centre.
        t->SetPosition({t->position().x, hero->jumpBonusHeight, 0});
        return true;
    }
    // The road has turned round: the hero drops onto it.
    Modules::startBonusRoad = false;
    Modules::statusGame = StatusGame::play;
    hero->doneBackHero = true;
    hero->mesStartBack = false;
    hero->doneMoveLeftRight = true;
    hero->mesStartMove = false;
    hero->hideMeshBonus = false;
    // Must run in this same step: statusGame is already play, and the hero has to be visible when
    // the falling clip starts.
    ShowHero(*hero);
    hero->SetAniFalling();
    HeroSteps::ResetTimeFollow();
    return false;
}

// Runs once per entry, behind the closed backdrop. Everything that would show as a jump (hero,
// camera, chaser, track) is changed before TriClose uncovers the view.
void BonusRoadRun::PutRoadOnShow(HeroController& hero) {
    hero.hideMeshBonus = true;
    HideHero(hero);

    hero.numberLaneOld = hero.numberLaneNew = 0;
    const Vector3 centre{0, transform()->position().y, 0};
    transform()->SetPosition(centre);
    // The remembered point moves along with the hero, so the jump to the centre does not count as
    // a distance travelled.
    hero.oldPointBefore = centre;
    Camera* cam = Camera::main();
    if (cam) {
        const Vector3 p = cam->transform()->position();
        cam->transform()->SetPosition({0, p.y, p.z});
    }
    if (EnemyController* chaser = WayDown::Chaser()) chaser->HideMesh();

    if (TerrainController* track = WayDown::Track()) {
        track->SetBonusScene();
    } else {
        // No track to turn the road round: the hero is let go at once rather than held for ever.
        Modules::startBonusRoad = true;
    }
    if (CameraController* follow = HeroSteps::Follow())
        follow->SetPointAngle(kShowPoint, kShowAngle, Modules::timeShowChest, 1);
    if (cam && Modules::audioRoadBonus)
        Modules::PlayAudioClipLoop(Modules::audioRoadBonus, cam->gameObject(), true, true);
    BonusBackdrop::Trigger("TriClose");
}

// Switches off the children and not the hero's object itself, whose components must keep running
// to end the hold. Of three children with one already off, two are recorded and the third stays
// off later.
void BonusRoadRun::HideHero(HeroController& hero) {
    if (auto* shadow = GetComponent<ShadowFixed>()) shadow->SetActiveShadow(false);
    shownChildren_.clear();
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        if (!go->activeSelf()) continue;
        shownChildren_.emplace_back(go);
        go->SetActive(false);
    }
    hidden_ = true;
}

void BonusRoadRun::ShowHero(HeroController& hero) {
    // Both EntryStep and Update may ask for this; without a hide before it, a call changes
    // nothing.
    if (!hidden_) return;
    if (auto* shadow = GetComponent<ShadowFixed>()) shadow->SetActiveShadow(true);
    // A child may have been destroyed while hidden, so each reference is tested.
    for (const Ref<GameObject>& go : shownChildren_)
        if (go) go->SetActive(true);
    shownChildren_.clear();
    hidden_ = false;
}

void BonusRoadRun::Update() {
    // An entry left before the road turned round (the run ended or went home): the hero shows again.
    if (hidden_ && Modules::statusGame != StatusGame::bonusEffect)
        if (HeroController* hero = Hero()) {
            // Cleared here too, or the next entry would take the hero for hidden already and never
            // put the road on show.
            hero->hideMeshBonus = false;
            ShowHero(*hero);
        }
}

void BonusRoadRun::SetDownBonusRoad(int typeAni, float timeDelay, bool stopCam) {
    HeroController* hero = Hero();
    // Begin returns false when the way down may not start, and then neither the flag nor the timer
    // is touched.
    if (!hero || !WayDown::Begin(*hero, typeAni, stopCam)) return;
    hero->overBonusRoad = true;
    WayDown::After(*this, timeDelay, "OverBonusRoad");
}

void BonusRoadRun::OverBonusRoad() {
    BonusBackdrop::Trigger("TriOpen");
    // The backdrop needs time to come in, so the scene is not changed here; the check asks whether
    // it covers the view.
    Invoke("CheckEffectBonusDone", 0.1f);
}

void BonusRoadRun::CheckEffectBonusDone() {
    HeroController* hero = Hero();
    // Until the view is covered this returns with nothing changed; the name is passed along so the
    // check can be asked again.
    if (!hero || !WayDown::Covered(*this, "CheckEffectBonusDone")) return;
    // useBonus goes off before Rebuild, so the track is rebuilt with the bonus road already over.
    Modules::useBonus = false;
    WayDown::Rebuild(*hero, false);
    hero->overBonusRoad = false;
}
