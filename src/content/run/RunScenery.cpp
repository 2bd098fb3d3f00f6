// The main scene's world pieces around the run (see RunScenery.h).
#include "content/run/RunScenery.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/art/MenuArt.h"
#include "content/art/PaintedSprite.h"
#include "content/run/ChaserModel.h"
#include "content/run/CoinMagnets.h"
#include "content/sounds/Sounds.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "run/chaser/EnemyController.h"
#include "run/hero/HeroController.h"
#include "run/items/HighItemsController.h"
#include "run/items/ItemInformation.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/AddChangeMesh.h"
#include "run/scenery/CallAniRandom.h"
#include "run/scenery/ChangeLightCar.h"
#include "run/scenery/ChangeLightFence.h"
#include "run/scenery/ChangeMesh.h"
#include "run/scenery/CheckActiveMain.h"
#include "run/scenery/PlaneController.h"
#include "run/scenery/PlaneFly.h"
#include "run/scenery/PlayParticle.h"
#include "run/scenery/RotateParticleSpeed.h"
#include "run/scenery/RotateQuads.h"
#include "run/scenery/RotatingScript.h"
#include "run/scenery/Rotator.h"
#include "state/Modules.h"

using namespace engine;

namespace RunScenery {

namespace {

// Makes a fresh material on each call, so a caller may alter the result (texture, unlit, a fading
// colour) without touching other pieces. Pieces that never change go through Shared instead.
MaterialPtr Paint(const std::string& name, Color c, Color glow = Color::black()) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = c;
    m->emission = glow;
    // Transparency is decided once, from the starting alpha: the water at 0.85 is see-through, a
    // colour at alpha 1 is not. A material whose texture carries the alpha has to set the flag
    // itself, as SparkleMaterial does.
    m->transparent = c.a < 1;
    return m;
}

// Pieces of one colour share a material.
const MaterialPtr& Shared(Color c) {
    // Keyed by the exact four floats, so {0.95, 0.95, 0.97} and {0.95, 0.95, 0.95} get two
    // materials. The map lives as long as the program, and std::map keeps its elements in place on
    // later inserts, so the returned reference stays valid. Changing a material from here would
    // recolour every piece that has that colour.
    static std::map<std::tuple<float, float, float, float>, MaterialPtr> made;
    auto& m = made[{c.r, c.g, c.b, c.a}];
    // A first request has just inserted an empty pointer under the key; it is filled here, and
    // later requests skip the work.
    if (!m) m = Paint("Scenery", c);
    return m;
}

// Position, size and angles are relative to `parent`, so a whole model moves, turns and scales
// with its root object. The renderer is returned so that callers can hand it to a light component,
// give it a material of its own or reach its object to switch it off. Names need not be unique:
// all four wheels are called "Wheel".
MeshRenderer* Part(const char* name, Transform* parent, PrimitiveType shape, Vector3 at, Vector3 size,
                   Color c, Vector3 euler = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    go->transform()->localScale = size;
    go->transform()->SetLocalEulerAngles(euler);
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->primitive = shape;
    mr->SetMaterial(Shared(c));
    return mr;
}

// The holder itself is switched off, not the things put under it. Templates are therefore built in
// their normal active state and still do not appear in the scene by themselves.
GameObject* Holder(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(false);
    return go;
}

// Sets up a one-shot effect: nothing loops, nothing starts by itself, and all `burst` particles
// leave at time 0. The system lasts exactly one particle lifetime, so its end is also the end of
// its last particle.
ParticleSystem* Particles(GameObject* go, Color c, float size, float speed, float lifetime, int burst) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->playOnAwake = false;
    ps->duration = lifetime;
    ps->startLifetime = lifetime;
    ps->startSpeed = speed;
    ps->startSize = size;
    ps->startColor = c;
    // No steady stream: the burst on the next line is the only source of particles.
    ps->rateOverTime = 0;
    ps->bursts.push_back({0.0f, burst});
    ps->shape = ParticleShape::Sphere;
    ps->shapeRadius = 0.3f;
    ps->gravityModifier = 0.2f;
    // In world space, particles already thrown out stay where they are when the object that
    // emitted them is moved on.
    ps->simulationSpace = ParticleSimulationSpace::World;
    return ps;
}

