// The special scenes' content (see BonusScenes.h).
#include "content/run/BonusScenes.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/UiBuild.h"
#include "content/art/PaintedSprite.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/Synth.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "run/items/ItemInformation.h"
#include "run/scenes/BonusBackdrop.h"
#include "run/scenes/OpenChestTemple.h"

using namespace engine;

namespace BonusScenes {

namespace {

// A sunburst of gold and violet rays around a bright centre, the road's colours.
SpritePtr BackdropPicture() {
    // The static local is painted on the first call and shared by every later one. The lambda
    // turns one pixel position of the 240 by 400 picture into a colour.
    static SpritePtr picture = painted::Paint("BonusBackdrop", 240, 400, [](float x, float y) {
        const float cx = 120, cy = 200;
        const float a = std::atan2(y - cy, x - cx);
        // Distance is scaled so that 1 falls almost at the corners: hypot(120, 200) is about 233,
        // which gives d of about 1.01.
        const float d = std::hypot(x - cx, y - cy) / 230.0f;
        // The cosine runs through 16 whole waves round the circle, giving 16 rays. A whole number
        // is needed: atan2 jumps from pi to -pi on the left side, and a fraction would show a seam
        // there.
        const float ray = 0.5f + 0.5f * std::cos(a * 16);
        const float glow = std::exp(-d * d * 6);
        const painted::Rgba violet{0.36f, 0.12f, 0.5f, 1}, gold{1.0f, 0.78f, 0.22f, 1};
        // The clamp is needed at both ends. At the centre ray and glow add up to 2, and in the
        // corners 1 - d dips just below zero. Halfway out (d = 0.5) the glow is about 0.22, so k
        // swings between 0.22 in a gap and 0.72 on a ray.
        const float k = std::clamp(ray * (1 - d) + glow, 0.0f, 1.0f);
        return painted::Rgba{violet.r + (gold.r - violet.r) * k, violet.g + (gold.g - violet.g) * k,
                             violet.b + (gold.b - violet.b) * k, 1};
    });
    return picture;
}

// Hidden until the open trigger, in over half a second, covering until the close trigger, out
// in half a second and then hidden. Game time: a paused run holds it.
AnimatorControllerPtr BackdropMachine() {
    // Built once and handed to every backdrop, so a change to a state or transition here reaches
    // all of them.
    static AnimatorControllerPtr machine = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "BGEffectBonusRoad";
        c->AddParameter("TriOpen", AnimatorParameterType::Trigger);
        c->AddParameter("TriClose", AnimatorParameterType::Trigger);
        c->AddState(std::string(BonusBackdrop::kIdle), 1.0f, true);
        c->AddState(std::string(BonusBackdrop::kOpen), 0.5f);
        c->AddState(std::string(BonusBackdrop::kShow), 1.0f, true);
        // Nothing leads out of this state by itself: after the event at its end the machine stays
        // here until the open trigger comes again.
        c->AddState(std::string(BonusBackdrop::kClose), 0.5f).Event(1.0f, "HideBackdrop");
        c->defaultState = std::string(BonusBackdrop::kIdle);
        c->AddTransition(std::string(BonusBackdrop::kOpen), std::string(BonusBackdrop::kShow))
            .AtExitTime(1.0f);
        // Both triggers work from any state, so a close that arrives during the half second of
        // opening cuts it short instead of waiting for the covering state.
        c->AddAnyStateTransition(std::string(BonusBackdrop::kOpen)).When("TriOpen");
        c->AddAnyStateTransition(std::string(BonusBackdrop::kClose)).When("TriClose");
        return AnimatorControllerPtr(c);
    }();
    return machine;
}

// Each call makes a new material, so recolouring one part later leaves the others as they are.
MaterialPtr Paint(const char* name, Color c) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = c;
    return m;
}

