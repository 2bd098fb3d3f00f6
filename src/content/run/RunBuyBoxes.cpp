// The in-run buy boxes and the item button's parts (see RunBuyBoxes.h).
#include "content/run/RunBuyBoxes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/art/MenuArt.h"
#include "content/menus/MenuUi.h"
#include "content/art/PaintedSprite.h"
#include "content/run/PauseBoxes.h"
#include "content/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "state/ButtonStatus.h"
#include "menus/display/LabelBestFit.h"
#include "menus/display/LanguageLabel.h"
#include "run/items/MoveSlotToRow.h"
#include "run/page/ButtonItemBuy.h"
#include "run/page/MessageBuyHoverMore.h"
#include "run/page/MessageBuyScoreMore.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"

using namespace engine;
using UiBuild::MakeRect;

namespace {

using painted::Rgba;

using painted::Edge;

// A padlock: a grey shackle over a gold body with a dark keyhole.
SpritePtr PadlockPicture() {
    static SpritePtr s = painted::Paint("RunPadlock", 64, 64, [](float x, float y) {
        const float cx = 32;
        Rgba c{0, 0, 0, 0};
        auto over = [&c](Rgba p, float k) {
            const float a = std::clamp(p.a * k, 0.0f, 1.0f);
            const float out = a + c.a * (1 - a);
            if (out <= 0) return;
            c = {(p.r * a + c.r * c.a * (1 - a)) / out, (p.g * a + c.g * c.a * (1 - a)) / out,
                 (p.b * a + c.b * c.a * (1 - a)) / out, out};
        };
        // The shackle: the upper half of a ring.
        const float d = std::hypot(x - cx, y - 28);
        if (y < 32) over({0.78f, 0.8f, 0.86f, 1}, Edge(15 - d) * Edge(d - 8));
        if (y >= 28 && y < 34)
            over({0.78f, 0.8f, 0.86f, 1}, (Edge(x - 17) * Edge(24 - x)) + (Edge(x - 40) * Edge(47 - x)));
        // The body: a rounded block darkening downwards, with an outline.
        const float bx = std::clamp(x, 14.0f, 50.0f), by = std::clamp(y, 34.0f, 56.0f);
        const float body = Edge(5 - std::hypot(x - bx, y - by) + 0.0f) *
                           Edge(std::min({x - 9.0f, 55.0f - x, y - 29.0f, 61.0f - y}));
        const float t = (y - 29) / 32;
        over({0.55f, 0.36f, 0.05f, 1}, body);
        const float inner = Edge(std::min({x - 11.5f, 52.5f - x, y - 31.5f, 58.5f - y}));
        over({1.0f - 0.1f * t, 0.8f - 0.25f * t, 0.25f - 0.15f * t, 1}, body * inner);
        // The keyhole.
        over({0.25f, 0.15f, 0.05f, 1}, Edge(4 - std::hypot(x - cx, y - 42)));
        over({0.25f, 0.15f, 0.05f, 1}, Edge(2 - std::fabs(x - cx)) * Edge(y - 42) * Edge(52 - y));
        return c;
    });
    return s;
}

// The show, the shown state the score booster sells from, and the close whose end lets the
// others fall. Scaled time: a paused run holds the buttons as they are.
AnimatorControllerPtr ItemButtonMachine() {
    static AnimatorControllerPtr machine = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "PanelItemBuy";
        c->AddParameter("TriOpen", AnimatorParameterType::Trigger);
        c->AddParameter("TriClose", AnimatorParameterType::Trigger);
        AnimatorState& open = c->AddState("Open", Tweens::kOpenSeconds);
        open.scaleCurve = AnimationCurve::EaseInOut(0, Tweens::kClosedScale, 1, 1);
        c->AddState("PanelItemBuyShow", 1.0f, true);
        AnimatorState& close = c->AddState("Close", Tweens::kCloseSeconds);
        close.scaleCurve = AnimationCurve::EaseInOut(0, 1, 1, Tweens::kClosedScale);
        close.Event(1.0f, "AddForeDown");
        c->defaultState = "Open";
        c->AddTransition("Open", "PanelItemBuyShow").AtExitTime(1.0f);
        c->AddAnyStateTransition("Open").When("TriOpen").canTransitionToSelf = true;
        c->AddAnyStateTransition("Close").When("TriClose");
        return AnimatorControllerPtr(c);
    }();
    return machine;
}