// The police car that waits by the road in the menu, lights turning, beside a striped roadblock
// whose lamp changes now and then; a billboard behind it changes its poster.
GameObject* BuildPoliceCar(Transform* holder) {
    GameObject* car = GameObject::Create("PoliceCar", holder);
    // Parked facing the oncoming hero, a little askew.
    GameObject* body = GameObject::Create("Car", car->transform());
    // 180 degrees turns the car around and the other 15 set it askew. The turn is on this inner
    // object, so the car's root keeps its own straight axes.
    body->transform()->SetLocalEulerAngles({0, 195, 0});
    Transform* t = body->transform();
    const Color white{0.95f, 0.95f, 0.97f}, navy{0.1f, 0.14f, 0.35f}, glass{0.25f, 0.35f, 0.5f},
        tyre{0.08f, 0.08f, 0.09f};
    Part("Body", t, PrimitiveType::Box, {0, 0.75f, 0}, {2.1f, 0.9f, 4.4f}, white);
    // At 2.14 wide against the body's 2.1, the navy band stands out 0.02 on each side; at equal
    // width the two surfaces would coincide and flicker.
    Part("Door", t, PrimitiveType::Box, {0, 0.75f, 0}, {2.14f, 0.5f, 2.2f}, navy);
    Part("Cabin", t, PrimitiveType::Box, {0, 1.5f, -0.2f}, {1.8f, 0.7f, 2.2f}, glass);
    // Turning the cylinder 90 degrees about z lays its axis across the car, as an axle needs. The
    // centre height of 0.4 is half the 0.8 size, which rests the wheels at height 0.
    for (float x : {-0.95f, 0.95f})
        for (float z : {-1.4f, 1.4f})
            Part("Wheel", t, PrimitiveType::Cylinder, {x, 0.4f, z}, {0.8f, 0.15f, 0.8f}, tyre, {0, 0, 90});
    // Both lights start in the shared white; their renderers are kept because ChangeLightCar below
    // receives them along with the two coloured materials.
    MeshRenderer* left =
        Part("LightLeft", t, PrimitiveType::Box, {-0.45f, 1.95f, -0.2f}, {0.7f, 0.22f, 0.4f}, white);
    MeshRenderer* right =
        Part("LightRight", t, PrimitiveType::Box, {0.45f, 1.95f, -0.2f}, {0.7f, 0.22f, 0.4f}, white);
    auto* lights = car->AddComponent<ChangeLightCar>();
    // The light materials come from Paint, since Shared takes no glow and would give a lamp that
    // does not shine.
    lights->matRed = Paint("LightRed", {1, 0.15f, 0.15f}, {0.9f, 0.1f, 0.1f});
    lights->matBlue = Paint("LightBlue", {0.2f, 0.4f, 1}, {0.1f, 0.25f, 0.9f});
    lights->meshA = left;
    lights->meshB = right;
    lights->timeBlink = 0.35f;

    // From here on pieces hang under the car's root and not its turned body, so the roadblock and
    // billboard offsets are not rotated by the 195 degrees.
    t = car->transform();
    GameObject* block = GameObject::Create("Roadblock", t);
    block->transform()->localPosition = {-1.6f, 0, -3.2f};
    Part("Board", block->transform(), PrimitiveType::Box, {0, 0.8f, 0}, {2.4f, 0.35f, 0.15f},
         {0.95f, 0.55f, 0.1f});
    for (float x : {-1.0f, 1.0f})
        Part("Leg", block->transform(), PrimitiveType::Box, {x, 0.4f, 0}, {0.12f, 0.8f, 0.12f}, white);
    MeshRenderer* lamp =
        Part("Lamp", block->transform(), PrimitiveType::Sphere, {0, 1.15f, 0}, {0.3f, 0.3f, 0.3f}, white);
    auto* fence = block->AddComponent<ChangeLightFence>();
    // Three glowing materials for one lamp: the component holds them all plus the lamp's renderer,
    // and the white the lamp was built with is just its starting look.
    fence->lightRed = Paint("FenceRed", {1, 0.2f, 0.1f}, {0.8f, 0.1f, 0.05f});
    fence->lightGreen = Paint("FenceGreen", {0.2f, 1, 0.3f}, {0.1f, 0.7f, 0.15f});
    fence->lightYellow = Paint("FenceYellow", {1, 0.85f, 0.1f}, {0.8f, 0.6f, 0.05f});
    fence->timeChange = {1.5f, 3.0f};
    fence->myRenderer = lamp;

    GameObject* billboard = GameObject::Create("Billboard", t);
    billboard->transform()->localPosition = {-2.4f, 0, 7};
    Part("Pole", billboard->transform(), PrimitiveType::Box, {0, 2, 0}, {0.25f, 4, 0.25f},
         {0.35f, 0.35f, 0.38f});
    Part("Frame", billboard->transform(), PrimitiveType::Box, {0, 4.6f, 0}, {4.2f, 2.4f, 0.2f},
         {0.2f, 0.2f, 0.22f});
    auto* posters = billboard->AddComponent<ChangeMesh>();
    int i = 0;
    // The three posters occupy the same spot, so only one may be active at a time. `i++ == 0`
    // tests the old value of i and is true for the first colour only; the other two start hidden
    // and wait in listMesh.
    for (Color c : {Color{0.95f, 0.3f, 0.4f}, Color{0.3f, 0.75f, 0.95f}, Color{1.0f, 0.8f, 0.2f}}) {
        MeshRenderer* poster = Part("Poster", billboard->transform(), PrimitiveType::Box, {0, 4.6f, -0.12f},
                                    {3.9f, 2.1f, 0.05f}, c);
        poster->gameObject()->SetActive(i++ == 0);
        posters->listMesh.emplace_back(poster->gameObject());
    }
    posters->timeChange = {2.5f, 4.5f};
    // A big coin on the billboard's roof spins up when the menu shows and keeps turning.
    GameObject* sign = GameObject::Create("CoinSign", billboard->transform());
    // Heights on the billboard, with shapes one unit across before scaling: the frame ends at 4.6
    // + 1.2 = 5.8, the flash lamp spans 5.875 to 6.325, and the coin, 1.6 across, starts at 7.3 -
    // 0.8 = 6.5. Raising or enlarging one of them needs a look at the others.
    sign->transform()->localPosition = {0, 7.3f, 0};
    // Part first assigns the shared gold, then SetMaterial replaces it with a glowing one of the
    // sign's own. The shared gold is left unaltered for other pieces.
    Part("Coin", sign->transform(), PrimitiveType::Cylinder, {0, 0, 0}, {1.6f, 0.2f, 1.6f},
         {1.0f, 0.82f, 0.18f}, {90, 0, 0})
        ->SetMaterial(Paint("CoinSign", {1.0f, 0.82f, 0.18f}, {0.35f, 0.26f, 0.04f}));
    Part("Mark", sign->transform(), PrimitiveType::Box, {0, 0, 0}, {0.3f, 0.9f, 0.26f},
         {0.85f, 0.55f, 0.05f});
    auto* spinUp = sign->AddComponent<Rotator>();
    // The curve climbs smoothly from 0 at time 0 to 1 at time 1.5, which gives the gentle start of
    // the turn.
    spinUp->curve = AnimationCurve::EaseInOut(0, 0, 1.5f, 1);
    spinUp->speed = 3;
    // Now and then the billboard's lamp flashes.
    MeshRenderer* flash = Part("Flash", billboard->transform(), PrimitiveType::Sphere, {0, 6.1f, 0},
                               {0.45f, 0.45f, 0.45f}, {1, 1, 0.8f});
    // A two-state machine: it rests in Idle until the TriPlay trigger is set, plays Flash through
    // once and falls back to Idle. State and parameter names are matched as text, so a renamed
    // state or trigger must be renamed in the transitions too.
    auto flashMachine = std::make_shared<AnimatorController>();
    flashMachine->name = "BillboardFlash";
    flashMachine->defaultState = "Idle";
    flashMachine->AddState("Idle", 1.0f, true);
    // The scale swells from 1 to 1.8 and returns to 1. Starting and ending at the resting size
    // keeps the lamp from jumping when Flash is entered or left.
    AnimationCurve pulse;
    pulse.AddKey(0, 1);
    pulse.AddKey(0.5f, 1.8f);
    pulse.AddKey(1, 1);
    flashMachine->AddState("Flash", 0.5f).scaleCurve = pulse;
    flashMachine->AddParameter("TriPlay", AnimatorParameterType::Trigger);
    flashMachine->AddTransition("Idle", "Flash").When("TriPlay");
    // An exit time of 1 lets the whole pulse play before the return; a smaller value would cut it
    // off while the lamp is still enlarged.
    flashMachine->AddTransition("Flash", "Idle").AtExitTime(1.0f);
    // The animator sits on the lamp's own object, so the scale curve enlarges the lamp alone and
    // not the billboard, which carries the CallAniRandom that is given this animator.
    auto* flashAnimator = flash->gameObject()->AddComponent<Animator>();
    flashAnimator->SetController(flashMachine);
    auto* random = billboard->AddComponent<CallAniRandom>();
    random->myAnimator = flashAnimator;
    random->timeRandom = {1.5f, 4};
    return car;
}