// Makes one coloured primitive under `parent`, with place, turn and size in the parent's space.
// The name serves both the object and its material.
GameObject* Part(const char* name, Transform* parent, PrimitiveType shape, Vector3 at, Vector3 size, Color c,
                 Vector3 euler = {}) {
    GameObject* go = World::Get().CreateObject(name, parent);
    Transform* t = go->transform();
    t->localPosition = at;
    t->localRotation = Quaternion::Euler(euler);
    // A cylinder gets half the given height as its scale: a size of {0.6, 0.1, 0.6} becomes a
    // scale of {0.6, 0.05, 0.6}. Other shapes take the size as it is.
    t->localScale = shape == PrimitiveType::Cylinder ? Vector3{size.x, size.y * 0.5f, size.z} : size;
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->primitive = shape;
    mr->SetMaterial(Paint(name, c));
    return go;
}

// The prizes as they rise out of the chest: a hoverboard, a score booster, a key, a wheel token.
// They wait hidden in the chest, so every copy of the piece has its own.
std::vector<Ref<GameObject>> PrizeModels(Transform* chest) {
    // Returns the prize roots in the order they are made: hoverboard, score booster, key, wheel
    // token. DressChest stores this list in the chest's component, so the order here is the order
    // of its indices.
    World& world = World::Get();
    Transform* holder = world.CreateObject("Prizes", chest)->transform();
    using P = PrimitiveType;
    const Color gold{1.0f, 0.8f, 0.1f}, white{0.97f, 0.97f, 0.97f};
    std::vector<Ref<GameObject>> out;
    {
        // Makes an empty root for one prize and records it in `out` before its parts are added.
        // Only roots go into the list, so a prize is shown or hidden as a whole.
        auto model = [&](const char* name) {
            GameObject* go = world.CreateObject(name, holder);
            out.emplace_back(go);
            return go->transform();
        };
        Transform* board = model("PrizeHoverboard");
        Part("Deck", board, P::Box, {0, 0.6f, 0}, {0.45f, 0.08f, 1.1f}, {1.0f, 0.4f, 0.7f}, {-60, 0, 0});
        // The stripe shares the deck's tilt but is slightly thicker and off its centre, so its
        // face does not lie in the same plane as the deck's.
        Part("Stripe", board, P::Box, {0, 0.62f, 0.03f}, {0.1f, 0.09f, 1.0f}, {0.3f, 0.95f, 1.0f},
             {-60, 0, 0});
        Transform* booster = model("PrizeScoreBooster");
        Part("Orb", booster, P::Sphere, {0, 0.6f, 0}, {0.6f, 0.6f, 0.6f}, {0.3f, 0.9f, 0.3f});
        Part("Arrow", booster, P::Box, {0, 0.6f, 0.3f}, {0.12f, 0.4f, 0.05f}, white);
        Transform* key = model("PrizeKey");
        Part("Bow", key, P::Cylinder, {0, 0.85f, 0}, {0.35f, 0.08f, 0.35f}, {0.2f, 0.9f, 1.0f}, {90, 0, 0});
        Part("Shaft", key, P::Box, {0, 0.5f, 0}, {0.1f, 0.5f, 0.08f}, {0.2f, 0.9f, 1.0f});
        Part("Bit", key, P::Box, {0.1f, 0.32f, 0}, {0.15f, 0.08f, 0.08f}, {0.2f, 0.9f, 1.0f});
        Transform* wheel = model("PrizeWheelSpin");
        Part("Token", wheel, P::Cylinder, {0, 0.6f, 0}, {0.6f, 0.1f, 0.6f}, {0.95f, 0.3f, 0.6f}, {90, 0, 0});
        // The rim is wider than the token but thinner (0.7 by 0.06 against 0.6 by 0.1), so it
        // shows as a gold edge while the token's faces stand out of it.
        Part("Rim", wheel, P::Cylinder, {0, 0.6f, 0}, {0.7f, 0.06f, 0.7f}, gold, {90, 0, 0});
        // Only the roots are switched off. The parts stay active in themselves, so switching a
        // root on is enough to show its prize.
        for (const Ref<GameObject>& m : out) m->SetActive(false);
    }
    return out;
}

