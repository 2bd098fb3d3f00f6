// The balloon ride (see BalloonRide.h).
#include "run/scenes/BalloonRide.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "run/chaser/CameraController.h"
#include "run/hero/HeroController.h"
#include "run/hero/HeroSteps.h"
#include "run/items/HeroPickups.h"
#include "run/items/HighItemsController.h"
#include "run/items/ItemInformation.h"
#include "run/items/ModulesItems.h"
#include "run/scenery/ChangeHeightFog.h"
#include "run/scenery/PlaneController.h"
#include "run/scenes/WayDown.h"
#include "run/track/TerrainController.h"
#include "run/track/TerrainInformation.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// Looked up afresh on the main camera at each call. The result is null when there is no main
// camera or it carries no ChangeHeightFog, so callers test it before use.
ChangeHeightFog* HeightFog() {
    Camera* cam = Camera::main();
    return cam ? cam->gameObject()->GetComponent<ChangeHeightFog>() : nullptr;
}

// The shared colour's alpha is zeroed and copied to the material before the panel is switched, so
// the panel appears fully transparent and leaves no old tint behind when it goes.
void SkyChange(bool shown) {
    Modules::colorBGChangeMap.a = 0;
    if (Modules::matBGChangeMap) Modules::matBGChangeMap->color = Modules::colorBGChangeMap;
    if (GameObject* sky = Modules::panelChangeSky.get()) sky->SetActive(shown);
}

}  // namespace

void BalloonRide::BindOperations(Operations<BalloonRide>& ops) {
    ops.Bind("SetAniAddBalloon", &BalloonRide::SetAniAddBalloon);
    ops.Bind("FlyBalloon", &BalloonRide::FlyBalloon);
    ops.Bind("DestroyBalloon", &BalloonRide::DestroyBalloon);
}

HeroController* BalloonRide::Hero() const {
    return GetComponent<HeroController>();
}

// A ride that has begun sets statusGame to flyScene, and the first test turns away further touches
// while it lasts. The item is copied first and put away afterwards, because the copy is made from
// it.
void BalloonRide::TakeBalloon(GameObject* item) {
    HeroController* hero = Hero();
    if (!hero || !item || Modules::statusGame == StatusGame::flyScene) return;
    Transform* t = transform();
    // Kept as a value because the item is reset and hidden further down, while its x is still
    // needed for the lane.
    const Vector3 at = item->transform()->position();
    t->SetPosition(at);
    // The hero holds one balloon reference, so a balloon still tied on from an earlier ride must
    // go before the reference is overwritten.
    DestroyBalloon();
    GameObject* balloon = Instantiate(item, t, true);
    balloon->SetName("HotAirBalloon");
    // Tied on, it is a model only: no pick-up, no contact.
    if (auto* info = balloon->GetComponent<ItemInformation>()) World::Get().Destroy(info);
    for (Collider* c : balloon->GetComponents<Collider>()) c->SetEnabled(false);
    // The local pose is written after parenting, so the balloon hangs at the same spot and size
    // whatever pose the item had on the track.
    balloon->transform()->localPosition = pointOnHero;
    balloon->transform()->localRotation = Quaternion::identity();
    balloon->transform()->localScale = Vector3::one() * scaleOnHero;
    balloon->SetActive(true);
    hero->myHotAirBalloon = balloon;

    if (auto* info = item->GetComponent<ItemInformation>()) info->ResetItem();
    item->SetActive(false);

    auto* pickups = GetComponent<HeroPickups>();
    if (pickups) {
        // The hero was moved onto the item, so the lane has to follow the item's x, or hero and
        // lane would disagree.
        pickups->SetLaneFollowItem(at.x);
        pickups->RemoveEffectItemFly();
    }
    // Each of the three moves is marked as finished and as not started, so none begun before the
    // touch is left half done when the ride takes over.
    hero->doneBackHero = hero->doneJumpHero = hero->doneMoveLeftRight = true;
    hero->mesStartBack = hero->mesStartJump = hero->mesStartMove = false;
    Modules::distanceEnemy = 2;
    Modules::statusGame = StatusGame::flyScene;
    SetAniAddBalloon();
    if (CameraController* follow = HeroSteps::Follow()) follow->UpdateDeltaPoint({0, 3, 0}, {0, 0, 0});
    if (GameObject* pools = Modules::poolOthers.get())
        if (auto* high = pools->GetComponent<HighItemsController>()) high->ResetAllItems();
    SendMessage("HideFlyCam");
    SkyChange(true);
}

// Runs from TakeBalloon and can also be called by name. It only changes gear and clip; the climb
// waits for FlyBalloon.
void BalloonRide::SetAniAddBalloon() {
    HeroController* hero = Hero();
    if (!hero) return;
    for (TypeItems kind : {TypeItems::jetpack, TypeItems::jetball, TypeItems::hoverbike})
        hero->RemoveProgress(kind, true);
    // Models are looked for under the main character, or under this object when no character is
    // set.
    Transform* body = Modules::mainCharacter ? Modules::mainCharacter->transform() : transform();
    if (Modules::useSkis && !Modules::useBoat) {
        // The board rides along unseen and shows again with its run clip.
        hero->skisHide = Modules::HideModelUseItem(body, "Skis");
    } else if (Modules::useBoat) {
        // A boat is ended for good rather than hidden, and this branch also wins when both flags
        // are set.
        hero->RemoveSkisItem(false, false);
    }
    if (Modules::useCable) {
        Modules::useCable = false;
        Modules::RemoveModelUseItem(body, "Cable");
    }
    if (Modules::useRocket) {
        Modules::useRocket = false;
        Modules::speedPercentJetpack = 0;
        Modules::RemoveModelUseItem(body, "Rocket");
    }
    if (Modules::useJetBall) {
        Modules::useJetBall = false;
        Modules::RemoveModelUseItem(body, "JetBall");
    }
    Modules::useJumper = false;
    hero->SetAniAfterFall();
    // Called last, so the mount clip replaces whatever SetAniAfterFall has chosen.
    hero->CallAniNew(hero->aniMoveUp, TypeAniRun::balloonUp);
}

