// The gear page's objects (see GearPage.h).
#include "content/menus/GearPage.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "content/menus/MenuUi.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/StateDump.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiModelView.h"
#include "menus/display/EffectUpScore.h"
#include "menus/display/LabelBestFit.h"
#include "menus/pages/ChangeImageClick.h"
#include "menus/pages/CheckMatUnlock.h"
#include "menus/pages/MenuPages.h"
#include "menus/pages/PageConstructHero.h"
#include "menus/pages/PageConstructHeroTwin.h"
#include "menus/pages/UpdateHeroGroup.h"
#include "run/hero/HeroController.h"
#include "run/scenery/DestroyMe.h"
#include "state/GameLayers.h"
#include "state/Modules.h"
#include "state/gear/BoatController.h"
#include "state/gear/JetpackController.h"
#include "state/gear/SkisController.h"
#include "texts/MessageTexts.h"

using namespace engine;
using UiBuild::MakeRect;
using Icon = MenuArt::Icon;
using Tone = MenuArt::Tone;
using Kind = PageConstructHero::Kind;

namespace {

// ---- Sizes in canvas units (480 x 800, y up from each anchor) ----
constexpr float kStageTop = 168, kStageH = 300;  // the display, from the top
// The display ends 468 below the top (168 + 300). A 66-high button centred at -500 reaches from
// -467 to -533, so the row starts right at the display's lower edge.
constexpr float kBuyY = -500;                    // the buy row's middle, from the top
// The strip covers -551 to -685, which leaves 18 units under the buy row.
constexpr float kListY = -618, kListH = 134;     // the thumbnail strip's middle and height
constexpr float kThumb = 130, kThumbGap = 10;    // a thumbnail and the gap to the next (140 apart)
// Used twice in Carousel, for the slots' distance from the ring's middle and for pushing the ring
// back. The two must stay equal for the front slot to land on the stage's origin.
constexpr float kRingRadius = 2.2f;              // the hero carousel's ring, in world units

using MenuUi::Fitted;

// Each call makes a new material, so tinting one spark later would not touch the others.
MaterialPtr Glow(Color c, const char* name) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = c;
    m->emission = c * 0.8f;
    return m;
}

// ---- Display models ----

// A copy of a model's looks only: the parts with meshes and the nodes that hold them, with no
// run components, so it can stand on a thumbnail or the carousel.
bool HasMesh(const Transform* t) {
    // Looks through inactive nodes as well. LooksOnly tests activeSelf separately and uses this to
    // drop branches that hold nothing to draw.
    if (t->gameObject()->GetComponent<MeshRenderer>()) return true;
    for (const Transform* c : t->children())
        if (HasMesh(c)) return true;
    return false;
}

// Recurses through the source and rebuilds each kept node with the same local placement, so the
// parts line up as in the original. Inactive children are left out with all they hold, but the
// starting object is copied without that test. Materials are shared with the source, so a caller
// that wants another look must put in a new material instead of editing the shared one.
GameObject* LooksOnly(const GameObject* from, Transform* parent) {
    GameObject* go = World::Get().CreateObject(from->name(), parent);
    go->layer = 0;
    const Transform* f = from->transform();
    go->transform()->localPosition = f->localPosition;
    go->transform()->localRotation = f->localRotation;
    go->transform()->localScale = f->localScale;
    if (const auto* mr = from->GetComponent<MeshRenderer>()) {
        auto* copy = go->AddComponent<MeshRenderer>();
        copy->primitive = mr->primitive;
        copy->mesh = mr->mesh;
        copy->materials = mr->materials;
    }
    for (const Transform* c : f->children())
        if (c->gameObject()->activeSelf() && HasMesh(c)) LooksOnly(c->gameObject(), go->transform());
    return go;
}