// A few airliners and a small plane crossing the sky high above the track.
void BuildPlanes(GameObject* camera, Transform* parent, Transform* templates) {
    // The controller lives on the camera object, the planes under `parent` and their models under
    // `templates`: three places, tied together by listPlane and objectCheck.
    auto* controller = camera->AddComponent<PlaneController>();
    controller->timeCheck = 7;
    controller->percentShow = 80;
    // The clip is looked up once and shared by all planes; the key must keep this spelling to be
    // found. If the library has no such clip the pointer stays empty and the planes are still
    // built.
    const AudioClipPtr comming = [] {
        const Sounds::ClipMap clips = Sounds::Build();
        auto it = clips.find("audioComming");
        return it == clips.end() ? AudioClipPtr{} : it->second;
    }();
    struct Look {
        Color body, tail;
        float scale;
    };
    for (Look look : {Look{{0.95f, 0.95f, 0.97f}, {0.85f, 0.2f, 0.2f}, 1.0f},
                      Look{{0.92f, 0.92f, 0.95f}, {0.2f, 0.4f, 0.85f}, 1.0f},
                      Look{{1.0f, 0.85f, 0.3f}, {0.3f, 0.3f, 0.35f}, 0.6f}}) {
        // The plane's look is a template of its own, copied in when the plane first flies.
        GameObject* model = GameObject::Create("Model", templates);
        // Scaling the model's root shrinks every piece and offset together: at 0.6 the 14-wide
        // wings become 8.4 wide and the propeller moves in from 2.6 to 1.56.
        model->transform()->localScale = Vector3::one() * look.scale;
        Transform* m = model->transform();
        // The plane points along +z: the tail pieces sit near z = -4 and the propeller at +2.6.
        // The cylinder is tipped by 90 degrees about x to lie along that axis.
        Part("Fuselage", m, PrimitiveType::Cylinder, {0, 0, 0}, {1.6f, 5, 1.6f}, look.body, {90, 0, 0});
        Part("Wings", m, PrimitiveType::Box, {0, 0, 0.5f}, {14, 0.25f, 2.2f}, look.body);
        Part("TailWing", m, PrimitiveType::Box, {0, 0.3f, -4.2f}, {5, 0.2f, 1.2f}, look.body);
        Part("Fin", m, PrimitiveType::Box, {0, 1.4f, -4.3f}, {0.25f, 2.4f, 1.4f}, look.tail);
        // A propeller at the nose, a blur of two blades.
        GameObject* propeller = GameObject::Create("Propeller", m);
        propeller->transform()->localPosition = {0, 0, 2.6f};
        Part("Blade", propeller->transform(), PrimitiveType::Box, {0, 0, 0}, {0.35f, 3.2f, 0.1f}, look.tail);
        Part("Blade", propeller->transform(), PrimitiveType::Box, {0, 0, 0}, {3.2f, 0.35f, 0.1f}, look.tail);
        propeller->AddComponent<RotatingScript>()->zRotation = 1;
        // The flying object is empty apart from its components; the look stays in the hidden
        // templates and is referred to through objectCheck. Each plane is given the same three
        // routes.
        GameObject* plane = GameObject::Create("Plane", parent);
        plane->AddComponent<AddChangeMesh>()->objectCheck = model;
        auto* fly = plane->AddComponent<PlaneFly>();
        // Side to side far ahead, or over the camera toward the horizon.
        fly->listPath = {PointStartEnd({-160, 55, 140}, {160, 60, 170}, false),
                         PointStartEnd({170, 50, 120}, {-170, 58, 150}, false),
                         PointStartEnd({10, 45, -60}, {-20, 70, 260}, false)};
        fly->speedStandar = 22;
        fly->audioComming = comming;
        fly->rangeAudioComming = 10;
        // Planes start hidden and are handed to the controller through listPlane, which is
        // complete before CallPlaneStart runs after the loop.
        plane->SetActive(false);
        controller->listPlane.emplace_back(fly);
    }
    // The page schedules the next pass each time it shows; the first is scheduled here.
    controller->CallPlaneStart();
}