// A bright rising chord with a sparkle on top, for the lid flying open.
AudioClipPtr OpenSound() {
    // Synthesised on the first call and then shared by all the chests.
    static AudioClipPtr clip = [] {
        Synth::Buffer b = Synth::Arpeggio(Synth::Wave::Triangle, {72, 76, 79, 84}, 0.07f,
                                          Synth::Envelope{0.005f, 0.08f, 0.6f, 0.3f});
        Synth::MixInto(
            b,
            Synth::Tone(Synth::Wave::Sine, 2093, 2637, 0.35f, Synth::Envelope{0.01f, 0.1f, 0.4f, 0.2f}, 0.4f),
            0.2f);
        Synth::Declick(b);
        // Levelling comes last so that it applies to the finished mix, sparkle included, and not
        // to the chord alone.
        Synth::Normalize(b, 0.8f);
        return Synth::ToClip("audioOpenChest", b);
    }();
    return clip;
}

// A wooden chest with gold bands and a lid hinged at its back ("Lid", which the animator lifts).
void BuildChestModel(Transform* t) {
    using P = PrimitiveType;
    const Color wood{0.5f, 0.3f, 0.13f}, dark{0.32f, 0.18f, 0.08f}, gold{1.0f, 0.78f, 0.2f};
    Transform* model = World::Get().CreateObject("ChestModel", t)->transform();
    Part("Box", model, P::Box, {0, 0.35f, 0}, {1.6f, 0.7f, 1.0f}, wood);
    Part("Inside", model, P::Box, {0, 0.66f, 0}, {1.45f, 0.05f, 0.85f}, dark);
    // The bands are 0.02 taller and deeper than the box, so they stand out 0.01 on each face
    // instead of lying in its surface.
    for (float x : {-0.55f, 0.55f}) Part("Band", model, P::Box, {x, 0.35f, 0}, {0.12f, 0.72f, 1.02f}, gold);
    Part("Lock", model, P::Box, {0, 0.55f, 0.52f}, {0.22f, 0.26f, 0.06f}, gold);
    Transform* lid = World::Get().CreateObject("Lid", model)->transform();
    // The lid's origin is the hinge: 0.7 is the top of the box (0.35 plus half of 0.7) and -0.5
    // its back face. The lid parts are set 0.5 forward of it, so turning this object swings them
    // about the back edge.
    lid->localPosition = {0, 0.7f, -0.5f};
    Part("LidTop", lid, P::Cylinder, {0, 0.05f, 0.5f}, {1.6f, 1.0f, 0.5f}, wood, {0, 0, 90});
    for (float x : {-0.55f, 0.55f})
        Part("LidBand", lid, P::Cylinder, {x, 0.05f, 0.5f}, {0.14f, 1.04f, 0.54f}, gold, {0, 0, 90});
}

