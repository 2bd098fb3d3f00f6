// ChaserModel: the chaser's parts, clips and scene values.
#include "content/run/ChaserModel.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "run/chaser/EnemyController.h"

using namespace engine;

namespace {

// Makes a new material on each call. Parts that should share one are given the same pointer, as
// Build does with the uniform and the trousers.
MaterialPtr Paint(const char* name, Color c) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = c;
    return m;
}

// The size goes straight into the scale for every shape, cylinders included, so heights are not
// halved as they are for the temple chest's parts.
void Part(const char* name, Transform* parent, PrimitiveType shape, Vector3 position, Vector3 size,
          const MaterialPtr& paint) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = position;
    go->transform()->localScale = size;
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->primitive = shape;
    mr->SetMaterial(paint);
}

}  // namespace

// Makes a new machine on each call. It declares no parameters or transitions, so no clip leads to
// another by itself: the one-off clips only report their end through SetFinishAnimation, and the
// two looping ones (kRun and kIdleStart) report nothing.
AnimatorControllerPtr ChaserModel::BuildAnimator() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Chaser";
    c->defaultState = kRun;
    c->AddState(kRun, 0.6f, true);
    // One-off clips hand the chaser back to its basic run when they end.
    c->AddState(kJump, 0.7f).Event(1.0f, "SetFinishAnimation");
    c->AddState(kFall, 0.8f).Event(1.0f, "SetFinishAnimation");
    c->AddState(kStan, 1.5f).Event(1.0f, "SetFinishAnimation");
    c->AddState(kAttack, 1.2f).Event(1.0f, "SetFinishAnimation");
    c->AddState(kIdleStart, 1.0f, true);
    c->AddState(kRunStart, 1.0f).Event(1.0f, "SetFinishAnimation");
    return c;
}

// Builds the figure under its "Body" child and puts the animator and EnemyController on the root.
GameObject* ChaserModel::Build(Transform* parent) {
    GameObject* root = GameObject::Create("Chaser", parent);
    GameObject* body = GameObject::Create("Body", root->transform());

    const MaterialPtr skin = Paint("ChaserSkin", {0.85f, 0.66f, 0.5f});
    const MaterialPtr uniform = Paint("ChaserUniform", {0.12f, 0.16f, 0.35f});
    const MaterialPtr trousers = Paint("ChaserTrousers", {0.1f, 0.1f, 0.14f});
    const MaterialPtr cap = Paint("ChaserCap", {0.08f, 0.1f, 0.25f});
    const MaterialPtr badge = Paint("ChaserBadge", {0.95f, 0.8f, 0.2f});
    Transform* b = body->transform();
    // The parts stack up from the ground at the root's origin: the legs reach from 0 to 0.9, the
    // torso from 0.9 to 1.8, and the head starts just above it.
    Part("Torso", b, PrimitiveType::Box, {0, 1.35f, 0}, {0.95f, 0.9f, 0.5f}, uniform);
    // The torso's front face is at 0.25, so the badge, from 0.24 to 0.28, is sunk slightly into it
    // and still shows.
    Part("Badge", b, PrimitiveType::Box, {0.22f, 1.55f, 0.26f}, {0.15f, 0.15f, 0.04f}, badge);
    Part("Head", b, PrimitiveType::Sphere, {0, 2.1f, 0}, {0.55f, 0.55f, 0.55f}, skin);
    Part("Cap", b, PrimitiveType::Cylinder, {0, 2.38f, 0}, {0.6f, 0.08f, 0.6f}, cap);
    Part("ArmLeft", b, PrimitiveType::Box, {-0.62f, 1.3f, 0}, {0.26f, 0.8f, 0.26f}, uniform);
    Part("ArmRight", b, PrimitiveType::Box, {0.62f, 1.3f, 0}, {0.26f, 0.8f, 0.26f}, uniform);
    Part("LegLeft", b, PrimitiveType::Box, {-0.24f, 0.45f, 0}, {0.32f, 0.9f, 0.32f}, trousers);
    Part("LegRight", b, PrimitiveType::Box, {0.24f, 0.45f, 0}, {0.32f, 0.9f, 0.32f}, trousers);

    root->AddComponent<Animator>()->SetController(BuildAnimator());
    auto* enemy = root->AddComponent<EnemyController>();
    // The controller gets its clip names from the constants that BuildAnimator names its states
    // by, so renaming one keeps both sides in step.
    enemy->aniRun = kRun;
    enemy->aniJump = kJump;
    enemy->aniFall = kFall;
    enemy->aniStan = kStan;
    enemy->aniAttack = kAttack;
    enemy->aniIdleStart = kIdleStart;
    enemy->aniRunStart = kRunStart;
    enemy->timeDelayFollow = 10;
    enemy->speedMoveNearFar = 15;
    // Near: a few steps behind the hero, in the camera's view. Far: behind the camera.
    enemy->pointZNear = -4.5f;
    enemy->pointZFar = -16.0f;
    enemy->pointX = 0;
    // The chaser starts at its near point, so it is in view from the first.
    root->transform()->localPosition = {enemy->pointX, 0, enemy->pointZNear};

    // Where a caught hero is put, and where the menu shows the chaser: beside it, not part of it.
    GameObject* catchPoint = GameObject::Create("PointCatch", parent);
    // In the parent's space, so it does not move with the chaser: 2 units ahead of the near point
    // at -4.5.
    catchPoint->transform()->localPosition = {0, 0, -2.5f};
    enemy->pointCatch = catchPoint;
    GameObject* menuPoint = GameObject::Create("PointShowEnemy", parent);
    menuPoint->transform()->localPosition = {2.5f, 0, 3.0f};
    enemy->pointShow = menuPoint;
    return root;
}