// Each hero's idle display model: its looks, standing, under the template root.
void DisplayModels() {
    for (const auto& entry : Modules::listHeroUse) {
        GameObject* t = entry.get();
        auto* hero = t ? t->GetComponent<HeroController>() : nullptr;
        // Skips empty entries, entries without a HeroController and heroes that already have a
        // display model, so building the page again does not make second copies.
        if (!hero || hero->modelIdelShow) continue;
        GameObject* model = LooksOnly(t, World::Get().TemplateRoot());
        model->SetName("IdleShow" + hero->idHero);
        // LooksOnly copied the template's own placement. It is reset here so that the model stands
        // upright at the origin of whatever parent it is given.
        model->transform()->localPosition = {};
        model->transform()->localRotation = Quaternion::identity();
        model->transform()->localScale = Vector3::one();
        // Shown in grey until the hero is owned.
        auto* look = model->AddComponent<CheckMatUnlock>();
        look->codeValue = hero->idHero;
        look->typeShop = TypeShop::hero;
        // The two lists are filled in step: entry i of listMatGay is the part whose real material
        // is entry i of listMatColor. A part without a material is skipped before either push,
        // which keeps the indexes matched.
        for (MeshRenderer* part : model->GetComponentsInChildren<MeshRenderer>(true)) {
            const MaterialPtr colour = part->material();
            if (!colour) continue;
            // The grey is a changed copy because the coloured material is still used by the hero
            // that runs.
            auto grey = std::make_shared<Material>(*colour);
            // Brightness is a weighted sum of the channels, then squeezed into a narrower range
            // with a slight blue cast. Pure red gives y = 0.3 and the grey (0.34, 0.34, 0.375);
            // black becomes (0.1, 0.1, 0.12) and white (0.9, 0.9, 0.97), so dark parts keep some
            // shape. Alpha is carried over unchanged.
            const float y = 0.3f * colour->color.r + 0.59f * colour->color.g + 0.11f * colour->color.b;
            grey->name = colour->name + "Grey";
            grey->color = {y * 0.8f + 0.1f, y * 0.8f + 0.1f, y * 0.85f + 0.12f, colour->color.a};
            part->SetMaterial(grey);
            look->listMatGay.emplace_back(part->gameObject());
            look->listMatColor.push_back(colour);
        }
        hero->modelIdelShow = model;
    }
}

// ---- Effects ----

// An animator with one state that scales its object along `scale` and removes it at the end.
void OneShot(GameObject* go, const char* name, float seconds, AnimationCurve scale) {
    // The event time is a fraction of the state, so 1 means its end whatever the length in
    // seconds. The event calls DestroyObjects by name, which is why DestroyMe goes on the same
    // object as the animator; without a receiver the shrunken effect would stay in the scene.
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    AnimatorState& state = controller->AddState("Play", seconds);
    state.scaleCurve = std::move(scale);
    state.Event(1, "DestroyObjects");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(controller);
    go->AddComponent<DestroyMe>();
}

// The burst over the display when an item is bought: a ring of glowing sparks that grows and goes.
GameObject* UnlockBurst() {
    GameObject* burst = World::Get().CreateObject("EffectUnlock", World::Get().TemplateRoot());
    // The burst and its sparks go on the hero layer because the board, jetpack and boat displays
    // draw only that layer and the stand's. On another layer they would show on the hero tab
    // alone.
    burst->layer = GameLayers::kHero;
    const Color colors[] = {{1, 0.85f, 0.2f, 1}, {1, 0.45f, 0.75f, 1}, {0.4f, 0.9f, 1, 1}};
    for (int i = 0; i < 12; ++i) {
        GameObject* spark = World::Get().CreateObject("Spark", burst->transform());
        spark->layer = GameLayers::kHero;
        // Twelve sparks 30 degrees apart form an upright ring in the y-z plane, lifted by its
        // radius so that it rests on the origin. Spark 0 sits at (0, 1.1, 1.1) and spark 3, at 90
        // degrees, at the top (0, 2.2, 0). Even ones are larger boxes, odd ones smaller spheres.
        const float a = static_cast<float>(i) * 30.0f * kDeg2Rad;
        spark->transform()->localPosition = {0, std::sin(a) * 1.1f + 1.1f, std::cos(a) * 1.1f};
        spark->transform()->localScale = Vector3::one() * (i % 2 ? 0.16f : 0.24f);
        auto* mr = spark->AddComponent<MeshRenderer>();
        mr->primitive = i % 2 ? PrimitiveType::Sphere : PrimitiveType::Box;
        mr->SetMaterial(Glow(colors[i % 3], "Spark"));
    }
    OneShot(burst, "EffectUnlock", 1.2f, AnimationCurve{{0, 0.3f}, {0.5f, 1.2f}, {1, 0.01f}});
    return burst;
}

// The sparkle on a thumbnail that is bought or tried.
GameObject* ThumbSparkle() {
    // Lives under the template root like the burst, but it is a flat canvas picture, since it
    // plays on a thumbnail and not on the 3D stage.
    RectTransform* rt =
        MakeRect("ParUnlockB", World::Get().TemplateRoot(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110});
    Image* image = MenuUi::Picture(rt, MenuArt::IconOf(Icon::Sparkle), false);
    image->color = MenuArt::Gold();
    image->preserveAspect = true;
    OneShot(rt->gameObject(), "ParUnlockB", 0.8f, AnimationCurve{{0, 0.2f}, {0.4f, 1.3f}, {1, 0.01f}});
    return rt->gameObject();
}

