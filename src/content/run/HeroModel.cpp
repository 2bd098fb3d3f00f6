// HeroModel: a hero made of boxes and capsules whose limbs hang from joints, so the bone poses
// of the animator swing them about the shoulder and hip.
#include "content/run/HeroModel.h"

#include <memory>

#include "content/run/DroneModels.h"
#include "content/run/HeroAnimator.h"
#include "content/run/ParcelModels.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "run/hero/HeroController.h"
#include "run/hero/ShadowFixed.h"
#include "run/items/HeroPickups.h"
#include "run/scenery/ETFXRotation.h"
#include "run/scenes/BalloonRide.h"
#include "run/scenes/BonusRoadRun.h"
#include "run/scenes/TempleRun.h"
#include "state/GameLayers.h"

using namespace engine;

namespace {

MaterialPtr Paint(Color c) {
    auto m = std::make_shared<Material>();
    m->name = "Hero";
    m->color = c;
    return m;
}

GameObject* Node(const char* name, Transform* parent, Vector3 position) {
    GameObject* go = World::Get().CreateObject(name, parent);
    go->layer = GameLayers::kHero;
    go->transform()->localPosition = position;
    return go;
}

GameObject* Part(const char* name, Transform* parent, PrimitiveType shape, Vector3 position, Vector3 size,
                 const MaterialPtr& paint) {
    GameObject* go = Node(name, parent, position);
    go->transform()->localScale = size;
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->primitive = shape;
    mr->SetMaterial(paint);
    return go;
}

// The soft dark patch every hero casts on the ground below it: one template for all heroes.
GameObject* ShadowTemplate() {
    static Ref<GameObject> made;
    if (GameObject* existing = made.get()) return existing;
    GameObject* go = World::Get().CreateObject("FakeShadow", World::Get().TemplateRoot());
    // The copy is kept a little above the ground; the patch itself lies just on it, under a
    // board the hero rides.
    GameObject* patch = World::Get().CreateObject("Patch", go->transform());
    patch->transform()->localPosition = {0, -0.18f, 0};
    patch->transform()->localScale = {1.1f, 0.02f, 0.8f};
    auto* mr = patch->AddComponent<MeshRenderer>();
    mr->primitive = PrimitiveType::Cylinder;
    auto m = std::make_shared<Material>();
    m->name = "FakeShadow";
    m->color = {0.05f, 0.05f, 0.08f, 0.38f};
    m->transparent = true;
    m->unlit = true;
    mr->SetMaterial(m);
    go->SetActive(false);
    made = go;
    return go;
}

}  // namespace

GameObject* HeroModel::BuildTemplate(const std::string& idHero, int groupHero) {
    World& world = World::Get();
    GameObject* root = Node("Hero", world.TemplateRoot(), {});
    root->SetName("Hero" + idHero);
    Transform* rt = root->transform();

    const MaterialPtr skin = Paint({0.95f, 0.78f, 0.62f});
    const MaterialPtr shirt = Paint({0.15f, 0.45f, 0.95f});
    const MaterialPtr trousers = Paint({0.2f, 0.2f, 0.3f});
    const MaterialPtr cap = Paint({0.95f, 0.3f, 0.15f});

    // Bones: the hips turn about the body's middle; each limb's mesh hangs below its joint.
    Transform* hips = Node("Hips", rt, {0, 1, 0})->transform();
    Part("Torso", hips, PrimitiveType::Box, {0, 0.3f, 0}, {0.75f, 0.8f, 0.4f}, shirt);
    Transform* head = Node("Head", hips, {0, 0.95f, 0})->transform();
    Part("Face", head, PrimitiveType::Sphere, {}, {0.5f, 0.5f, 0.5f}, skin);
    Part("Cap", head, PrimitiveType::Box, {0, 0.17f, 0.08f}, {0.52f, 0.12f, 0.62f}, cap);
    for (auto [name, x] : {std::pair{"ArmL", -0.5f}, std::pair{"ArmR", 0.5f}}) {
        Transform* arm = Node(name, hips, {x, 0.6f, 0})->transform();
        Part("Sleeve", arm, PrimitiveType::Capsule, {0, -0.35f, 0}, {0.2f, 0.35f, 0.2f}, skin);
    }
    for (auto [name, x] : {std::pair{"LegL", -0.2f}, std::pair{"LegR", 0.2f}}) {
        Transform* leg = Node(name, hips, {x, -0.1f, 0})->transform();
        Part("Trouser", leg, PrimitiveType::Capsule, {0, -0.45f, 0}, {0.26f, 0.45f, 0.26f}, trousers);
    }

    // The body collider: a 1 × 2 box standing on the root, halved by a roll.
    GameObject* body = Node("Collider", rt, {0, 1, 0});
    body->transform()->localScale = {1, 2, 1};
    body->AddComponent<BoxCollider>();
    GameObject* rayPoint = Node("PointCheckRay", rt, {0, 1, 0});
    GameObject* showPoint = Node("PointShowHero", rt, {0, 2.4f, 0});
    GameObject* stunned = Node("EffectStunned", rt, {0, 2.5f, 0});
    const MaterialPtr star = Paint({1.0f, 0.9f, 0.2f});
    for (float x : {-0.35f, 0.0f, 0.35f})
        Part("Star", stunned->transform(), PrimitiveType::Sphere, {x, 0, 0}, {0.15f, 0.15f, 0.15f}, star);
    // The stars circle the head and go out by themselves a little after a stumble.
    auto* spin = stunned->AddComponent<ETFXRotation>();
    spin->rotateVector = {0, 360, 0};
    spin->timeDisable = 2.5f;
    stunned->SetActive(false);

    auto* rigid = root->AddComponent<Rigidbody>();
    rigid->constraints = kFreezeRotation | kFreezePositionZ;
    rigid->interpolation = RigidbodyInterpolation::Interpolate;
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(HeroAnimator::Build());

    auto* hero = root->AddComponent<HeroController>();
    root->AddComponent<HeroPickups>();
    root->AddComponent<BonusRoadRun>();
    root->AddComponent<TempleRun>();
    root->AddComponent<BalloonRide>();
    hero->idHero = idHero;
    hero->groupHero = groupHero;
    hero->myCollider = body;
    hero->pointCheckRay = rayPoint;
    // The pieces' ground colliders top out at the running surface, so the resume point keeps
    // the height the hero stands at.
    hero->groundProbeLift = 0;
    hero->pointShowHero = showPoint;
    hero->effectStunned = stunned;
    DroneModels::DressHero(root, hero);
    ParcelModels::DressHero(root, hero);
    // Snappy motion for a phone: a lane in about 0.4 s, a jump's rise in about 0.6 s.
    hero->speedMoveLeftRight = 6;
    hero->speedMoveBack = 5;
    hero->speedJumpNormal = 5;
    hero->speedJumpPower = 6;
    hero->speedJumpRocket = hero->speedJumpJumper = hero->speedJumpCable = hero->speedJumpJetBall = 8;
    hero->speedJumpBonus = 6;
    // A balloon climbs high over the roofs in about four seconds.
    hero->balloonHeight = 45;
    hero->speedBalloonFly = 6;
    // A drone's ride climbs to the temple's height in about four seconds.
    hero->speedFly = 12;

    // The shadow follows the ground and the roofs of trains below the hero, jumps included.
    auto* shadow = root->AddComponent<ShadowFixed>();
    shadow->fakeShadow = ShadowTemplate();
    shadow->pointRaycast = rayPoint;
    shadow->colliderAllow = (1u << GameLayers::kTerrain) | (1u << GameLayers::kBarrier);

    hero->FillByName();
    return root;
}