// The pooled pick-up effects live with the sky-item pools, which outlive the scene.
void BuildEffectPools() {
    // Either the pool object or its HighItemsController may be absent; in both cases there is
    // nowhere to keep the effects, so none are made.
    GameObject* pools = Modules::poolOthers.get();
    auto* high = pools ? pools->GetComponent<HighItemsController>() : nullptr;
    if (!high) return;
    // Sky coins ride at the height the flights carry the hero to, so a flight sweeps them up.
    if (GameObject* hero = Modules::listHeroUse.empty() ? nullptr : Modules::listHeroUse.front().get())
        if (auto* controller = hero->GetComponent<HeroController>())
            high->heighItems = controller->jumpRocketHeight + 0.3f;
    // This and the ride height are set on every call, ahead of the early return below, so a
    // rebuilt scene refreshes them even when the effects already exist.
    high->farMaxItems = 60;
    // Since the pools outlast the scene, a second call finds the first call's effects here and
    // stops, or the lists would grow with each scene load. This one list stands for all four, so
    // it must be filled whenever the others are.
    if (!high->listParEatCoins.empty()) return;
    const Sounds::ClipMap clips = Sounds::Build();
    auto clip = [&clips](const char* key) {
        auto it = clips.find(key);
        return it == clips.end() ? AudioClipPtr{} : it->second;
    };
    // Builds one effect as a child of the pools, so it shares their lifetime and not the scene's.
    // A null `sound` leaves out the PlayParticle component altogether; a sound key that is not
    // found gives the component an empty clip.
    auto effect = [&](const char* name, Color c, float size, float speed, float life, int burst,
                      const char* sound) {
        GameObject* go = GameObject::Create(name, pools->transform());
        Particles(go, c, size, speed, life, burst);
        if (sound) go->AddComponent<PlayParticle>()->audioPlay = clip(sound);
        return Ref<GameObject>(go);
    };
    // Several copies of each effect let bursts overlap in time. The two coin lists get 8 each, as
    // coins come in quick rows, against 4 for items and 3 for explosions: 23 objects in all.
    for (int i = 0; i < 8; ++i) {
        high->listParEatCoins.push_back(
            effect("ParEatCoin", {1, 0.9f, 0.35f, 1}, 0.25f, 4, 0.35f, 10, "EatCoin"));
        high->listParCoins.push_back(effect("ParCoin", {1, 1, 0.8f, 0.9f}, 0.4f, 2, 0.5f, 8, nullptr));
    }
    for (int i = 0; i < 4; ++i)
        high->listParEatItems.push_back(
            effect("ParEatItem", {0.6f, 0.9f, 1, 1}, 0.35f, 5, 0.6f, 18, "audioPickItem"));
    for (int i = 0; i < 3; ++i)
        high->listParBoom.push_back(effect("ParBoom", {1, 0.45f, 0.1f, 1}, 0.8f, 9, 0.8f, 30, "audioBoom"));
}