// One burst template is shared by the heroes, boards, jetpacks and boats that have no unlock
// effect yet; an effect already set is kept. Empty registry entries, and entries without the
// expected controller, are passed over. The thumbnail sparkle is made only when Modules has none.
void Effects() {
    GameObject* burst = UnlockBurst();
    for (const auto& e : Modules::listHeroUse)
        if (auto* r = e ? e->GetComponent<HeroController>() : nullptr; r && !r->effectUnlock)
            r->effectUnlock = burst;
    for (const auto& e : Modules::listSkisUse)
        if (auto* r = e ? e->GetComponent<SkisController>() : nullptr; r && !r->effectUnlock)
            r->effectUnlock = burst;
    for (const auto& e : Modules::listJetpackUse)
        if (auto* r = e ? e->GetComponent<JetpackController>() : nullptr; r && !r->effectUnlock)
            r->effectUnlock = burst;
    for (const auto& e : Modules::listBoatUse)
        if (auto* r = e ? e->GetComponent<BoatController>() : nullptr; r && !r->effectUnlock)
            r->effectUnlock = burst;
    if (!Modules::parUnlockB) Modules::parUnlockB = ThumbSparkle();
}

// ---- The carousel of hero groups ----

int GroupCount() {
    // Takes the highest group number, not the number of different groups: heroes in groups 1, 1
    // and 3 give three slots, the second one empty. The lower bound of 1 keeps an empty hero list
    // from causing a division by zero when Carousel works out its step.
    int groups = 0;
    for (const auto& e : Modules::listHeroUse)
        if (auto* r = e ? e->GetComponent<HeroController>() : nullptr)
            groups = std::max(groups, r->groupHero);
    return std::max(groups, 1);
}