// The caption of the run's coins, in language order: en ru fr de es pt ar ja ko zh vi.
const std::vector<std::string>& RunCoinsCaption() {
    static const std::vector<std::string> texts = {
        "This run",   "В забеге", "Cette course", "Dieser Lauf", "Esta carrera", "Esta corrida",
        "هذه الجولة", "このラン", "이번 달리기",  "本局",        "Lượt này"};
    return texts;
}

Label* Caption(Label* label, LanguageLabel::TextList text) {
    auto* language = label->gameObject()->AddComponent<LanguageLabel>();
    language->text = text;
    return label;
}

Label* Fitted(Label* label, int minSize) {
    label->gameObject()->AddComponent<LabelBestFit>()->minSize = minSize;
    return label;
}

struct BoxParts {
    Label* stock;
    Label* coins;
    Label* runCoins;
    Label* price;
    Label* cancel;
    GameObject* buy;
    Image* icon;
};

// Both boxes: the title strip, the item with its stock chip, the coins on hand with the run's
// coins under them, and the price and Cancel buttons.
BoxParts BuildBox(GameObject* root, LanguageLabel::TextList title, SpritePtr item) {
    MenuUi::BoxFrame frame = MenuUi::MakeBox(root->name().c_str(), nullptr, {400, 450}, "ButtonCancel", root);
    // Cancel is the one way out: no corner button.
    if (frame.close) frame.close->gameObject()->SetActive(false);
    Caption(frame.title, title);
    Transform* p = frame.panel->transform();
    BoxParts parts{};

    RectTransform* glow = MakeRect("Glow", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 92}, {170, 150});
    MenuUi::Picture(glow, MenuArt::IconOf(MenuArt::Icon::Sparkle), false)->color = Color{1, 0.9f, 0.5f, 0.6f};
    RectTransform* icon = MakeRect("IconItem", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 92}, {124, 124});
    parts.icon = MenuUi::Picture(icon, std::move(item), false);
    parts.icon->preserveAspect = true;

    // The stock owned: a dark pill on the item's lower right.
    RectTransform* chip = MakeRect("TotalOwned", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {92, 44}, {84, 40});
    MenuUi::Picture(chip, MenuArt::CounterPill(), false, true);
    parts.stock = MenuUi::TextAt("TextTotal", chip->transform(), {0.5f, 0.5f}, {0, 0}, {76, 36}, 24,
                                 Color::white(), TextAlign::MiddleCenter);
    Fitted(parts.stock, 12);

    // The coins on hand, big and gold; the run's share of them under it.
    RectTransform* row = MakeRect("CoinsOnHand", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -22}, {250, 50});
    MenuUi::Picture(row, MenuArt::RowCard(), false, true);
    MenuUi::Picture(MakeRect("IconCoin", row->transform(), {0, 0.5f}, {0, 0.5f}, {28, 0}, {38, 38}),
                    MenuArt::IconOf(MenuArt::Icon::CoinStack), false)
        ->preserveAspect = true;
    parts.coins = MenuUi::TextAt("TextCoins", row->transform(), {0.5f, 0.5f}, {20, 0}, {180, 44}, 30,
                                 Color::FromRGBA8(196, 112, 8), TextAlign::MiddleCenter);
    Fitted(parts.coins, 14);
    Label* runCaption = MenuUi::TextAt("TextRunCaption", p, {0.5f, 0.5f}, {-40, -66}, {160, 30}, 18,
                                       MenuArt::Ink(), TextAlign::MiddleRight);
    Fitted(Caption(runCaption, &RunCoinsCaption), 11);
    MenuUi::Picture(MakeRect("IconRunCoin", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {58, -66}, {24, 24}),
                    MenuArt::IconOf(MenuArt::Icon::Coin), false)
        ->preserveAspect = true;
    parts.runCoins = MenuUi::TextAt("TextRunCoins", p, {0.5f, 0.5f}, {112, -66}, {80, 30}, 20, MenuArt::Ink(),
                                    TextAlign::MiddleLeft);
    Fitted(parts.runCoins, 11);

    MenuUi::IconButton buy = MenuUi::MakeTextButton("ButtonBuy", p, {0.5f, 0}, {-92, 62}, {168, 76},
                                                    MenuArt::Tone::Green, root, "ButtonBuy", 30);
    // The coin before the price; the price (or the refusal) beside it.
    MenuUi::Picture(MakeRect("IconCoin", buy.object->transform(), {0, 0.5f}, {0, 0.5f}, {30, 3}, {34, 34}),
                    MenuArt::IconOf(MenuArt::Icon::Coin), false)
        ->preserveAspect = true;
    if (auto* rt = buy.caption->GetComponent<RectTransform>()) {
        rt->SetOffsetMin({50, 6});
        rt->SetOffsetMax({-10, 0});
    }
    parts.price = Fitted(buy.caption, 12);
    buy.object->AddComponent<ButtonStatus>()->myBackground = buy.face;
    parts.buy = buy.object;

    MenuUi::IconButton cancel = MenuUi::MakeTextButton("ButtonCancel", p, {0.5f, 0}, {92, 62}, {168, 76},
                                                       MenuArt::Tone::Red, root, "ButtonCancel", 28);
    parts.cancel = Fitted(cancel.caption, 12);
    return parts;
}