// A four-pointed twinkle of light, white in its middle, fading to clear at its tips.
MaterialPtr SparkleMaterial() {
    // The static is initialised by the lambda on the first call only, so the star is painted once
    // and every later template shares the same material.
    static const MaterialPtr made = [] {
        SpritePtr star = painted::Paint("Sparkle", 64, 64, [](float x, float y) {
            // Distances from the centre at pixel 32, scaled to run from 0 in the middle to 1 at
            // the edge.
            const float dx = std::fabs(x - 32) / 32, dy = std::fabs(y - 32) / 32;
            // Each term draws one thin arm pair: it fades slowly along its axis and five times
            // faster across it. At x = 48, y = 32, dx is 0.5 and dy 0, so the vertical term is 0,
            // the horizontal one 0.5, and alpha ends at 0.45. At x = 48, y = 48 both terms fall
            // below 0 and the pixel is clear.
            const float ray = std::max(0.0f, 1 - dx * 5 - dy) + std::max(0.0f, 1 - dy * 5 - dx);
            // A round core that reaches 0 at a third of the half-width, about 11 pixels out. In
            // the centre the rays and core add up to 2.8, which the clamp below brings to 1.
            const float core = std::max(0.0f, 1 - std::hypot(dx, dy) * 3);
            const float a = std::clamp(ray * 0.9f + core, 0.0f, 1.0f);
            // The colour is the same at every pixel; alpha alone shapes the star.
            return painted::Rgba{1, 1, 0.85f, a};
        });
        auto m = Paint("Sparkle", {1, 1, 1, 1});
        m->texture = star->texture;
        // Needed by hand: the tint's alpha is 1, so Paint left the material opaque, and the clear
        // corners of the texture would show as a solid square.
        m->transparent = true;
        m->unlit = true;
        return m;
    }();
    return made;
}

// The twinkle a power-up wears on the track so it catches the eye among the coins: a template
// that each pick-up copies in when it first shows, turning and pulsing on its own.
GameObject* SparkleTemplate(Transform* templates) {
    GameObject* go = GameObject::Create("Sparkle", templates);
    go->transform()->localScale = {0.6f, 0.6f, 0.6f};
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->primitive = PrimitiveType::Quad;
    mr->SetMaterial(SparkleMaterial());
    go->AddComponent<RotateQuads>()->speedRotate = 90;
    return go;
}

// A list of the kinds that do twinkle. A kind added to TypeItems later falls to the default and
// gets none until it is named here.
bool Twinkles(TypeItems kind) {
    switch (kind) {
        case TypeItems::sneaker:
        case TypeItems::magnet:
        case TypeItems::jetpack:
        case TypeItems::xpoint:
        case TypeItems::hoverboard:
        case TypeItems::mysteryBox:
        case TypeItems::hoverbike:
        case TypeItems::jetball:
        case TypeItems::doubleCoin:
        case TypeItems::spinWheel:
        case TypeItems::secretBox:
            return true;
        default:
            return false;
    }
}