// A ring with one slot per group; group k's slot faces the viewer while the ring rests in
// Idle k, and Left k turns it there from group k - 1 and then tells the page.
void Carousel(PageConstructHero* page, Transform* stage) {
    const int groups = GroupCount();
    GameObject* carousel = World::Get().CreateObject("Carousel", stage);
    // Pushes the ring's centre back by its radius. Slot 1 sits at z = -2.2 on the ring, so it ends
    // at the stage's origin, over the stand.
    carousel->transform()->localPosition = {0, 0, kRingRadius};
    GameObject* ring = World::Get().CreateObject("Ring", carousel->transform());
    const float step = 360.0f / static_cast<float>(groups);
    for (int k = 1; k <= groups; ++k) {
        GameObject* slot = World::Get().CreateObject("Group" + std::to_string(k), ring->transform());
        // Slot k is slot 1 turned by (k - 1) steps about the vertical axis, both in place and in
        // facing. With three groups the step is 120 degrees, so slot 2 stands at about (-1.9, 0,
        // 1.1) with a yaw of 300, and turning the ring by -120 brings it to the front, facing the
        // viewer.
        const float a = static_cast<float>(k - 1) * step * kDeg2Rad;
        slot->transform()->localPosition = {-std::sin(a) * kRingRadius, 0, -std::cos(a) * kRingRadius};
        slot->transform()->SetLocalEulerAngles({0, 180 + static_cast<float>(k - 1) * step, 0});
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Carousel";
    // Builds a clip that turns only the child called "Ring". The track finds it by that name, so
    // the object and the track must be renamed together. Equal angles make a clip that holds the
    // ring still.
    auto pose = [&](float from, float to) {
        auto clip = std::make_shared<PoseClip>();
        clip->tracks.push_back(
            {"Ring", {{0, {}, Quaternion::Euler(0, from, 0)}, {1, {}, Quaternion::Euler(0, to, 0)}}});
        return clip;
    };
    for (int k = 1; k <= groups; ++k) {
        const float at = -static_cast<float>(k - 1) * step;
        controller->AddState("Idle" + std::to_string(k), 1, true).pose = pose(at, at);
        // The turn starts at the previous group's resting angle, at + step, so there is no jump.
        // With three groups Left2 goes from 0 to -120. Left1 goes from 120 to 0, and 120 is the
        // same direction as group 3's -240, so the last group leads on to the first.
        AnimatorState& turn = controller->AddState("Left" + std::to_string(k), 0.7f);
        turn.pose = pose(at + step, at);
        // Fires when the turn ends. The call is made by name, so UpdateHeroGroup has to sit on the
        // animator's own object, where it is added below with its link to the page.
        turn.Event(1, "UpdateHeros");
        controller->AddTransition("Left" + std::to_string(k), "Idle" + std::to_string(k)).AtExitTime(1);
    }
    auto* animator = carousel->AddComponent<Animator>();
    animator->SetController(controller);
    carousel->AddComponent<UpdateHeroGroup>()->pageHero = page;
    page->containRotate = ring;
    page->aniRotate = animator;
}

// ---- The page's pieces ----

// A thumbnail template: a card with the sale badge (child 0) and the lock (child 1); the page
// adds the model as child 2.
GameObject* Thumbnail(const char* name, Transform* parent, const char* operation) {
    RectTransform* rt = MakeRect(name, parent, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kThumb, kThumb});
    // Minimum and preferred size match the card, so the strip's layout reserves a full card for
    // each item.
    auto* size = rt->gameObject()->AddComponent<LayoutElement>();
    size->minWidth = size->preferredWidth = kThumb;
    size->minHeight = size->preferredHeight = kThumb;
    MenuUi::Picture(rt, MenuArt::ButtonFace(Tone::Dark), true, true);
    // The model on the card, seen straight on from in front (card units, y up).
    auto* view = rt->gameObject()->AddComponent<UiModelView>();
    // Distances are in card units, hence the large clip planes. From 420 away, a 19 degree view
    // takes in about 141 units, a little more than the 130 of the card, so a model that fits the
    // card is not cut off.
    view->eye = {0, 6, -420};
    view->lookAt = {0, 0, 0};
    view->fieldOfView = 19;
    view->nearClipPlane = 20;
    view->farClipPlane = 1000;
    auto* click = rt->gameObject()->AddComponent<ChangeImageClick>();
    click->spriteFrontButton = MenuArt::ButtonFace(Tone::Orange);
    click->colorFontButton = Color::white();
    click->spriteOriginButton = MenuArt::ButtonFace(Tone::Dark);
    click->colorOriginButton = Color{0.85f, 0.88f, 1, 1};
    // The click goes to the card itself, where ChangeImageClick sits, and carries the name of the
    // page's handler, such as ButtonHeroClick, as its argument.
    rt->gameObject()->AddComponent<Button>()->onClick.AddCall(rt->gameObject(), "ButtonClick",
                                                              Arg(operation));
    // Sale must be created before Lock, because the page relies on their positions as children 0
    // and 1. Another child added here would also move the model away from index 2.
    RectTransform* sale = MakeRect("Sale", rt->transform(), {1, 1}, {1, 1}, {-22, -22}, {40, 40});
    MenuUi::Picture(sale, nullptr, false)->preserveAspect = true;
    RectTransform* lock = MakeRect("Lock", rt->transform(), {1, 0}, {1, 0}, {-22, 22}, {38, 38});
    MenuUi::Picture(lock, MenuArt::IconOf(Icon::Lock), false)->preserveAspect = true;
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// A horizontal strip of thumbnails that the player can drag; returns the content.
GameObject* Strip(const char* name, Transform* parent, GameObject** panelOut) {
    // The width is 3 x 130 + 2 x 10 + 8 = 418, which shows exactly three cards, the two gaps
    // between them and 4 units of padding at each end.
    RectTransform* view =
        MakeRect(name, parent, {0.5f, 1}, {0.5f, 1}, {0, kListY}, {3 * kThumb + 2 * kThumbGap + 8, kListH});
    MenuUi::Picture(view, MenuArt::CounterPill(), true, true);
    view->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content =
        MakeRect("Content", view->transform(), {0, 0.5f}, {0, 0.5f}, {4, 0}, {0, kThumb});
    // Anchored and pivoted at its left edge, the content keeps its start in place and grows to the
    // right as cards are added.
    content->pivot = {0, 0.5f};
    auto* row = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = kThumbGap;
    row->padding = {4, 4, 0, 0};
    row->childAlignment = TextAlign::MiddleLeft;
    // The group only places the cards and does not resize them, so they keep their own 130 x 130.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    // Widens the content to fit its cards, which gives the ScrollRect its range. Five cards need 5
    // x 130 + 4 x 10 + 8 = 698 units against the 418 visible, while up to three fit without
    // scrolling.
    content->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = Ref<RectTransform>(content);
    scroll->viewport = Ref<RectTransform>(view);
    scroll->vertical = false;
    // The page places the strip on the focused item; only the player's drag flings it.
    scroll->inertia = false;
    *panelOut = view->gameObject();
    return content->gameObject();
}

// Pointers to the pieces that Build passes on to the page. They own nothing, since the objects
// belong to the scene, and coin stays null for a tab built without the coin icon.
struct PanelParts {
    GameObject* panel;
    Label* title;
    Label* note;
    Label* value;
    GameObject* coin;
    GameObject* trial;
    Label* trialText;
    Image* sale;
};

// One tab's detail panel: its title over the display, the note card, the buy button with its
// price or state, and the trial button.
PanelParts DetailPanel(const char* name, Transform* p, GameObject* page, const char* buy, const char* trial,
                       bool coinIcon, GameObject* stage, uint32_t mask, Vector3 eye, Vector3 lookAt) {
    PanelParts out{};
    RectTransform* panel = UiBuild::Fill(name, p);
    out.panel = panel->gameObject();
    Transform* t = panel->transform();
    // The display: the page's 3D stage seen from in front, lit warm from above left.
    RectTransform* display = MakeRect("Display", t, {0.5f, 1}, {0.5f, 1},
                                      {-90, -(kStageTop + kStageH / 2 + 6)}, {276, kStageH - 20});
    auto* view = display->gameObject()->AddComponent<UiModelView>();
    // The caller passes the page's root object here, so the view covers everything under it and
    // the layer mask decides what is drawn.
    view->target = stage;
    view->reference = stage;
    view->eye = eye;
    view->lookAt = lookAt;
    view->fieldOfView = 29;
    view->cullingMask = mask;
    out.title = Fitted(MenuUi::TextAt("TextTitle", t, {0.5f, 1}, {-52, -(kStageTop + 22)}, {250, 34}, 26,
                                      MenuArt::Gold(), TextAlign::MiddleCenter));
    // The card hangs from the right edge. On a 480-wide canvas it runs from 48 to 232 right of
    // centre, and the display ends at 48, so the two meet without overlapping.
    RectTransform* card =
        MakeRect("NoteCard", t, {1, 1}, {1, 1}, {-100, -(kStageTop + kStageH / 2)}, {184, kStageH - 24});
    MenuUi::Picture(card, MenuArt::CounterPill(), false, true);
    // The text rectangle stretches with the card, and the two offsets below leave a margin of 10
    // on each side.
    RectTransform* noteRect = MakeRect("TextNote", card->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    noteRect->SetOffsetMin({10, 10});
    noteRect->SetOffsetMax({-10, -10});
    out.note = Fitted(MenuUi::Text(noteRect, 16, Color::white(), TextAlign::MiddleLeft));
    RectTransform* sale = MakeRect("IconSale", t, {0.5f, 1}, {0.5f, 1}, {-210, -(kStageTop + 34)}, {56, 56});
    out.sale = MenuUi::Picture(sale, nullptr, false);
    out.sale->preserveAspect = true;
    // Fully transparent because there is no picture yet; without this an image with no sprite
    // would show as a plain square.
    out.sale->color = Color{1, 1, 1, 0};

    auto button = MenuUi::MakeTextButton("ButtonBuy", t, {0.5f, 1}, {-62, kBuyY}, {236, 66}, Tone::Green,
                                         page, buy, 24);
    out.value = button.caption;
    // Replaces the caption's layout with a fixed 180 x 50 box in the middle of the 236-wide
    // button, leaving 28 units free at either side.
    if (auto* rt = out.value->gameObject()->GetComponent<RectTransform>()) {
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->sizeDelta = {180, 50};
        rt->anchoredPosition = {0, 0};
    }
    if (coinIcon) {
        RectTransform* coin =
            MakeRect("IconCoin", button.object->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-82, 0}, {36, 36});
        MenuUi::Picture(coin, MenuArt::IconOf(Icon::Coin), false)->preserveAspect = true;
        out.coin = coin->gameObject();
    }
    // Covers 64 to 200 right of centre, while the buy button ends at 56, so the two stand 8 units
    // apart.
    auto trialButton = MenuUi::MakeIconButton("ButtonTrial", t, {0.5f, 1}, {132, kBuyY}, {136, 66},
                                              Tone::Purple, Icon::Target, page, trial, {}, 20, true);
    out.trial = trialButton.object;
    out.trialText = trialButton.caption;
    return out;
}

}  // namespace