// Gives one chest its model, prizes, sound, burst and animator, and stores each in the
// OpenChestTemple it adds. The model's "Lid" must keep its name, as the pose tracks below find it
// by that name.
void DressChest(GameObject* chest) {
    Transform* t = chest->transform();
    // The piece's plain box gives way to the chest's own model.
    if (Transform* mesh = t->Find("Mesh"))
        if (auto* mr = mesh->gameObject()->GetComponent<MeshRenderer>()) mr->SetEnabled(false);
    BuildChestModel(t);
    auto* open = chest->AddComponent<OpenChestTemple>();
    open->listItemBonus = PrizeModels(t);
    open->audioOpen = OpenSound();

    GameObject* holder = World::Get().CreateObject("ContainModelBonus", t);
    // The point for the prize lies above the rim of the box, which ends at 0.7.
    holder->transform()->localPosition = {0, 1.2f, 0};
    open->containModelBonus = holder;

    GameObject* burst = World::Get().CreateObject("EffectOpen", t);
    burst->transform()->localPosition = {0, 1.1f, 0};
    // Turns the object's z axis straight up.
    burst->transform()->localRotation = Quaternion::Euler({-90, 0, 0});
    auto* ps = burst->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1.0f;
    ps->startLifetime = 0.9f;
    ps->startSpeed = 6;
    ps->startSize = 0.25f;
    ps->startColor = {1.0f, 0.85f, 0.3f, 1};
    ps->gravityModifier = 0.6f;
    ps->rateOverTime = 0;
    // With no steady rate and no loop, these 40 particles at time zero are all that one play
    // gives.
    ps->bursts = {{0, 40}};
    ps->shapeAngle = 35;
    ps->shapeRadius = 0.4f;
    // Kept off until the opening; the component holds it as `effectOpen`.
    burst->SetActive(false);
    open->effectOpen = burst;

    // The lid lifts open; without poses (headless) the states still run and time the opening.
    auto c = std::make_shared<AnimatorController>();
    c->name = "ChestTemple";
    c->AddParameter("TriOpen", AnimatorParameterType::Trigger);
    c->AddParameter("TriIdle", AnimatorParameterType::Trigger);
    c->AddState("ChestIdle", 1.0f, true);
    AnimatorState& opening = c->AddState("ChestOpen", 0.4f);
    auto pose = std::make_shared<PoseClip>();
    // Key times are fractions of the state: the lid goes from shut to -110 degrees in 0.4 seconds.
    // The position repeats the hinge point set in BuildChestModel, so moving the hinge means
    // changing it here and in the opened pose too.
    pose->tracks.push_back({"Lid",
                            {{0, {0, 0.7f, -0.5f}, Quaternion::identity()},
                             {1, {0, 0.7f, -0.5f}, Quaternion::Euler({-110, 0, 0})}}});
    opening.pose = pose;
    AnimatorState& opened = c->AddState("ChestOpened", 1.0f, true);
    auto still = std::make_shared<PoseClip>();
    // A single key at the angle where the opening ends, so the lid stays put when ChestOpened
    // takes over.
    still->tracks.push_back({"Lid", {{0, {0, 0.7f, -0.5f}, Quaternion::Euler({-110, 0, 0})}}});
    opened.pose = still;
    c->defaultState = "ChestIdle";
    c->AddTransition("ChestOpen", "ChestOpened").AtExitTime(1.0f);
    c->AddAnyStateTransition("ChestOpen").When("TriOpen");
    // Brings the chest back to its idle state from any other, where ChestOpened would otherwise
    // loop on.
    c->AddAnyStateTransition("ChestIdle").When("TriIdle");
    auto* animator = chest->AddComponent<Animator>();
    animator->SetController(AnimatorControllerPtr(c));
    open->myAnimator = animator;
}

}  // namespace

// Builds the backdrop to fill `play` and leaves it switched off, with its picture, fade group,
// machine and BonusBackdrop already in place. The caller gets the object and has to switch it on
// before it can show.
GameObject* BuildBackdrop(Transform* play) {
    RectTransform* rt = UiBuild::Fill("PanelBGEffectBonus", play);
    GameObject* go = rt->gameObject();
    auto* image = go->AddComponent<Image>();
    image->sprite = BackdropPicture();
    // Starts fully clear, so switching the object on does not by itself cover the view.
    go->AddComponent<CanvasGroup>()->alpha = 0;
    go->AddComponent<Animator>()->SetController(BackdropMachine());
    go->AddComponent<BonusBackdrop>();
    go->SetActive(false);
    return go;
}

// Call this once for each template: every call adds a model, an animator and an opening component
// to each chest it finds.
void DressChests(GameObject* root) {
    // The chests are gathered first and dressed afterwards, because dressing adds children and
    // components to the very tree being searched.
    std::vector<GameObject*> chests;
    for (ItemInformation* item : root->GetComponentsInChildren<ItemInformation>(true))
        if (item->typeItem == TypeItems::chestTemple) chests.push_back(item->gameObject());
    for (GameObject* chest : chests) DressChest(chest);
}

}  // namespace BonusScenes