// Every power-up of the pooled pieces and of the sky pools gets its twinkle, up and to the
// side of its model, facing the oncoming hero.
void GivePowerUpsTheirSparkle(Transform* templates) {
    // One template serves every item; the items only receive a small holder that refers to it.
    GameObject* sparkle = SparkleTemplate(templates);
    // The items are gathered from both pools before holders are added, so the hierarchy is not
    // altered while it is being searched. A missing pool is passed over.
    std::vector<ItemInformation*> items;
    for (GameObject* pool : {Modules::poolTerrains.get(), Modules::poolOthers.get()})
        if (pool)
            for (ItemInformation* item : pool->GetComponentsInChildren<ItemInformation>(true))
                items.push_back(item);
    for (ItemInformation* item : items) {
        // An item that already has a holder is skipped, so running this again over the same
        // long-lived pools does not stack up twinkles. The name searched for must match the one
        // created on the next line.
        if (!Twinkles(item->typeItem) || item->transform()->Find("SparkleHolder")) continue;
        GameObject* holder = GameObject::Create("SparkleHolder", item->transform());
        // Negative z is the side the hero comes from, so the twinkle sits in front of the model
        // and is not hidden by it.
        holder->transform()->localPosition = {0.45f, 1.15f, -0.6f};
        holder->AddComponent<AddChangeMesh>()->objectCheck = sparkle;
    }
}

// The pooled pieces' sound markers play their chime as the hero comes up to them.
void GiveMarkersTheirSound() {
    GameObject* pools = Modules::poolTerrains.get();
    if (!pools) return;
    const Sounds::ClipMap clips = Sounds::Build();
    const auto chime = clips.find("audioPlay");
    if (chime == clips.end()) return;
    // Only markers without a clip are filled in: one that has its own sound keeps it, and a
    // repeated call changes nothing.
    for (ItemInformation* item : pools->GetComponentsInChildren<ItemInformation>(true))
        if (item->typeItem == TypeItems::playAudio && !item->audioPlay) item->audioPlay = chime->second;
}

}  // namespace