// Does nothing when the root has no page object. The display models and effects are prepared
// before the page component is added, and the panels come before the carousel buttons, which are
// placed inside the hero panel.
void GearPage::Build(GameObject* root) {
    GameObject* pageObject = MenuPages::PageObject(root);
    if (!pageObject) return;
    Transform* p = pageObject->transform();
    DisplayModels();
    Effects();
    auto* page = pageObject->AddComponent<PageConstructHero>();

    // ---- The backdrop: a deep night blue, the display's warm light in the middle ----
    RectTransform* back = UiBuild::Fill("Background", p);
    MenuUi::Picture(back, nullptr, true)->color = Color::FromRGBA8(22, 34, 82);
    RectTransform* stage =
        MakeRect("Stage", p, {0.5f, 1}, {0.5f, 1}, {0, -(kStageTop + kStageH / 2)}, {464, kStageH});
    MenuUi::Picture(stage, MenuArt::BoxPanel(), false, true)->color = Color::FromRGBA8(40, 60, 130);
    // The light is centred 92 units left of the canvas middle (-232 + 140), almost exactly behind
    // the 3D display, which is centred at -90.
    RectTransform* glow =
        MakeRect("Light", stage->transform(), {0, 0.5f}, {0, 0.5f}, {140, 0}, {250, kStageH - 10});
    MenuUi::Picture(glow, MenuArt::Spotlight(), false);
    {
        auto controller = std::make_shared<AnimatorController>();
        controller->name = "GearLight";
        controller->AddState("Idle", 1, true);
        AnimatorState& flash = controller->AddState("Unlock", 0.8f);
        // The pulse starts and ends at scale 1, so going to and from Idle shows no jump.
        flash.scaleCurve = AnimationCurve{{0, 1}, {0.3f, 1.18f}, {1, 1}};
        controller->AddTransition("Unlock", "Idle").AtExitTime(1);
        for (const char* trigger :
             {"TriUnlockIdle", "TriUnlockHero", "TriUnlockSkis", "TriUnlockJetpack", "TriUnlockBoat"}) {
            controller->AddParameter(trigger, AnimatorParameterType::Trigger);
            // The four item triggers play the same flash from whatever state is current.
            // TriUnlockIdle is declared but starts no transition. The comparison goes through
            // std::string because comparing two char pointers would compare addresses, not
            // letters.
            if (std::string(trigger) != "TriUnlockIdle")
                controller->AddAnyStateTransition("Unlock").When(trigger);
        }
        glow->gameObject()->AddComponent<Animator>()->SetController(controller);
        page->backgroundContent = glow->gameObject();
    }

    // ---- Header: home, coins, keys, the best score ----
    MenuUi::MakeIconButton("ButtonHome", p, {0, 1}, {44, -44}, {64, 64}, Tone::Blue, Icon::Back, pageObject,
                           "ButtonGoHomeClick", {}, 0);
    page->textCoin = MenuUi::CounterPill("Coins", p, 170, Icon::Coin, MenuArt::Gold());
    page->textKey = MenuUi::CounterPill("Keys", p, 332, Icon::Key, Color::white());
    RectTransform* best = MakeRect("HighScore", p, {0.5f, 1}, {0.5f, 1}, {0, -96}, {300, 36});
    RectTransform* crown = MakeRect("Icon", best->transform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {36, 36});
    crown->pivot = {0, 0.5f};
    MenuUi::Picture(crown, MenuArt::IconOf(Icon::Crown), false)->preserveAspect = true;
    RectTransform* bestText = UiBuild::Fill("TextHighScore", best->transform());
    // Leaves room for the 36-wide crown and a gap of 8 before the number.
    bestText->SetOffsetMin({44, 0});
    Label* bestLabel = MenuUi::Text(bestText, 26, Color::white(), TextAlign::MiddleLeft);
    bestLabel->font = MessageTexts::FontA();
    bestLabel->gameObject()->AddComponent<EffectUpScore>();
    page->textHighScore = bestLabel;

    // ---- Tabs ----
    page->buttonActive = MenuArt::ButtonFace(Tone::Orange);
    page->buttonIdle = MenuArt::ButtonFace(Tone::Blue);
    // Tabs are 112 wide and their centres 118 apart, so gaps of 6 remain and the row spans -233 to
    // 233 of the 480-wide canvas. A fifth tab would need narrower ones.
    auto tab = [&](const char* name, float x, Tone tone, const char* operation) {
        return MenuUi::MakeTextButton(name, p, {0.5f, 1}, {x, -140}, {112, 46}, tone, pageObject, operation,
                                      19, Arg(true));
    };
    // Orange is the active face and the hero tab starts with it, matching the one panel left
    // switched on further down.
    auto heroTab = tab("TabHero", -177, Tone::Orange, "ButtonBuyHeroClick");
    auto boardTab = tab("TabBoards", -59, Tone::Blue, "ButtonBuySkisClick");
    auto jetpackTab = tab("TabJetpack", 59, Tone::Blue, "ButtonBuyJetpackClick");
    auto boatTab = tab("TabBoats", 177, Tone::Green, "ButtonBuyBoatClick");
    // The page gets the faces of these three tabs so that it can swap them between active and
    // idle. For the boat tab only the caption is handed over.
    page->buttonHero = heroTab.face;
    page->buttonHover = boardTab.face;
    page->buttonJetPack = jetpackTab.face;
    page->buttonHeroText = heroTab.caption;
    page->buttonHoverText = boardTab.caption;
    page->buttonJetpackText = jetpackTab.caption;
    page->textBoatB = boatTab.caption;

    // ---- The display's 3D stage (world objects under the page root) ----
    GameObject* stage3d = World::Get().CreateObject("Stage3D", root->transform());
    Carousel(page, stage3d->transform());
    // The display's turntable: a low round stand with a bright rim, under whatever is shown.
    for (int part = 0; part < 2; ++part) {
        GameObject* stand = World::Get().CreateObject(part ? "StandRim" : "Stand", stage3d->transform());
        // The stand's layer is in the mask of all four displays, so it shows under boards,
        // jetpacks and boats as well as under heroes.
        stand->layer = GameLayers::kNight;
        stand->transform()->localPosition = {0, part ? -0.09f : -0.06f, 0};
        // The rim is wider than the stand (2.5 against 2.3) and set slightly lower, so it shows as
        // a border around it.
        stand->transform()->localScale = part ? Vector3{2.5f, 0.05f, 2.5f} : Vector3{2.3f, 0.08f, 2.3f};
        auto* mr = stand->AddComponent<MeshRenderer>();
        mr->primitive = PrimitiveType::Cylinder;
        auto paint = std::make_shared<Material>();
        paint->name = part ? "StandRim" : "Stand";
        paint->color = part ? Color{1, 0.78f, 0.25f, 1} : Color{0.25f, 0.3f, 0.55f, 1};
        if (part) paint->emission = Color{0.35f, 0.25f, 0.05f, 1};
        mr->SetMaterial(paint);
    }
    page->pointShowHero = {0, 0, 0};
    page->scaleShowHero = Vector3::one();
    page->pointShowSkis = {0, 0.35f, 0};
    page->scaleShowSkis = Vector3::one();
    page->pointShowHoverbike = {0, 0.45f, 0};
    page->scaleShowHoverbike = Vector3::one();
    page->pointShowJetpack = {0, 0.3f, 0};
    page->scaleShowJetpack = Vector3::one();
    page->pointShowBoat = {0, 0.2f, 0};
    page->scaleShowBoat = Vector3::one();
    page->pointShowEffectHero = page->pointShowEffectSkis = page->pointShowEffectJetpack =
        page->pointShowEffectBoat = {0, 0, 0};
    page->scaleShowEffectHero = page->scaleShowEffectSkis = page->scaleShowEffectJetpack =
        page->scaleShowEffectBoat = Vector3::one();
    // One hop: up to 0.9 at 0.35, back down at 0.7, then flat until 3.
    page->curveJump = AnimationCurve{{0, 0}, {0.35f, 0.9f}, {0.7f, 0}, {3, 0}};
    page->timeRunJump = static_cast<float>(page->curveJump.length());
    // Thumbnail models stand in their card's own units: 1 world unit is 28 canvas units.
    page->pointShowThumHero = {0, -54, 0};
    // The card's lower edge is at -65, so a hero standing at -54 keeps 11 units below its feet. At
    // scale 44 a model 2 units tall reaches up to 34, inside the card's upper edge at 65.
    page->scaleShowThumHero = Vector3::one() * 44;
    page->pointShowThumSkis = page->pointShowThumJetpack = page->pointShowThumBoat = {0, 0, 0};
    page->scaleShowThumSkis = page->scaleShowThumBoat = Vector3::one() * 34;
    page->scaleShowThumJetpack = Vector3::one() * 44;
    page->pointShowThumEffect = {0, 0, 0};
    page->scaleShowThumEffect = Vector3::one();

    // ---- Each tab's detail panel and thumbnail strip ----
    struct TabPieces {
        // What differs between the four tabs. The buy, trial and focus entries are names of page
        // methods that are called by text, so they must follow any renaming there.
        Kind kind;
        const char* panel;
        const char* list;
        const char* buy;
        const char* trial;
        const char* focus;
        bool coin;
    };
    const TabPieces tabs[] = {
        {Kind::hero, "PanelBuyHero", "PanelBuyHeroList", "ButtonCoinHeroClick", "ButtonTrialHeroClick",
         "ButtonHeroClick", true},
        {Kind::skis, "PanelBuySkis", "PanelBuySkisList", "ButtonCoinSkisClick", "ButtonTrialSkisClick",
         "ButtonSkisClick", true},
        {Kind::jetpack, "PanelBuyJetpack", "PanelBuyJetpackList", "ButtonCoinJetpackClick",
         "ButtonTrialJetpackClick", "ButtonJetpackClick", true},
        {Kind::boat, "PanelBuyBoat", "PanelBuyBoatList", "ButtonCoinBoatClick", "ButtonTrialBoatClick",
         "ButtonBoatClick", false},
    };
    GameObject* templates = UiBuild::Fill("Templates", p)->gameObject();
    for (const TabPieces& t : tabs) {
        // The hero tab sees the carousel and the effects; the others the dressed hero.
        const uint32_t mask = t.kind == Kind::hero ? LayerMask::kEverything
                                                   : (1u << GameLayers::kHero) | (1u << GameLayers::kNight);
        // Heroes face the viewer; boards and boats are seen a little from above, so their
        // decks show; a jetpack from behind, over the shoulder, where it is worn.
        const Vector3 eye = t.kind == Kind::hero      ? Vector3{0, 1.45f, -6.4f}
                            : t.kind == Kind::jetpack ? Vector3{3.4f, 2.3f, 5.2f}
                                                      : Vector3{0, 2.9f, -5.9f};
        const Vector3 lookAt = t.kind == Kind::hero ? Vector3{0, 1.0f, 0} : Vector3{0, 0.95f, 0};
        // Passes the page root, not Stage3D, as the object to view. Stage3D is created under it
        // without an offset of its own.
        PanelParts parts =
            DetailPanel(t.panel, p, pageObject, t.buy, t.trial, t.coin, root, mask, eye, lookAt);
        GameObject* listPanel = nullptr;
        GameObject* content = Strip(t.list, p, &listPanel);
        // The joined name is a temporary string that lives until the Thumbnail call returns, so
        // its c_str pointer must not be kept beyond that.
        GameObject* item =
            Thumbnail((std::string(t.panel) + "Item").c_str(), templates->transform(), t.focus);
        // TwinOf gives pointers to the page's own fields for this kind, so writing through them
        // lets one loop fill the matching fields of all four tabs.
        PageConstructHero::Twin twin = page->TwinOf(t.kind);
        *twin.panelBuy = parts.panel;
        *twin.panelBuyList = listPanel;
        *twin.textValue = parts.value;
        *twin.textNote = parts.note;
        *twin.content = content;
        *twin.itemTemp = item;
        *twin.iconSale = parts.sale;
        *twin.butTrial = parts.trial;
        // A kind may have no field for a coin icon, so this pointer is tested before it is written
        // through.
        if (twin.buyIcon) *twin.buyIcon = parts.coin;
        // Titles and trial captions are not set through the twin, so they are assigned by kind. A
        // new kind needs a case here as well as a row in the table.
        switch (t.kind) {
            case Kind::hero:
                page->textCharactersA = parts.title;
                page->textTrialHero = parts.trialText;
                break;
            case Kind::skis:
                page->textHoverboardA = parts.title;
                page->textTrialSkis = parts.trialText;
                break;
            case Kind::jetpack:
                page->textJetpackA = parts.title;
                page->textTrialJetpack = parts.trialText;
                break;
            case Kind::boat:
                page->textBoatA = parts.title;
                page->textTrialBoat = parts.trialText;
                break;
        }
        // Leaves only the hero panel and its strip visible, as the page opens on that tab.
        if (t.kind != Kind::hero) {
            parts.panel->SetActive(false);
            listPanel->SetActive(false);
        }
    }
    templates->SetActive(false);

    // The hero tab's carousel controls: turn to the next group, and the next group's first hero.
    Transform* heroPanel = page->panelBuyHero->transform();
    // This must come after the loop, which fills panelBuyHero. As children of that panel, both
    // carousel buttons disappear with the hero tab. The centre is at -(168 + 300 - 30) = -438, so
    // the button's lower edge at -460 stays inside the display area, which ends at -468.
    MenuUi::MakeIconButton("ButtonRotate", heroPanel, {0.5f, 1}, {-52, -(kStageTop + kStageH - 30)}, {64, 44},
                           Tone::Blue, Icon::Curve, pageObject, "ButRotateHero", {}, 0);
    // Centred at -418 and 84 high, it has the same lower edge as the rotate button, -460.
    RectTransform* next = MakeRect("ButtonNextHero", heroPanel, {0.5f, 1}, {0.5f, 1},
                                   {-196, -(kStageTop + kStageH - 50)}, {60, 84});
    MenuUi::Picture(next, MenuArt::ButtonFace(Tone::Dark), true, true);
    next->gameObject()->AddComponent<Button>()->onClick.AddCall(pageObject, "ButNextHeroClick");
    RectTransform* nextModel =
        MakeRect("ContainNextHero", next->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 84});
    auto* nextView = nextModel->gameObject()->AddComponent<UiModelView>();
    nextView->eye = {0, 1.2f, 9};  // the copy stands as made, facing this way
    nextView->lookAt = {0, 1.1f, 0};
    // From 9 units away this narrow angle takes in about 2.7 units of height, centred near 1.1,
    // enough for a standing figure with a small margin.
    nextView->fieldOfView = 17;
    page->containNextHero = nextModel->gameObject();

    // ---- Bottom: the boards and a run ----
    MenuUi::MakeIconButton("ButtonRank", p, {0, 0}, {62, 52}, {84, 76}, Tone::Blue, Icon::Trophy, pageObject,
                           "ButtonRankClick", {}, 0);
    auto play = MenuUi::MakeTextButton("ButtonPlay", p, {0.5f, 0}, {44, 52}, {280, 76}, Tone::Orange,
                                       pageObject, "ButtonPlayClick", 34);
    page->textPlay = play.caption;

    // The dump says what the next run rides: the main page's hero and the gear it carries.
    static bool registered = false;
    // The page can be built more than once in a program run, while the dump needs its callback a
    // single time. The lambda captures nothing and reads Modules when a dump is taken, so it does
    // not depend on the page that registered it.
    if (!registered) {
        registered = true;
        StateDump::Register("gearInRun", [](nlohmann::json& j) {
            GameObject* hero = Modules::mainCharacter.get();
            auto* controller = hero ? hero->GetComponent<HeroController>() : nullptr;
            // With no hero in the run the entry is left out entirely, rather than written with
            // empty values.
            if (!controller) return;
            auto code = [](const Ref<GameObject>& gear) -> std::string {
                // Missing gear and gear without a GearRecord both give an empty string, so the
                // three gear keys are present whenever inRun is.
                const GearRecord* r = gear ? gear->GetComponent<GearRecord>() : nullptr;
                return r ? r->GearCode() : "";
            };
            // Indexing creates the gear object if needed and sets only inRun in it, so values
            // other callbacks put under gear are kept.
            j["gear"]["inRun"] = {{"hero", controller->idHero},
                                  {"skis", code(controller->mySkis)},
                                  {"jetpack", code(controller->myJetpack)},
                                  {"boat", code(controller->myBoat)}};
        });
    }
}
