// The drones, traps and their effects (see DroneModels.h).
#include "content/run/DroneModels.h"

#include <memory>
#include <string>

#include "content/run/ModelParts.h"
#include "content/sounds/Sounds.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PoseClip.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "run/hero/HeroController.h"
#include "run/items/ItemInformation.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/ETFXRotation.h"
#include "run/scenes/CallFlyCam.h"
#include "run/scenes/DestroyTrap.h"
#include "run/scenes/FlyCamController.h"
#include "run/scenes/TrapController.h"
#include "state/Modules.h"

using namespace engine;
using ModelParts::Paint;
using ModelParts::Part;

namespace DroneModels {

namespace {

// The last of these drones is the one that gives rides (see Build), so changing the count keeps
// exactly one of that kind as long as it is above zero.
constexpr int kDrones = 3;
constexpr int kLandTraps = 8;
constexpr int kSeaTraps = 4;

// Reads a pose from text: a "bone" line names a child object, and each "key" line under it gives a
// time as a fraction of the state, a position and a turn in degrees. On a parse error it logs and
// still returns a pose, so the state always has one.
std::shared_ptr<PoseClip> Pose(const char* text) {
    auto pose = std::make_shared<PoseClip>();
    std::string error;
    if (!PoseClip::Parse(text, *pose, error)) Debug::LogError("Drone pose: " + error);
    return pose;
}

// A burst of particles, made to play as soon as a copy of it is switched on.
GameObject* Burst(const char* name, Transform* parent, Color c, float size, float speed, int count) {
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->playOnAwake = true;
    ps->duration = 0.8f;
    ps->startLifetime = 0.8f;
    ps->startSpeed = speed;
    ps->startSize = size;
    ps->startColor = c;
    ps->rateOverTime = 0;
    // All `count` particles leave at time zero and the steady rate is zero, so one play is one
    // puff.
    ps->bursts.push_back({0.0f, count});
    ps->shape = ParticleShape::Sphere;
    ps->shapeRadius = 0.4f;
    ps->gravityModifier = 0.3f;
    // In world space the particles stay where they burst, even if the object they came from moves
    // on.
    ps->simulationSpace = ParticleSimulationSpace::World;
    go->SetActive(false);
    return go;
}

// The drone leans into a lane change, dips as it lets a trap go and lifts as it grips the hero.
std::shared_ptr<AnimatorController> DroneAnimator() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "FlyCam";
    c->defaultState = "FlyCamIdle";
    // The poses move "Body", the child that BuildDrone makes, and not the drone's root, so hover
    // and lean are added to wherever the root is flown. The body rises 0.12 by the middle of the
    // 1.2 seconds and ends where it began, so the loop has no jump.
    c->AddState("FlyCamIdle", 1.2f, true).pose =
        Pose("bone Body\nkey 0 0 0 0 0 0 0\nkey 0.5 0 0.12 0 0 0 0\nkey 1 0 0 0 0 0 0\n");
    // The roll peaks at 18 degrees after 0.4 of 0.6 seconds, that is at 0.24 seconds, and is back
    // to level at the end. The right lean is the same with the sign turned.
    c->AddState("FlyCamLeft", 0.6f).pose =
        Pose("bone Body\nkey 0 0 0 0 0 0 0\nkey 0.4 0 0 0 0 0 18\nkey 1 0 0 0 0 0 0\n");
    c->AddState("FlyCamRight", 0.6f).pose =
        Pose("bone Body\nkey 0 0 0 0 0 0 0\nkey 0.4 0 0 0 0 0 -18\nkey 1 0 0 0 0 0 0\n");
    c->AddState("FlyCamDrop", 0.5f).pose =
        Pose("bone Body\nkey 0 0 0 0 0 0 0\nkey 0.3 0 -0.3 0 12 0 0\nkey 1 0 0 0 0 0 0\n");
    // Loops between -8 and -4 degrees of pitch and has no exit of its own, so the grip lasts until
    // another trigger.
    c->AddState("FlyCamPickUp", 1.0f, true).pose =
        Pose("bone Body\nkey 0 0 0 0 -8 0 0\nkey 0.5 0 0.08 0 -4 0 0\nkey 1 0 0 0 -8 0 0\n");
    for (const char* p : {"TriIdle", "TriLeft", "TriRight", "TriDrop", "TriPickUp"})
        c->AddParameter(p, AnimatorParameterType::Trigger);
    c->AddAnyStateTransition("FlyCamIdle").When("TriIdle");
    // The short moves may restart themselves, so a second lane change to the same side within 0.6
    // seconds leans the drone afresh.
    c->AddAnyStateTransition("FlyCamLeft").When("TriLeft").canTransitionToSelf = true;
    c->AddAnyStateTransition("FlyCamRight").When("TriRight").canTransitionToSelf = true;
    c->AddAnyStateTransition("FlyCamDrop").When("TriDrop").canTransitionToSelf = true;
    c->AddAnyStateTransition("FlyCamPickUp").When("TriPickUp");
    // The three short moves fall back to the hover when they end, without needing TriIdle.
    for (const char* s : {"FlyCamLeft", "FlyCamRight", "FlyCamDrop"})
        c->AddTransition(s, "FlyCamIdle").AtExitTime(1.0f);
    return c;
}

// A quadcopter with a camera under it: a white shell on four arms, spinning rotors, a gimbal
// with a lens that looks back at the hero, and lamps that tell it apart from afar (a gold band on
// the ones that give rides).
GameObject* BuildDrone(Transform* parent, int index, bool catchPlayer, const Sounds::ClipMap& clips) {
    // Makes one drone, switched off, under `parent`. The index only goes into the name, while
    // `catchPlayer` sets both the gold band and the controller's flag, so look and behaviour
    // agree.
    GameObject* drone = GameObject::Create("FlyCam" + std::to_string(index), parent);
    // Big enough to make out while it hovers far ahead.
    drone->transform()->localScale = {1.5f, 1.5f, 1.5f};
    GameObject* body = GameObject::Create("Body", drone->transform());
    Transform* b = body->transform();
    const MaterialPtr shell = Paint("DroneShell", {0.93f, 0.94f, 0.96f});
    const MaterialPtr dark = Paint("DroneDark", {0.16f, 0.17f, 0.2f});
    const MaterialPtr blade = Paint("DroneBlade", {0.25f, 0.27f, 0.3f, 0.55f});
    const MaterialPtr lens = Paint("DroneLens", {0.1f, 0.25f, 0.45f}, {0.05f, 0.2f, 0.5f});
    const MaterialPtr red = Paint("DroneLampRed", {1, 0.2f, 0.15f}, {0.9f, 0.1f, 0.05f});
    const MaterialPtr green = Paint("DroneLampGreen", {0.2f, 1, 0.35f}, {0.1f, 0.8f, 0.2f});
    Part("Shell", b, PrimitiveType::Box, {0, 0, 0}, {1.1f, 0.35f, 1.4f}, shell);
    Part("Top", b, PrimitiveType::Sphere, {0, 0.18f, 0}, {0.8f, 0.3f, 1.0f}, shell);
    // The band is 0.04 wider and longer than the shell, so it shows as a thin stripe all round it.
    // A drone that gives no rides gets it in the dark material.
    Part("Band", b, PrimitiveType::Box, {0, 0.02f, 0}, {1.14f, 0.08f, 1.44f},
         catchPlayer ? Paint("DroneBandGold", {1, 0.78f, 0.15f}, {0.4f, 0.3f, 0.05f}) : dark);
    for (int i = 0; i < 4; ++i) {
        // Counts through the four corners: i = 0 to 3 gives (-1, -1), (1, -1), (-1, 1) and (1, 1)
        // for x and z.
        const float x = i % 2 == 0 ? -1 : 1, z = i < 2 ? -1 : 1;
        Part("Arm", b, PrimitiveType::Box, {x * 0.6f, 0.05f, z * 0.65f}, {0.9f, 0.1f, 0.14f}, dark,
             {0, x * z * 45, 0});
        Part("Motor", b, PrimitiveType::Cylinder, {x * 0.95f, 0.12f, z * 1.0f}, {0.22f, 0.14f, 0.22f}, dark);
        GameObject* rotor = Part("Rotor", b, PrimitiveType::Cylinder, {x * 0.95f, 0.22f, z * 1.0f},
                                 {0.95f, 0.02f, 0.95f}, blade);
        // Rotors on the negative x side turn one way and those on the other side the opposite way,
        // at the same rate.
        rotor->AddComponent<ETFXRotation>()->rotateVector = {0, (i % 2 == 0 ? 1 : -1) * 1440.0f, 0};
        // Red lamps sit at the back, the side turned to the hero, and green ones at the front.
        Part("Lamp", b, PrimitiveType::Sphere, {x * 0.95f, 0.02f, z * 1.0f}, {0.12f, 0.12f, 0.12f},
             z < 0 ? red : green);
    }
    Part("Gimbal", b, PrimitiveType::Sphere, {0, -0.3f, -0.45f}, {0.42f, 0.42f, 0.42f}, dark);
    // Set behind the gimbal, with the cylinder tipped 90 degrees so that its flat face looks along
    // z.
    Part("Lens", b, PrimitiveType::Cylinder, {0, -0.3f, -0.66f}, {0.24f, 0.06f, 0.24f}, lens, {90, 0, 0});
    // Skids that close round the hero's hands when it gives a ride.
    for (float x : {-0.35f, 0.35f})
        Part("Skid", b, PrimitiveType::Box, {x, -0.38f, 0.1f}, {0.06f, 0.06f, 1.0f}, dark);

    auto* animator = drone->AddComponent<Animator>();
    animator->SetController(DroneAnimator());
    auto* fly = drone->AddComponent<FlyCamController>();
    fly->myAnimator = animator;
    fly->catchPlayer = catchPlayer;
    // Looks the clip up without adding to the map. A missing key gives an empty clip pointer, so
    // the drone is still built.
    auto clip = [&clips](const char* key) {
        const auto it = clips.find(key);
        return it == clips.end() ? AudioClipPtr{} : it->second;
    };
    fly->audioComeIn = clip("audioComeIn");
    fly->audioGoOut = clip("audioGoOut");
    fly->audioDropTrap = clip("audioDropTrap");
    // Drones start switched off and stay in the list of CallFlyCam.
    drone->SetActive(false);
    return drone;
}

// A track item of kind trap, armed when it lands.
ItemInformation* MakeTrapItem(GameObject* trap) {
    // Gives a trap's root what both kinds need: a touch zone and the item data that marks it as a
    // trap. The sphere reaches from 0.3 below the road to 1.3 above it.
    auto* sphere = trap->AddComponent<SphereCollider>();
    sphere->radius = 0.8f;
    sphere->center = {0, 0.5f, 0};
    // As a trigger the sphere reports a touch and does not block the hero's way.
    sphere->isTrigger = true;
    auto* item = trap->AddComponent<ItemInformation>();
    item->typeItem = TypeItems::trap;
    // A trap lies still, with no turning on the spot.
    item->speedRotate = 0;
    return item;
}

// A spring trap: a steel ring on the road with two toothed jaws that snap up round an ankle and
// a red warning lamp; the snap ends in its blast.
GameObject* BuildLandTrap(Transform* parent, int index, GameObject* blast) {
    // The root carries the touch zone, the item and the controller, while the "Model" child
    // carries the visible parts, the animator and DestroyTrap. `blast` is one template shared by
    // all the traps, so it must not be changed for a single one.
    GameObject* trap = GameObject::Create("Trap" + std::to_string(index), parent);
    MakeTrapItem(trap);
    GameObject* model = GameObject::Create("Model", trap->transform());
    Transform* m = model->transform();
    const MaterialPtr steel = Paint("TrapSteel", {0.55f, 0.57f, 0.62f});
    const MaterialPtr dark = Paint("TrapDark", {0.2f, 0.2f, 0.23f});
    const MaterialPtr lamp = Paint("TrapLamp", {1, 0.15f, 0.1f}, {1, 0.1f, 0.05f});
    Part("Plate", m, PrimitiveType::Cylinder, {0, 0.35f, 0}, {1.6f, 0.08f, 1.6f}, dark);
    Part("Ring", m, PrimitiveType::Cylinder, {0, 0.4f, 0}, {1.4f, 0.06f, 1.4f}, steel);
    for (const char* side : {"JawLeft", "JawRight"}) {
        // The fourth letter tells the sides apart: "JawLeft" has 'L' there and gives -1,
        // "JawRight" has 'R' and gives 1. The sign then mirrors the jaw's place and the lean of
        // its teeth.
        const float s = side[3] == 'L' ? -1 : 1;
        GameObject* jaw = GameObject::Create(side, m);
        jaw->transform()->localPosition = {s * 0.65f, 0.42f, 0};
        Part("Bar", jaw->transform(), PrimitiveType::Box, {0, 0.02f, 0}, {0.1f, 0.08f, 1.3f}, steel);
        // Four teeth along the bar, at z -0.45, -0.15, 0.15 and 0.45, each set a little towards
        // the middle of the trap.
        for (int t = 0; t < 4; ++t)
            Part("Tooth", jaw->transform(), PrimitiveType::Box, {-s * 0.08f, 0.08f, -0.45f + 0.3f * t},
                 {0.14f, 0.12f, 0.06f}, steel, {0, 0, s * 30});
    }
    Part("Lamp", m, PrimitiveType::Sphere, {0, 0.48f, 0.55f}, {0.18f, 0.18f, 0.18f}, lamp);

    auto c = std::make_shared<AnimatorController>();
    c->name = "Trap";
    c->defaultState = "TrapIdle";
    c->AddState("TrapIdle", 1.0f, true);
    // The jaws close in the first 0.3 of 0.6 seconds, that is by 0.18 seconds: they slide from
    // 0.65 to 0.15 from the middle, rise and turn 80 degrees. They hold there until the end, when
    // the event fires. The first keys repeat the places given to the jaws above, so the snap
    // starts without a jump; change both together.
    c->AddState("TrapPlay", 0.6f).Event(1.0f, "DestroyMyTrap").pose = Pose(
        "bone JawLeft\nkey 0 -0.65 0.42 0 0 0 0\nkey 0.3 -0.15 0.6 0 0 0 -80\nkey 1 -0.15 0.6 0 0 0 -80\n"
        "bone JawRight\nkey 0 0.65 0.42 0 0 0 0\nkey 0.3 0.15 0.6 0 0 0 80\nkey 1 0.15 0.6 0 0 0 80\n");
    c->AddParameter("TriPlay", AnimatorParameterType::Trigger);
    // The only way out of idle, and there is none back: a trap that has snapped stays in TrapPlay.
    c->AddTransition("TrapIdle", "TrapPlay").When("TriPlay");
    // The animator sits on the model because the pose names the jaws, which are its direct
    // children.
    auto* animator = model->AddComponent<Animator>();
    animator->SetController(c);
    auto* blow = model->AddComponent<DestroyTrap>();
    // DestroyTrap is on the model, so it needs this link to reach the whole trap, touch zone
    // included.
    blow->parentTrap = trap;
    blow->effectDestroy = blast;

    auto* controller = trap->AddComponent<TrapController>();
    controller->myAni = animator;
    controller->effectDestroy = blast;
    trap->SetActive(false);
    return trap;
}

// A floating mine: a dark sphere with red-tipped spikes on a yellow buoy ring that bobs on the
// water; it goes off at a touch.
GameObject* BuildSeaTrap(Transform* parent, int index, GameObject* blast) {
    // Differs from the land trap in its machine: the animator sits on the root, because its pose
    // moves the whole "Model" child, and the root with its touch zone stays level while the mine
    // bobs.
    GameObject* trap = GameObject::Create("SeaTrap" + std::to_string(index), parent);
    MakeTrapItem(trap);
    GameObject* model = GameObject::Create("Model", trap->transform());
    Transform* m = model->transform();
    const MaterialPtr shell = Paint("MineShell", {0.18f, 0.2f, 0.24f});
    const MaterialPtr tip = Paint("MineTip", {1, 0.2f, 0.15f}, {0.6f, 0.05f, 0.05f});
    const MaterialPtr buoy = Paint("MineBuoy", {1, 0.82f, 0.1f});
    Part("Buoy", m, PrimitiveType::Cylinder, {0, 0.3f, 0}, {1.5f, 0.12f, 1.5f}, buoy);
    Part("Shell", m, PrimitiveType::Sphere, {0, 0.75f, 0}, {1.0f, 1.0f, 1.0f}, shell);
    // Directions for the spikes, with none pointing down into the water. The slanted pair uses 0.7
    // for each part, a length of about 0.99, so their tips lie as far out as the others.
    const Vector3 spikes[] = {{0, 1, 0},  {1, 0, 0},       {-1, 0, 0},      {0, 0, 1},
                              {0, 0, -1}, {0.7f, 0.7f, 0}, {-0.7f, 0.7f, 0}};
    for (Vector3 d : spikes) {
        // The shell's radius is 0.5, so a spike centred at 0.55 starts at its surface and the tip
        // at 0.68 caps it. For {1, 0, 0} the tip lands at {0.68, 0.75, 0} and the spike turns -90
        // degrees about z to lie along x.
        Part("Spike", m, PrimitiveType::Cylinder, Vector3{0, 0.75f, 0} + d * 0.55f, {0.08f, 0.12f, 0.08f},
             shell, {d.z * 90, 0, -d.x * 90});
        Part("Tip", m, PrimitiveType::Sphere, Vector3{0, 0.75f, 0} + d * 0.68f, {0.12f, 0.12f, 0.12f}, tip);
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = "SeaTrap";
    c->defaultState = "SeaTrapIdle";
    c->AddState("SeaTrapIdle", 1.0f, true);
    // Over 2 seconds the mine rises 0.15 and rolls from -6 to 6 degrees and back. First and last
    // key are equal, so the loop has no jump.
    c->AddState("SeaTrapFloat", 2.0f, true).pose =
        Pose("bone Model\nkey 0 0 0 0 0 0 -6\nkey 0.5 0 0.15 0 0 0 6\nkey 1 0 0 0 0 0 -6\n");
    c->AddParameter("TriIdle", AnimatorParameterType::Trigger);
    c->AddParameter("TriPlay", AnimatorParameterType::Trigger);
    // Both triggers work from any state, so unlike the land trap the mine can go back to rest and
    // float again.
    c->AddAnyStateTransition("SeaTrapIdle").When("TriIdle");
    c->AddAnyStateTransition("SeaTrapFloat").When("TriPlay");
    auto* animator = trap->AddComponent<Animator>();
    animator->SetController(c);

    GameObject* ripple = GameObject::Create("Ripple", trap->transform());
    auto* ps = ripple->AddComponent<ParticleSystem>();
    ps->loop = true;
    // The ripple does not start by itself, unlike the bursts: whoever switches it on has to play
    // it too.
    ps->playOnAwake = false;
    ps->duration = 1.5f;
    ps->startLifetime = 1.2f;
    ps->startSpeed = 0.6f;
    ps->startSize = 0.25f;
    ps->startColor = {0.85f, 0.95f, 1, 0.7f};
    // At 8 particles a second living 1.2 seconds each, about 10 are on the water at once.
    ps->rateOverTime = 8;
    ps->shape = ParticleShape::Sphere;
    ps->shapeRadius = 0.8f;
    ripple->SetActive(false);

    auto* controller = trap->AddComponent<TrapController>();
    controller->aniFloat = animator;
    controller->effectFloat = ripple;
    controller->effectDestroy = blast;
    // Set for the mine alone; BuildLandTrap leaves this field at its default and gives its
    // controller `myAni` for the snap instead.
    controller->exploNow = true;
    trap->SetActive(false);
    return trap;
}

}  // namespace

// Fills the page's containers with switched-off drones and traps and lists them in a CallFlyCam
// added to `camera`. Each container may be missing, in which case its list stays empty. Call it
// once for a page, as every call adds a new set and another CallFlyCam.
void Build(PageMainGame* page, GameObject* camera) {
    const Sounds::ClipMap clips = Sounds::Build();
    GameObject* drones = page->containFlyCam.get();
    GameObject* traps = page->containTraps.get();
    GameObject* seaTraps = page->containSeaTraps.get();
    // Goes beside the drones' container, or at the top level when there is none.
    GameObject* templates =
        GameObject::Create("DroneEffects", drones ? drones->transform()->parent() : nullptr);
    // Switched off before the bursts are made, so that turning on their own flags below cannot
    // start them here. A copy put under an active parent is then on at once and plays.
    templates->SetActive(false);
    GameObject* blast = Burst("EffectTrapBlast", templates->transform(), {1, 0.55f, 0.1f, 1}, 0.5f, 7, 40);
    blast->SetActive(true);  // its holder keeps it out of the world
    GameObject* sparkle =
        Burst("EffectCatchFlyCam", templates->transform(), {1, 0.9f, 0.3f, 1}, 0.35f, 6, 50);
    sparkle->SetActive(true);
    // Shared through Modules, so the last Build decides which sparkle is used.
    Modules::effectCatchFlyCam = sparkle;

    auto* calls = camera->AddComponent<CallFlyCam>();
    if (GameObject* box = drones)
        for (int i = 0; i < kDrones; ++i)
            calls->listFlyCam.emplace_back(BuildDrone(box->transform(), i, i == kDrones - 1, clips));
    if (GameObject* box = traps)
        for (int i = 0; i < kLandTraps; ++i)
            calls->listTrap.emplace_back(BuildLandTrap(box->transform(), i, blast));
    if (GameObject* box = seaTraps)
        for (int i = 0; i < kSeaTraps; ++i)
            calls->listSeaTrap.emplace_back(BuildSeaTrap(box->transform(), i, blast));
}

// Adds two empty points under the hero's root and stores them in its controller. As children they
// follow the hero wherever it moves.
void DressHero(GameObject* heroRoot, HeroController* hero) {
    Transform* rt = heroRoot->transform();
    // Where the drone's skids close: just over the raised hands.
    GameObject* grip = GameObject::Create("BoneFlyCam", rt);
    // Both points take the hero's own layer.
    grip->layer = heroRoot->layer;
    grip->transform()->localPosition = {0, 2.7f, 0};
    hero->boneFlyCam = grip;
    // Round the ankle; a closed trap hangs there at a tenth of its size on the road.
    GameObject* ankle = GameObject::Create("BoneTrap", rt);
    ankle->layer = heroRoot->layer;
    ankle->transform()->localPosition = {0.2f, 0.1f, 0};
    ankle->transform()->localScale = {6, 6, 6};
    hero->boneTrap = ankle;
}

}  // namespace DroneModels
