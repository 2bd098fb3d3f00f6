// The mystery-box page's objects (see MysteryBoxPage.h).
#include "content/menus/MysteryBoxPage.h"

#include "content/menus/MenuUi.h"
#include "content/menus/RewardArt.h"
#include "content/menus/RewardPageUi.h"
#include "menus/pages/ItemBonusInformation.h"
#include "menus/pages/MenuPages.h"
#include "menus/pages/PageOpenMysteryBox.h"

using namespace engine;
using Icon = MenuArt::Icon;
using UiBuild::MakeRect;

namespace {

// The prize templates by kind: icon, row of the prize names, smallest and largest amount.
struct Prize {
    const char* name;
    Icon icon;
    // Stored with the entry rather than taken from its position, so reordering the table keeps
    // each prize's row. The main page's video offers pass the same numbers for keys (1), coins (0)
    // and the wheel (5).
    int indexInfo;
    // x is the smallest amount and y the largest; equal ends, as for the wheel spin, leave a
    // single amount.
    Vector2 amount;
};
const Prize kPrizes[] = {
    {"PrizeCoins", Icon::CoinStack, 0, {100, 2500}},  {"PrizeKeys", Icon::Key, 1, {1, 5}},
    {"PrizeHoverboards", Icon::Board, 2, {1, 5}},     {"PrizeHeadStarts", Icon::HeadStart, 3, {1, 3}},
    {"PrizeScoreBoosters", Icon::Booster, 4, {1, 3}}, {"PrizeWheelSpin", Icon::Wheel, 5, {1, 1}},
};

// A template kept hidden under `holder`: copies of it are what the page shows.
GameObject* Template(const char* name, Transform* holder, Vector2 size, SpritePtr sprite, bool pops) {
    RectTransform* rt = MakeRect(name, holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    MenuUi::Picture(rt, std::move(sprite), false)->preserveAspect = true;
    // The box and the glow get their own pop animation. The prizes do without, as their container
    // on the stage has one.
    if (pops) RewardPageUi::PopAnimator(rt->gameObject());
    // Inactive in itself, so it stays hidden even if the holder is switched on.
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

}  // namespace

void MysteryBoxPage::Build(GameObject* root) {
    GameObject* page = MenuPages::PageObject(root);
    // Without a page object under `root` nothing is built.
    if (!page) return;
    Transform* p = page->transform();
    // Added to the page object because the backdrop and the double-reward button below both send
    // their operations there.
    auto* box = page->AddComponent<PageOpenMysteryBox>();
    box->hoverbardReward = 3;
    box->scoreboosterReward = 2;

    // Built first, so the rest of the page lies over it. Its "TapScene" call goes to the page.
    RewardPageUi::Backdrop(p, Color::FromRGBA8(44, 22, 88), page, "TapScene");
    RectTransform* band = MakeRect("Band", p, {0, 0.5f}, {1, 0.5f}, {0, 10}, {0, 480});
    // The band does not catch the pointer, so it does not keep taps from the backdrop behind it.
    MenuUi::Picture(band, nullptr, false)->color = Color::FromRGBA8(70, 36, 130);

    box->textCoin = RewardPageUi::Counter("Coins", p, 86, Icon::Coin, MenuArt::Gold());
    box->textKey = RewardPageUi::Counter("Keys", p, 240, Icon::Key, Color::white());
    // Put together piece by piece because the page needs the pill object itself (iconBox) as well
    // as its number (textBox).
    GameObject* boxes = MakeRect("Boxes", p, {0, 1}, {0, 1}, {394, -40}, {140, 44})->gameObject();
    MenuUi::Picture(boxes->GetComponent<RectTransform>(), MenuArt::CounterPill(), false, true);
    RewardPageUi::Picture("Icon", boxes->transform(), {0, 0.5f}, {26, 0}, {44, 44},
                          MenuArt::IconOf(Icon::Box));
    box->textBox =
        RewardPageUi::Text("Text", boxes->transform(), {0.5f, 0.5f}, {22, 0}, {84, 40}, 24, Color::white());
    box->iconBox = boxes;

    // The stage: the glow, the closed box and the prize appear in its middle.
    RectTransform* stage = MakeRect("Stage", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 70}, {340, 340});
    RectTransform* prizes =
        MakeRect("ContainItemBonus", stage->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {180, 180});
    // The pop sits on the container, so whatever prize is placed in it moves along. Its 180 units
    // leave a small margin around the 170 unit prizes.
    RewardPageUi::PopAnimator(prizes->gameObject());
    box->containItemBonus = prizes->gameObject();

    Transform* holder = MakeRect("Templates", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0})->transform();
    // The inactive holder keeps the templates off the screen; the page receives them below as
    // sources to copy, not as objects on show.
    holder->gameObject()->SetActive(false);
    box->mysteryBox = Template("MysteryBox", holder, {210, 210}, RewardArt::MysteryBox(), true);
    box->effectAura = Template("EffectAura", holder, {340, 340}, RewardArt::Glow(), true);
    for (const Prize& prize : kPrizes) {
        GameObject* t = Template(prize.name, holder, {170, 170}, MenuArt::IconOf(prize.icon), false);
        // The prize's row and range travel on the template itself, so the page can read them from
        // the object without this table. The list keeps the table's order.
        auto* info = t->AddComponent<ItemBonusInformation>();
        info->indexInfo = prize.indexInfo;
        info->valueItem = prize.amount;
        box->listItemBonus.emplace_back(t);
    }

    box->textTitleItem =
        RewardPageUi::Text("TextTitleItem", p, {0.5f, 0.5f}, {0, -150}, {440, 60}, 40, MenuArt::Gold());
    box->textNoteItem =
        RewardPageUi::Text("TextNoteItem", p, {0.5f, 0.5f}, {0, -200}, {400, 40}, 26, Color::white());
    box->textStatus = RewardPageUi::Text("TextStatus", p, {0.5f, 0}, {0, 90}, {440, 50}, 30, Color::white());

    // The wide form puts the caption beside the video icon. At 180 above the bottom and 74 high,
    // the button spans 143 to 217 and stays clear of the status text centred at 90.
    auto twice =
        MenuUi::MakeIconButton("ButtonDoubleReward", p, {0.5f, 0}, {0, 180}, {260, 74}, MenuArt::Tone::Green,
                               Icon::Video, page, "DoubleRewardClicked", {}, 26, true);
    box->buttonDoubleReward = twice.object;
    box->textButtonDoubleReward = twice.caption;
    // Starts hidden; the page holds the object in buttonDoubleReward and can switch it on from
    // there.
    twice.object->SetActive(false);
}
