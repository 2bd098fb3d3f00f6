// The parcel delivery's display, goal, couriers and bags (see ParcelModels.h).
#include "content/run/ParcelModels.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/UiBuild.h"
#include "content/art/PaintedSprite.h"
#include "content/run/HeroAnimator.h"
#include "content/run/ModelParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/hero/HeroController.h"
#include "run/items/ItemInformation.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/ETFXRotation.h"
#include "run/scenes/BagAddHero.h"
#include "run/scenes/BagController.h"
#include "run/scenes/HeroGiveBag.h"
#include "state/Modules.h"

using namespace engine;
using ModelParts::Paint;
using ModelParts::Part;
using UiBuild::MakeRect;

namespace ParcelModels {

namespace {

// The bag's looks: canvas in four courier colours.
const std::vector<MaterialPtr>& BagLooks() {
    // Made on the first call and kept, so later calls return the same four materials. Order
    // matters at the front: BuildBag paints a new cloth with entry 0, red, while couriers get the
    // whole list to choose from.
    static const std::vector<MaterialPtr> looks = {
        Paint("BagRed", {0.86f, 0.2f, 0.18f}), Paint("BagBlue", {0.18f, 0.42f, 0.9f}),
        Paint("BagGreen", {0.2f, 0.7f, 0.35f}), Paint("BagOrange", {1.0f, 0.58f, 0.12f})};
    return looks;
}

// A courier's satchel: the cloth first (its look changes), a flap, a strap and a buckle.
GameObject* BuildBag(const char* name, Transform* parent, Vector3 at, float size) {
    // The parts are placed in the bag's own space, so `size` scales the whole satchel evenly: at
    // 0.8 the 0.6 wide cloth becomes 0.48 wide.
    GameObject* bag = GameObject::Create(name, parent);
    bag->transform()->localPosition = at;
    bag->transform()->localScale = {size, size, size};
    Transform* b = bag->transform();
    const MaterialPtr strap = Paint("BagStrap", {0.3f, 0.2f, 0.12f});
    const MaterialPtr buckle = Paint("BagBuckle", {0.95f, 0.8f, 0.3f}, {0.3f, 0.25f, 0.05f});
    Part("Cloth", b, PrimitiveType::Box, {0, 0, 0}, {0.6f, 0.5f, 0.3f}, BagLooks()[0]);
    Part("Flap", b, PrimitiveType::Box, {0, 0.18f, 0.0f}, {0.62f, 0.16f, 0.32f}, strap);
    Part("Strap", b, PrimitiveType::Box, {0, 0.35f, 0}, {0.08f, 0.3f, 0.08f}, strap);
    // The flap's front face lies at z -0.16, and the buckle spans -0.155 to -0.185, so it stands
    // out in front instead of sinking into the flap.
    Part("Buckle", b, PrimitiveType::Box, {0, 0.1f, -0.17f}, {0.12f, 0.1f, 0.03f}, buckle);
    return bag;
}

// Draws a disc of radius 30 centred on a 64 pixel canvas: `inner` up to radius 24, then a 6 pixel
// band of `rim`. With a fully clear `inner` the result is a plain ring, which is how the cool-down
// picture is made.
SpritePtr Disc(const char* name, painted::Rgba inner, painted::Rgba rim) {
    return painted::Paint(name, 64, 64, [=](float x, float y) {
        const float r = std::hypot(x - 32, y - 32);
        const float a = painted::Edge(30 - r);
        const painted::Rgba c = r > 24 ? rim : inner;
        // The edge's softness multiplies the colour's own alpha, so a see-through disc keeps its
        // 0.7 inside and still fades out at the border.
        return painted::Rgba{c.r, c.g, c.b, c.a * a};
    });
}

// The bag drawn for the icon: a rounded satchel with a flap and a buckle.
SpritePtr BagPicture() {
    return painted::Paint("IconBag", 64, 64, [](float x, float y) {
        // The smallest of the four distances to the sides: positive inside the rectangle, zero on
        // its border, negative outside. At (32, 22) it is min(20, 20, 2, 32) = 2, two pixels
        // inside the top.
        const float body = std::min({x - 12, 52 - x, y - 20, 54 - y});
        const float flap = std::min({x - 10, 54 - x, y - 18, 32 - y});
        const float buckle = std::min({x - 28, 36 - x, y - 30, 38 - y});
        // A ring of radius 10 around the middle of the body's top edge, 6 pixels thick to either
        // side, so it covers radii 4 to 16.
        const float handle = 6 - std::fabs(std::hypot(x - 32, y - 20) - 10);
        // The shapes are tested front to back and the first hit gives the whole pixel; nothing is
        // blended with what lies behind. The buckle therefore has a hard, opaque edge, as a soft
        // one would leave see-through pixels in the middle of the bag.
        if (painted::Edge(buckle) > 0.5f) return painted::Rgba{1, 0.85f, 0.3f, 1};
        if (painted::Edge(flap) > 0) return painted::Rgba{0.55f, 0.32f, 0.15f, painted::Edge(flap)};
        if (painted::Edge(body) > 0) return painted::Rgba{0.86f, 0.52f, 0.2f, painted::Edge(body)};
        // Keeps the upper half of the ring, the arch above the body.
        if (y < 20 && painted::Edge(handle) > 0)
            return painted::Rgba{0.45f, 0.28f, 0.12f, painted::Edge(handle)};
        return painted::Rgba{0, 0, 0, 0};
    });
}

// A padlock: a grey shackle over a gold body with a keyhole.
SpritePtr LockPicture() {
    return painted::Paint("IconLock", 64, 64, [](float x, float y) {
        const float body = std::min({x - 14, 50 - x, y - 28, 56 - y});
        const float hole = 4 - std::hypot(x - 32, y - 40);
        // A ring of radius 12 centred on the body's top edge at y 28, covering radii 8 to 16. The
        // y test further down cuts it to the half above the body.
        const float shackle = 4 - std::fabs(std::hypot(x - 32, y - 28) - 12);
        if (painted::Edge(hole) > 0.5f) return painted::Rgba{0.2f, 0.15f, 0.05f, 1};
        if (painted::Edge(body) > 0) return painted::Rgba{1, 0.78f, 0.2f, painted::Edge(body)};
        if (y < 28 && painted::Edge(shackle) > 0)
            return painted::Rgba{0.75f, 0.78f, 0.82f, painted::Edge(shackle)};
        return painted::Rgba{0, 0, 0, 0};
    });
}

Image* Picture(RectTransform* rt, SpritePtr sprite, Color color = Color::white()) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// The goal: a glowing drop-off pad with a post box and a flag the hero runs through.
GameObject* BuildGoal(Transform* holder) {
    GameObject* goal = GameObject::Create("EndBag", holder);
    auto* sphere = goal->AddComponent<SphereCollider>();
    sphere->radius = 1.6f;
    sphere->center = {0, 1, 0};
    // A trigger, so the hero passes through the goal instead of bumping into it.
    sphere->isTrigger = true;
    auto* item = goal->AddComponent<ItemInformation>();
    item->typeItem = TypeItems::endBag;
    item->speedRotate = 0;
    Transform* g = goal->transform();
    const MaterialPtr pad = Paint("GoalPad", {0.3f, 1, 0.55f, 0.8f}, {0.15f, 0.7f, 0.3f});
    const MaterialPtr post = Paint("GoalPost", {0.15f, 0.35f, 0.85f});
    const MaterialPtr flag = Paint("GoalFlag", {1, 0.85f, 0.2f}, {0.4f, 0.3f, 0.05f});
    Part("Pad", g, PrimitiveType::Cylinder, {0, 0.05f, 0}, {4.2f, 0.05f, 4.2f}, pad);
    GameObject* ring = Part("Ring", g, PrimitiveType::Cylinder, {0, 0.12f, 0}, {3.4f, 0.03f, 3.4f},
                            Paint("GoalRing", {1, 1, 1, 0.7f}, {0.6f, 0.6f, 0.6f}));
    ring->AddComponent<ETFXRotation>()->rotateVector = {0, 90, 0};
    for (float x : {-2.2f, 2.2f}) {
        Part("Pole", g, PrimitiveType::Cylinder, {x, 1.6f, 0}, {0.16f, 1.6f, 0.16f}, post);
        // Each flag is shifted 0.4 from its pole towards the middle: the pole at -2.2 has its flag
        // at -1.8, the one at 2.2 at 1.8.
        Part("Flag", g, PrimitiveType::Box, {x + (x < 0 ? 0.4f : -0.4f), 2.9f, 0}, {0.7f, 0.45f, 0.05f},
             flag);
    }
    Part("Banner", g, PrimitiveType::Box, {0, 3.3f, 0}, {4.4f, 0.35f, 0.1f}, post);
    Part("Box", g, PrimitiveType::Box, {2.9f, 0.6f, 0}, {0.8f, 1.2f, 0.7f}, post);
    // The box's front face is at z -0.35 and the slot spans -0.35 to -0.37, so it lies on the face
    // and stays visible.
    Part("Slot", g, PrimitiveType::Box, {2.9f, 0.95f, -0.36f}, {0.5f, 0.08f, 0.02f},
         Paint("GoalSlot", {0.05f, 0.05f, 0.1f}));
    goal->SetActive(false);
    return goal;
}

// A courier: the look of a hero (its body's parts copied), running, with a bag on its back.
GameObject* BuildCourier(Transform* holder, const GameObject* heroTemplate, const std::string& idHero) {
    GameObject* courier = GameObject::Create("Courier" + idHero, holder);
    // The hero is copied, not changed. Without a "Hips" child the courier is still made, but has
    // no body, just its bag.
    if (Transform* hips = heroTemplate->transform()->Find("Hips")) {
        GameObject* body = Instantiate(hips->gameObject(), courier->transform(), false);
        // Gives the copy its source's name, so a search for "Hips" works on a courier as it does
        // on a hero.
        body->SetName("Hips");
        // The hero's own bags are not the courier's.
        for (const char* name : {"BagTake", "BagUse"})
            if (GameObject* own = Modules::GetChildGameObject(body, name)) World::Get().DestroyImmediate(own);
    }
    auto* animator = courier->AddComponent<Animator>();
    animator->SetController(HeroAnimator::Build());
    animator->Play("RunNormal");
    // Hung on the courier's root rather than on the copied hips, so it is there even without a
    // body. Negative z is behind the back, and the buckle faces away from it.
    GameObject* bag = BuildBag("Bag", courier->transform(), {0, 1.4f, -0.35f}, 1.0f);
    bag->AddComponent<BagAddHero>()->listMater = BagLooks();
    auto* give = courier->AddComponent<HeroGiveBag>();
    give->idHero = idHero;
    give->bagObject = bag;
    courier->SetActive(false);
    return courier;
}

}  // namespace

// Modules::listHeroUse must be filled and page->containMainGame set before this call: couriers are
// made here once, from the heroes listed at that moment.
void Build(PageMainGame* page, Transform* play) {
    // The round icon below the coins: the cool-down fills its gold ring.
    RectTransform* panel = MakeRect("PanelBag", play, {1, 1}, {1, 1}, {-48, -170}, {68, 68});
    Picture(MakeRect("Back", panel->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}),
            Disc("BagBack", {0.07f, 0.1f, 0.2f, 0.7f}, {0.07f, 0.1f, 0.2f, 0.7f}));
    // The clear centre leaves the gold rim alone visible, so the radial fill draws an arc around
    // the icon: 0 shows nothing, 0.25 a quarter of the ring.
    Image* fill = Picture(MakeRect("CoolImg", panel->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}),
                          Disc("BagFill", {0, 0, 0, 0}, {1, 0.84f, 0.22f, 1}));
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Radial360;
    fill->fillAmount = 0;
    Image* bagIcon = Picture(
        MakeRect("IconBag", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {42, 42}), BagPicture());
    Image* lockIcon =
        Picture(MakeRect("IconLock", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}),
                LockPicture());
    // The lock sits on the same spot as the bag icon, so it starts hidden.
    lockIcon->gameObject()->SetActive(false);

    // The distance still to carry the bag, beside the icon.
    RectTransform* left = MakeRect("PanelLeftKm", play, {1, 1}, {1, 1}, {-150, -170}, {124, 40});
    Picture(MakeRect("Back", left->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), nullptr,
            {0.07f, 0.1f, 0.2f, 0.62f});
    // Stretched over the panel with a width of -8, which leaves the text 116 of the panel's 124
    // units.
    RectTransform* textRect = MakeRect("TextLeftKm", left->transform(), {0, 0}, {1, 1}, {0, 0}, {-8, 0});
    auto* text = textRect->gameObject()->AddComponent<Label>();
    text->fontSize = 24;
    text->alignment = TextAlign::MiddleCenter;
    text->color = {1, 1, 1, 1};
    text->raycastTarget = false;
    left->gameObject()->SetActive(false);

    GameObject* templates = GameObject::Create("ParcelTemplates", page->containMainGame->transform());
    // While this holder is inactive nothing under it shows or runs, even a child switched on by
    // itself. A goal or courier has to be copied or moved out of it to appear.
    templates->SetActive(false);
    auto* bag = panel->gameObject()->AddComponent<BagController>();
    bag->coolImg = fill;
    bag->iconBag = bagIcon->gameObject();
    bag->iconLock = lockIcon->gameObject();
    bag->textLeftKm = text;
    bag->endBag = BuildGoal(templates->transform());
    // Empty entries and heroes without a HeroController are skipped, so positions here may differ
    // from those in listHeroUse: if the second of three is empty, the third hero's courier comes
    // second. Match couriers by idHero, not by index.
    for (const auto& entry : Modules::listHeroUse)
        if (const GameObject* hero = entry.get())
            if (auto* controller = hero->GetComponent<HeroController>())
                bag->listHeroGiveBag.emplace_back(
                    BuildCourier(templates->transform(), hero, controller->idHero));
    page->bagController = panel->gameObject();
}

void DressHero(GameObject* heroRoot, HeroController* hero) {
    Transform* hips = heroRoot->transform()->Find("Hips");
    Transform* arm = hips ? hips->Find("ArmR") : nullptr;
    // A hero lacking hips or a right arm gets neither bag, and its two bag fields stay as they
    // were.
    if (!hips || !arm) return;
    // BuildCourier removes the bags from a copied body by the names "BagTake" and "BagUse"; rename
    // them in both places, or couriers made from a dressed hero would carry these too. Each bag
    // hangs on a body part, so it moves with the arm or the hips.
    GameObject* inHand = BuildBag("BagTake", arm, {0.1f, -0.75f, 0.15f}, 0.8f);
    GameObject* onBack = BuildBag("BagUse", hips, {0, 0.4f, -0.38f}, 1.0f);
    for (GameObject* b : {inHand, onBack}) {
        Modules::SetLayer(b, "KLT-Hero", true);
        b->SetActive(false);
    }
    hero->myBagTake = inHand;
    hero->myBagUse = onBack;
}

}  // namespace ParcelModels