void BalloonRide::FlyBalloon() {
    HeroController* hero = Hero();
    if (!hero) return;
    hero->checkFalling = false;
    HeroSteps::ResetTimeFollow();
    // Worked out once at the start of the climb: with numSpeedAct 1.5 and speedBalloonFly 10, the
    // hero rises at 15 units a second.
    hero->speedFlying = hero->numSpeedAct * hero->speedBalloonFly;
    // RunFlyBalloon writes the position itself, so gravity and forces must not move the body as
    // well, and interpolation must not smooth over those writes.
    if (Rigidbody* body = hero->myRigid.get()) {
        body->isKinematic = true;
        body->useGravity = false;
        body->interpolation = RigidbodyInterpolation::None;
    }
    // This flag lets RunFlyBalloon work; until it is set, each call there returns at once.
    hero->mesFlyBalloon = true;
    if (ChangeHeightFog* fog = HeightFog()) fog->SetEnabled(true);
    hero->runTimeFlying = 0;
    Modules::underBridge = false;
}

void BalloonRide::RunFlyBalloon() {
    HeroController* hero = Hero();
    if (!hero || !hero->mesFlyBalloon) return;
    const float dt = Time::deltaTime();
    Transform* t = transform();
    Vector3 p = t->position();
    // The target keeps the hero's own x and draws z to 0. MoveTowards never oversteps, so the hero
    // stops exactly at the height: from 29.9 with a step of 0.3 and a height of 30, y becomes 30
    // and the test below passes.
    p = Vector3::MoveTowards(p, {p.x, hero->balloonHeight, 0}, hero->speedFlying * dt);
    t->SetPosition(p);
    if (p.y >= hero->balloonHeight) {
        // isFlying serves as a latch: the planes are removed and the scene is swapped in the first
        // frame at the top only, not in each frame of the hover.
        if (!hero->isFlying) {
            Camera* cam = Camera::main();
            if (auto* planes = cam ? cam->gameObject()->GetComponent<PlaneController>() : nullptr)
                planes->RemoveAllPlane();
            if (TerrainController* track = WayDown::Track()) track->SetNewScene(-1);
            hero->isFlying = true;
        }
        // Counts only time at the top, including the arrival frame. With timeFlying 1 and frames
        // of 0.25 s, the fourth frame starts the descent.
        hero->runTimeFlying += dt;
        if (hero->runTimeFlying >= hero->timeFlying) SetFallBalloon();
        return;
    }
    if (CameraController* follow = HeroSteps::Follow()) {
        // The view tilts during the climb.
        Transform* cam = follow->transform();
        Quaternion r = cam->rotation();
        // This is a component of the quaternion, not an angle. Changing it alone spoils the unit
        // length, hence the normalising before it is written back.
        r.x -= 0.5f * dt;
        cam->SetRotation(r.normalized());
    }
}

void BalloonRide::SetFallBalloon() {
    HeroController* hero = Hero();
    if (!hero) return;
    // Raises a low value only: 0.4 becomes 1, while 1.5 stays.
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
    hero->isFlying = false;
    // Stops RunFlyBalloon from the next frame, which would otherwise pull the hero back up to the
    // height.
    hero->mesFlyBalloon = false;
    hero->checkFalling = true;
    hero->SetRigibodyNormal();
    if (CameraController* follow = HeroSteps::Follow()) follow->ResetDeltaPoint();
}

void BalloonRide::LandBalloon(GameObject* ground) {
    HeroController* hero = Hero();
    if (!hero) return;
    hero->HandleOnTerrain();
    hero->CallAniNew(hero->aniMoveDown, TypeAniRun::balloonDown);
    if (GameObject* balloon = hero->myHotAirBalloon.get()) {
        // Left on what the hero landed on, it scrolls away with it; the world removes it later,
        // whatever happens to the hero meanwhile (a crash or a new run cancels no object's end).
        Transform* holder = ground ? ground->transform() : nullptr;
        // The collider hit may be a small part of a terrain piece, so the search climbs to the
        // nearest parent with TerrainInformation. If none has it, the touched object itself stays
        // the holder.
        for (Transform* up = holder; up; up = up->parent())
            if (up->gameObject()->GetComponent<TerrainInformation>()) {
                holder = up;
                break;
            }
        // Without a ground the balloon keeps its present parent and is still removed after
        // timeDestroy.
        if (holder) balloon->transform()->SetParent(holder, true);
        World::Get().Destroy(balloon, timeDestroy);
        // The reference is dropped at once, so a DestroyBalloon from the next ride cannot cut
        // short the wait of the balloon left here.
        hero->myHotAirBalloon = {};
    }
    if (ChangeHeightFog* fog = HeightFog()) {
        fog->ResetValue(false);
        fog->SetEnabled(false);
    }
    SkyChange(false);
}

// Removes at once the balloon the hero still refers to. With none tied on, it does nothing, so it
// can be called at any time.
void BalloonRide::DestroyBalloon() {
    HeroController* hero = Hero();
    if (!hero) return;
    if (GameObject* balloon = hero->myHotAirBalloon.get()) World::Get().Destroy(balloon);
    hero->myHotAirBalloon = {};
}
