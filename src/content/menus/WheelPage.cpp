// The prize wheel's objects (see WheelPage.h).
#include "content/menus/WheelPage.h"

#include <cmath>
#include <string>

#include "content/menus/MenuUi.h"
#include "content/menus/RewardArt.h"
#include "content/menus/RewardPageUi.h"
#include "engine/ui/EventTrigger.h"
#include "menus/display/LanguageLabel.h"
#include "menus/pages/ArrowSpinCollider.h"
#include "menus/pages/BlinkLightWheel.h"
#include "menus/pages/MenuPages.h"
#include "menus/pages/PageSpinWheel.h"
#include "texts/AllLanguages.h"

using namespace engine;
using Icon = MenuArt::Icon;
using UiBuild::MakeRect;

namespace {

// The glow, rim, face, hub, pointer and result banner are all placed from kWheelY, 70 above the
// page's middle, so the wheel moves as a whole when it changes.
constexpr float kWheelSize = 400, kWheelY = 70;
constexpr int kLamps = 16;

// The slots clockwise from the top, by prize code; what each shows.
struct Slot {
    // Codes 0 to 11 occur once each, but not in order around the wheel; a slot's position must not
    // be taken for its code.
    int code;
    Icon icon;
    const char* text;
};
const Slot kSlots[] = {
    {8, Icon::Coin, "1000"},  {1, Icon::Key, "x5"},     {10, Icon::Board, "x5"},
    {3, Icon::Booster, "x1"}, {4, Icon::Coin, "2500"},  {9, Icon::Box, "x1"},
    {5, Icon::Board, "x10"},  {7, Icon::Sparkle, "x1"}, {11, Icon::CoinStack, "5000"},
    {0, Icon::Booster, "x5"}, {2, Icon::Board, "x15"},  {6, Icon::Box, "x3"},
};
// Follows the table, and both the drawn sectors and the slot angles use it: 12 slots of 30
// degrees.
constexpr int kSlotCount = static_cast<int>(sizeof kSlots / sizeof kSlots[0]);

// Easing curves from elapsed to turned share: each starts fast and settles on the slot.
std::vector<AnimationCurve> Curves() {
    // Every curve runs from 0 to 1 and ends flat, so the wheel stops at the full angle whichever
    // is used. The last one passes the goal, reaching 1.012 at 0.85 of the time: a turn of 1800
    // degrees goes to about 1821.6 and swings back.
    return {
        AnimationCurve({{0, 0, 0, 2.2f}, {1, 1, 0, 0}}),
        AnimationCurve({{0, 0, 0, 3}, {0.6f, 0.93f, 0.35f, 0.35f}, {1, 1, 0, 0}}),
        AnimationCurve({{0, 0, 0, 1.6f}, {0.5f, 0.72f, 0.9f, 0.9f}, {1, 1, 0, 0}}),
        AnimationCurve({{0, 0, 0, 2.6f}, {0.85f, 1.012f, 0, 0}, {1, 1, 0, 0}}),
    };
}

void Lamps(Transform* border, BlinkLightWheel* lights) {
    RectTransform* ring = MakeRect("ContainLight", border, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // 206 units, just outside the face's edge at 200 and within the rim's 220.
    const float radius = kWheelSize / 2 + 6;
    for (int i = 0; i < kLamps; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / kLamps;
        // Sine for x and cosine for y start at the top and go clockwise: lamp 0 is at (0, 206),
        // lamp 4 at (206, 0).
        const Vector2 at{radius * std::sin(a), radius * std::cos(a)};
        RectTransform* lamp = MakeRect("Lamp", ring->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, at, {28, 28});
        RewardPageUi::Picture("Off", lamp->transform(), {0.5f, 0.5f}, {0, 0}, {28, 28},
                              RewardArt::Lamp(false));
        GameObject* on = RewardPageUi::Picture("On", lamp->transform(), {0.5f, 0.5f}, {0, 0}, {34, 34},
                                               RewardArt::Lamp(true))
                             ->gameObject();
        // Both states exist from the start, and the lit picture is larger than the unlit one
        // beneath it. A lamp is thus switched by showing or hiding this object.
        on->SetActive(false);
    }
    // The blinker gets only the ring, so it can reach the lamps only through the ring's children;
    // keep their structure alike.
    lights->containLight = ring->gameObject();
}

}  // namespace

void WheelPage::Build(GameObject* root) {
    GameObject* page = MenuPages::PageObject(root);
    // Nothing is built when the root has no page object.
    if (!page) return;
    Transform* p = page->transform();
    auto* wheel = page->AddComponent<PageSpinWheel>();
    wheel->animationCurves = Curves();

    RewardPageUi::Backdrop(p, Color::FromRGBA8(24, 40, 104), nullptr, nullptr);
    RectTransform* glow = MakeRect("Glow", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kWheelY}, {560, 560});
    MenuUi::Picture(glow, RewardArt::Glow(), false)->color = Color{1, 1, 1, 0.35f};

    MenuUi::MakeIconButton("ButtonHome", p, {0, 1}, {40, -40}, {60, 60}, MenuArt::Tone::Blue, Icon::Back,
                           page, "ButtonHomeClick", {}, 0);
    wheel->textCoin = RewardPageUi::Counter("Coins", p, 150, Icon::Coin, MenuArt::Gold());
    wheel->textKey = RewardPageUi::Counter("Keys", p, 296, Icon::Key, Color::white());
    wheel->textWheel = RewardPageUi::Counter("Spins", p, 420, Icon::Wheel, Color::white());
    // The label's parent is the counter's pill; it is resized here to 104 by 44 to fit beside the
    // other two.
    if (auto* rt = wheel->textWheel->transform()->parent()->gameObject()->GetComponent<RectTransform>())
        rt->sizeDelta = {104, 44};