template <class Box>
Box* Fill(GameObject* root, const BoxParts& parts, PageMainGame* page) {
    auto* box = root->AddComponent<Box>();
    box->countTimeResume = PauseBoxes::CountdownBox(page);
    box->effectCount = PauseBoxes::CountNumber(page);
    box->buttonBuy = parts.buy;
    box->totalCoins = parts.coins;
    box->playCoins = parts.runCoins;
    box->textBuy = parts.price;
    box->textCancel = parts.cancel;
    parts.price->text = Box::kPriceText;
    return box;
}

}  // namespace

void RunBuyBoxes::BuildItemButton(GameObject* button) {
    // The lock: a dark veil over the button with a padlock, shown while no hoverbike may start.
    RectTransform* lock = UiBuild::Fill("IconLock", button->transform());
    auto* veil = lock->gameObject()->AddComponent<Image>();
    // The button's own face, darkened, so the veil has its shape.
    if (const auto* face = button->GetComponent<Image>()) {
        veil->sprite = face->sprite;
        veil->type = face->type;
    }
    veil->color = Color{0.08f, 0.08f, 0.14f, 0.6f};
    veil->raycastTarget = false;
    RectTransform* padlock =
        MakeRect("Padlock", lock->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {52, 52});
    auto* picture = padlock->gameObject()->AddComponent<Image>();
    picture->sprite = PadlockPicture();
    picture->preserveAspect = true;
    picture->raycastTarget = false;

    button->AddComponent<Animator>()->SetController(ItemButtonMachine());
    button->AddComponent<Button>()->onClick.AddCall(button, "ClickButton");
    button->AddComponent<ButtonItemBuy>();
    button->AddComponent<MoveSlotToRow>();
}

void RunBuyBoxes::Build(PageMainGame* page) {
    if (!Modules::iconHeadStart) Modules::iconHeadStart = MenuArt::IconOf(MenuArt::Icon::HeadStart);
    if (!Modules::iconScoreBooster) Modules::iconScoreBooster = MenuArt::IconOf(MenuArt::Icon::Booster);

    if (GameObject* root = page->mesBuyHoverMore.get()) {
        const BoxParts parts =
            BuildBox(root, &AllLanguages::shopHoverboard, MenuArt::IconOf(MenuArt::Icon::Board));
        auto* box = Fill<MessageBuyHoverMore>(root, parts, page);
        box->totalSkis = parts.stock;
        box->iconHover = parts.icon;
    }
    if (GameObject* root = page->mesBuyScoreMore.get()) {
        const BoxParts parts =
            BuildBox(root, &AllLanguages::shopScoreBooster, MenuArt::IconOf(MenuArt::Icon::Booster));
        Fill<MessageBuyScoreMore>(root, parts, page)->totalScore = parts.stock;
    }
    // The state dump names them by these fields.
    Modules::mesBuyHoverMore = page->mesBuyHoverMore;
    Modules::mesBuyScoreMore = page->mesBuyScoreMore;
}