// Fills the page's scenery fields and the shared looks in Modules. The page's parentCam, the
// pools, the hero list and the fog colours are read on the way, so they must be in place before
// this call. The templates holder comes first because most of the later steps hang their models
// under it.
void Build(PageMainGame* page, GameObject* container, GameObject* camera) {
    Transform* root = container->transform();
    Transform* templates = Holder("RunTemplates", root)->transform();
    // The skylines hang under the page's camera rig when it exists, and under the container
    // otherwise.
    GameObject* camContent = page->parentCam.get();
    Transform* rig = camContent ? camContent->transform() : root;

    page->policeCar = BuildPoliceCar(templates);
    page->pointPoliceCar = {-7.6f, 0, 30};
    GameObject* sea = GameObject::Create("SeaPath", templates);
    // The slab is 0.1 thick around y = -0.3, so its surface lies at -0.25, a little below ground
    // level.
    Part("Water", sea->transform(), PrimitiveType::Box, {0, -0.3f, 0}, {14, 0.1f, 40},
         {0.15f, 0.5f, 0.8f, 0.85f});
    page->seaPath = sea;

    // What the hero wears while a power-up runs.
    auto model = [&](const char* name,
                     std::initializer_list<std::tuple<PrimitiveType, Vector3, Vector3, Color>> parts) {
        // Assembles a worn model from a table of shape, position, size and colour, and leaves it
        // among the hidden templates. The pieces need no names of their own, as nothing here looks
        // them up.
        GameObject* go = GameObject::Create(name, templates);
        for (auto [shape, at, size, color] : parts) Part("Part", go->transform(), shape, at, size, color);
        return Ref<GameObject>(go);
    };
    const Color red{0.9f, 0.15f, 0.15f}, white{0.95f, 0.95f, 0.95f}, orange{1, 0.55f, 0.1f},
        grey{0.4f, 0.4f, 0.45f};
    // The white sole is 0.32 by 0.52 against the shoe's 0.3 by 0.5, so it shows as a rim all
    // round.
    page->itemShoeLeft =
        model("ShoeLeft", {{PrimitiveType::Box, {0, 0.1f, 0.05f}, {0.3f, 0.22f, 0.5f}, red},
                           {PrimitiveType::Box, {0, 0, 0.05f}, {0.32f, 0.08f, 0.52f}, white}});
    page->itemShoeRight =
        model("ShoeRight", {{PrimitiveType::Box, {0, 0.1f, 0.05f}, {0.3f, 0.22f, 0.5f}, red},
                            {PrimitiveType::Box, {0, 0, 0.05f}, {0.32f, 0.08f, 0.52f}, white}});
    // Two arms joined by a bar on top, with white tips at the bottom. The tips are 0.01 larger
    // than the arms in width and depth, so they cover the red where they overlap.
    page->itemMagnet =
        model("Magnet", {{PrimitiveType::Box, {-0.2f, 0, 0}, {0.15f, 0.6f, 0.2f}, red},
                         {PrimitiveType::Box, {0.2f, 0, 0}, {0.15f, 0.6f, 0.2f}, red},
                         {PrimitiveType::Box, {0, 0.3f, 0}, {0.55f, 0.15f, 0.2f}, red},
                         {PrimitiveType::Box, {-0.2f, -0.33f, 0}, {0.16f, 0.1f, 0.21f}, white},
                         {PrimitiveType::Box, {0.2f, -0.33f, 0}, {0.16f, 0.1f, 0.21f}, white}});
    // The horseshoe pulls every coin within its reach; the left shoe pulls the coins a sneaker
    // jump clears.
    CoinMagnets::Add(page->itemMagnet.get(), TypeMagnet::magnet);
    // Only the left shoe gets a sneaker magnet, so the pair pulls once and not twice. It has to
    // follow the assignment of itemShoeLeft, which it reads.
    CoinMagnets::Add(page->itemShoeLeft.get(), TypeMagnet::sneaker);
    page->itemRocket =
        model("Rocket", {{PrimitiveType::Cylinder, {-0.2f, 0, -0.3f}, {0.3f, 0.4f, 0.3f}, orange},
                         {PrimitiveType::Cylinder, {0.2f, 0, -0.3f}, {0.3f, 0.4f, 0.3f}, orange}});
    page->itemCable = model("Cable", {{PrimitiveType::Box, {0, -0.1f, 0}, {0.9f, 0.2f, 1.9f}, grey},
                                      {PrimitiveType::Box, {0, 0.05f, 0.8f}, {0.5f, 0.3f, 0.3f}, red}});
    // Centred at 0.8 and 2.2 across, the ball reaches from -0.3 to 1.9 and so encloses the wearer;
    // alpha 0.45 keeps the inside visible.
    page->itemJetBall =
        model("JetBall", {{PrimitiveType::Sphere, {0, 0.8f, 0}, {2.2f, 2.2f, 2.2f}, {0.3f, 0.6f, 1, 0.45f}}});

    // Speed lines in front of the camera while flying or boosted, leaning with the screen.
    GameObject* speedFly = GameObject::Create("ParSpeedFly", camera->transform());
    speedFly->transform()->localPosition = {0, 0, 12};
    {
        auto* ps = speedFly->AddComponent<ParticleSystem>();
        ps->loop = true;
        ps->playOnAwake = false;
        ps->duration = 1;
        ps->startLifetime = 0.5f;
        // The negative speed reverses the direction of emission. A particle covers 30 * 0.5 = 15
        // units in its life, more than the 12 between emitter and camera, so the streaks can run
        // past the viewer before they vanish. At 40 a second, about 20 are alive at once.
        ps->startSpeed = -30;
        ps->startSize = 0.12f;
        ps->startColor = {1, 1, 1, 0.7f};
        ps->rateOverTime = 40;
        ps->shape = ParticleShape::Box;
        ps->shapeBoxSize = {14, 8, 1};
    }
    speedFly->AddComponent<RotateParticleSpeed>();
    page->parSpeedFly = speedFly;
    // This burst and the next hang under the container and not the hidden templates, so they can
    // play in place without being copied.
    GameObject* reborn = GameObject::Create("ParReborn", root);
    Particles(reborn, {0.5f, 0.9f, 1, 1}, 0.5f, 6, 1.0f, 40);
    page->parReborn = reborn;
    GameObject* skisHit = GameObject::Create("ParSkisCollider", root);
    Particles(skisHit, {1, 0.5f, 0.8f, 1}, 0.4f, 7, 0.7f, 30);
    page->parSkisCollider = skisHit;

    // Distant skylines that the track swaps with its scene.
    GameObject* city = GameObject::Create("PanelFakeCity", rig);
    for (int i = 0; i < 14; ++i) {
        // 14 towers at steps of 20 run from x = -130 to 130; at 16 wide they leave gaps of 4.
        const float x = -130 + static_cast<float>(i) * 20;
        // The remainder scatters the heights between 25 and 64 without a random source, so the
        // skyline is the same each time: i = 0, 1, 2, 3 give 25, 62, 59, 56.
        const float h = 25 + static_cast<float>((i * 37) % 40);
        // Half the height minus 5 puts every tower's foot at y = -5, whatever its height. The
        // colour takes only three values through i % 3, so the 14 towers share three materials.
        Part("Tower", city->transform(), PrimitiveType::Box, {x, h * 0.5f - 5, 200}, {16, h, 10},
             {0.55f + 0.03f * static_cast<float>(i % 3), 0.62f, 0.75f});
    }
    page->panelFakeCity = city;
    GameObject* temple = GameObject::Create("PanelFakeTemple", rig);
    for (int i = 0; i < 5; ++i) {
        const float x = -100 + static_cast<float>(i) * 50;
        for (int step = 0; step < 4; ++step) {
            // Each pyramid narrows by 9 a step: 40, 31, 22, 13. The steps are 7 high and 7 apart,
            // so they stack without gaps.
            const float w = 40 - static_cast<float>(step) * 9;
            Part("Step", temple->transform(), PrimitiveType::Box, {x, static_cast<float>(step) * 7, 210},
                 {w, 7, w}, {0.55f, 0.5f, 0.32f});
        }
    }
    // The city stays active and the temple starts hidden, so one skyline shows at the start.
    temple->SetActive(false);
    page->panelFakeTemple = temple;

    // The sky fade of a balloon ride: a see-through sheet just in front of the camera.
    page->colorBGChangeMap = {1, 1, 1, 0};
    // A material of its own, because the page holds it for the fade and a shared one would tint
    // other pieces along with it. The starting alpha of 0 makes the sheet invisible.
    page->matBGChangeMap = Paint("BGChangeMap", page->colorBGChangeMap);
    page->matBGChangeMap->transparent = true;
    page->matBGChangeMap->unlit = true;
    GameObject* sky = GameObject::Create("PanelChangeSky", camera->transform());
    // A unit quad scaled to 4 by 3 at a distance of 1.2 fills a vertical view of up to about 102
    // degrees (twice the arctangent of 1.5 / 1.2). Moving it further off or shrinking it could
    // bare the screen's edges.
    sky->transform()->localPosition = {0, 0, 1.2f};
    sky->transform()->localScale = {4, 3, 1};
    auto* sheet = sky->AddComponent<MeshRenderer>();
    sheet->primitive = PrimitiveType::Quad;
    sheet->SetMaterial(page->matBGChangeMap);
    sky->SetActive(false);
    page->panelChangeSky = sky;
    page->colorFogNormal = Modules::colorFogNormal;
    page->colorFogTemple = Modules::colorFogTemple;

    // Drones and traps bring their own objects into these.
    page->containFlyCam = GameObject::Create("ContainFlyCam", root);
    page->containTraps = GameObject::Create("ContainTraps", root);
    page->containSeaTraps = GameObject::Create("ContainSeaTraps", root);

    BuildPlanes(camera, root, templates);

    // The chaser that each hero brings: copied for every new run at the page's start point.
    GameObject* chaserHolder = Holder("ChaserTemplates", templates);
    GameObject* chaser = ChaserModel::Build(chaserHolder->transform());
    page->pointStartEnemyLeft = {2.2f, 0, 2.5f};
    // Runs over the heroes present at this moment; empty entries are skipped and a hero that
    // already has a chaser keeps it. All the others refer to the one model built above.
    for (const auto& entry : Modules::listHeroUse)
        if (GameObject* hero = entry.get())
            if (auto* controller = hero->GetComponent<HeroController>(); controller && !controller->chaser)
                controller->chaser = chaser;

    // The coin looks: gold, and a larger, redder coin while double coins run. Both glow from
    // within, so a turning coin's far face is not a darker coin than its near one.
    if (!Modules::mesCoinNormal) {
        Modules::mesCoinNormal = Primitives::Get(PrimitiveType::Cylinder);
        // The wide coin starts from a mesh of Build and not from the one Get returned, because its
        // points are changed in place and the normal coin must keep its shape.
        MeshPtr big = Primitives::Build(PrimitiveType::Cylinder);
        // Only x and z grow, so the coin gets wider but no thicker: a rim point at x = 0.5 moves
        // to 0.65 and its y stays.
        for (Vector3& p : big->positions) p = {p.x * 1.3f, p.y, p.z * 1.3f};
        big->name = "CoinDouble";
        Modules::mesCoinDouble = big;
        Modules::matCoinNormal = Paint("CoinNormal", {1.0f, 0.82f, 0.18f}, {0.38f, 0.28f, 0.04f});
        Modules::matCoinDouble = Paint("CoinDouble", {1.0f, 0.45f, 0.15f}, {0.6f, 0.2f, 0.05f});
    }

    BuildEffectPools();
    GiveMarkersTheirSound();
    GivePowerUpsTheirSparkle(templates);
    // The pooled pieces live outside the scene: they show and hide with the main page's world.
    if (!container->GetComponent<CheckActiveMain>()) container->AddComponent<CheckActiveMain>();

    // The reward popup's icons by reward kind: coins, keys, boards, head starts, boosters, spins, cards.
    if (Modules::listIconBonus.empty())
        for (MenuArt::Icon icon :
             {MenuArt::Icon::Coin, MenuArt::Icon::Key, MenuArt::Icon::Board, MenuArt::Icon::HeadStart,
              MenuArt::Icon::Booster, MenuArt::Icon::Wheel, MenuArt::Icon::Box})
            Modules::listIconBonus.push_back(MenuArt::IconOf(icon));
}

}  // namespace RunScenery