    // ---- The wheel: the rim with its lamps, the turning face with its slots, the hub ----
    RectTransform* border = MakeRect("BorderWheel", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kWheelY},
                                     {kWheelSize + 40, kWheelSize + 40});
    MenuUi::Picture(border, RewardArt::WheelHub(), false)->color = Color::FromRGBA8(120, 60, 20);
    auto* lights = border->gameObject()->AddComponent<BlinkLightWheel>();
    Lamps(border->transform(), lights);
    wheel->borderWheel = border->gameObject();

    // The face is a sibling of the rim, not its child, so turning it leaves the rim and its lamps
    // still.
    RectTransform* face =
        MakeRect("ContentWheel", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kWheelY}, {kWheelSize, kWheelSize});
    MenuUi::Picture(face, RewardArt::WheelFace(kSlotCount), false);
    wheel->contentWheel = face->gameObject();
    for (int k = 0; k < kSlotCount; ++k) {
        const Slot& s = kSlots[k];
        // prize[k] must describe the slot at k * 30 degrees clockwise from the top. Code 10, for
        // instance, is at index 2 and so at 60 degrees. Filling the list in this loop keeps the
        // two in step.
        wheel->prize.push_back(s.code);
        // A zero-sized object at the face's centre: rotating it swings its collider, text and icon
        // around the hub, so their positions are plain distances outward.
        RectTransform* slot = MakeRect(("Slot" + std::to_string(k)).c_str(), face->transform(), {0.5f, 0.5f},
                                       {0.5f, 0.5f}, {0, 0}, {0, 0});
        // A positive z angle turns counter-clockwise, so the minus sign lays the slots out
        // clockwise.
        slot->transform()->SetLocalEulerAngles({0, 0, -360.0f / kSlotCount * k});
        // Reaches from 105 to 195 units out, within the face's radius of 200.
        MakeRect("Collider", slot->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {60, 90});
        const bool coins = s.icon == Icon::Coin || s.icon == Icon::CoinStack;
        Label* text = RewardPageUi::Text("Text", slot->transform(), {0.5f, 0.5f}, {0, 164}, {84, 34}, 24,
                                         coins ? MenuArt::Gold() : Color::white());
        text->text = s.text;
        Image* icon = RewardPageUi::Picture("Icon", slot->transform(), {0.5f, 0.5f}, {0, 118}, {54, 54},
                                            MenuArt::IconOf(s.icon));
        // Collects the three board slots' pictures for the page, separate from the slots' prize
        // codes.
        if (s.icon == Icon::Board) wheel->listSkisIcon.emplace_back(icon);
    }
    RewardPageUi::Picture("Hub", p, {0.5f, 0.5f}, {0, kWheelY}, {100, 100}, RewardArt::WheelHub());
    wheel->imgResult = RewardPageUi::Picture("ImgResult", p, {0.5f, 0.5f}, {0, kWheelY}, {56, 56},
                                             MenuArt::IconOf(Icon::Star))
                           ->gameObject();

    // ---- The pointer and the banner it fills ----
    RectTransform* result =
        MakeRect("ContainResult", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kWheelY - 258}, {240, 64});
    // The banner's centre is 258 below the wheel's, so its top edge clears the rim, which ends at
    // 220, by 6 units.
    MenuUi::Picture(result, MenuArt::ButtonFace(MenuArt::Tone::Purple), false, true);
    RewardPageUi::PopAnimator(result->gameObject());
    Image* resultIcon = RewardPageUi::Picture("Icon", result->transform(), {0, 0.5f}, {44, 0}, {56, 56},
                                              MenuArt::IconOf(Icon::Star));
    Label* resultText =
        RewardPageUi::Text("Text", result->transform(), {0.5f, 0.5f}, {30, 2}, {150, 56}, 32, Color::white());
    wheel->containResult = result->gameObject();
    // Hidden from the start; the page keeps a reference to it in containResult.
    result->gameObject()->SetActive(false);

    Image* pointer = RewardPageUi::Picture("ArrowSpin", p, {0.5f, 0.5f}, {0, kWheelY + kWheelSize / 2 + 6},
                                           {48, 64}, RewardArt::Pointer());
    // The pointer belongs to the page and stays put while the slots turn beneath it. It gets the
    // banner's label and icon to fill, and the page object to work with.
    auto* arrow = pointer->gameObject()->AddComponent<ArrowSpinCollider>();
    arrow->textResult = resultText;
    arrow->imgResult = resultIcon;
    arrow->mainPage = page;
    arrow->audioPlay = RewardPageUi::Clip("audioWheelTick");
    wheel->audioEffect = RewardPageUi::Clip("audioEffect");

    // ---- The hint and the spin button, held to spin longer ----
    wheel->textStatus =
        RewardPageUi::Text("TextStatus", p, {0.5f, 0}, {0, 140}, {440, 60}, 24, Color::white());
    // No click operation is given: the button acts on press and release, wired below.
    auto spin = MenuUi::MakeTextButton("ButtonSpin", p, {0.5f, 0}, {0, 60}, {260, 80}, MenuArt::Tone::Orange,
                                       nullptr, "", 40);
    spin.caption->gameObject()->AddComponent<LanguageLabel>()->text = &AllLanguages::menuSpin;
    auto* hold = spin.object->AddComponent<EventTrigger>();
    // Both calls go to the page object, not to the button. The page needs the pair to know when a
    // hold starts and when it ends.
    hold->Add(EventTriggerType::PointerDown).AddCall(page, "ButtonDown");
    hold->Add(EventTriggerType::PointerUp).AddCall(page, "ButtonUp");
}
