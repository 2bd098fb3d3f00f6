// The shop page's objects (see ShopPage.h).
#include "content/menus/ShopPage.h"

#include <string>

#include "content/menus/MenuUi.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "menus/display/ChangeHoverbooardSprite.h"
#include "menus/display/EffectUpScore.h"
#include "menus/display/LabelBestFit.h"
#include "menus/display/TabMark.h"
#include "menus/pages/MenuPages.h"
#include "menus/shop/ButtonBuyItem.h"
#include "menus/shop/ButtonDownItem.h"
#include "menus/shop/ButtonUpgradesItem.h"
#include "menus/shop/BuyItemController.h"
#include "menus/shop/PageShopItems.h"
#include "menus/shop/UpgradesController.h"
#include "texts/MessageTexts.h"

using namespace engine;
using UiBuild::MakeRect;
using Icon = MenuArt::Icon;
using Tone = MenuArt::Tone;

namespace {

// ---- Sizes in canvas units ----
constexpr float kListTop = 196, kListBottom = 104;  // the lists' window, from the top and the bottom
// A closed item row is 96 units high and an opened one 146. Upgrade rows never use the open
// height; they are built at kRowH + 14 = 110 to make room for the level bar.
constexpr float kRowW = 452, kRowH = 96, kRowOpenH = 146;
// Titles, notes and tap areas stop kBuyW + 20 = 138 units short of the row's right edge: the
// button's 118, its 12 margin and a gap of 8. Widening the button moves them all, as they derive
// from this value.
constexpr float kBuyW = 118, kBuyH = 64;

// ---- The consumables: code, icon, price on the label ----
struct Single {
    ShopItem code;
    Icon icon;
    const char* price;  // plain digits: the purchase reads it back from the label
    // Pointers to members name the page field that receives each label, so one loop can fill
    // differently named fields with shop->*s.title. Two entries naming the same field would leave
    // the first row's label out of the page's reach.
    PageShopItems::TextRef PageShopItems::*title;
    PageShopItems::TextRef PageShopItems::*note;
};
// The rows appear in table order, since the layout group stacks them as they are created. The enum
// value only goes into the object's name and the purchase components.
const Single kSingles[] = {
    {ShopItem::hoverboard, Icon::Board, "500", &PageShopItems::textHoverboard,
     &PageShopItems::textHoverboardNote},
    {ShopItem::mysteryBox, Icon::Box, "1500", &PageShopItems::textChestBox, &PageShopItems::textChestBoxNote},
    {ShopItem::headStart, Icon::HeadStart, "2000", &PageShopItems::textHeadStart,
     &PageShopItems::textHeadStartNote},
    {ShopItem::scoreBooster, Icon::Booster, "2500", &PageShopItems::textScoreBooster,
     &PageShopItems::textScoreBoosterNote},
    {ShopItem::wheelSpin, Icon::Wheel, "3000", &PageShopItems::textWheelSpin,
     &PageShopItems::textWheelSpinNote},
};

// ---- The upgrades: code, icon, title and note ----
struct Upgrade {
    UpgradeItem code;
    Icon icon;
    PageShopItems::TextRef PageShopItems::*title;
    PageShopItems::TextRef PageShopItems::*note;
};
// No price is listed here: the tag is built with "0" and its label is handed to the row's
// UpgradesController.
const Upgrade kUpgrades[] = {
    {UpgradeItem::rocket, Icon::Rocket, &PageShopItems::textJetpack, &PageShopItems::textJetpackNote},
    {UpgradeItem::power, Icon::Sneaker, &PageShopItems::textSuperSneaker,
     &PageShopItems::textSuperSneakerNote},
    {UpgradeItem::magnet, Icon::Magnet, &PageShopItems::textMagnet, &PageShopItems::textMagnetNote},
    {UpgradeItem::xPoint, Icon::Multiplier, &PageShopItems::textMultiplier,
     &PageShopItems::textMultiplierNote},
    {UpgradeItem::cable, Icon::Hoverbike, &PageShopItems::textHoverbike, &PageShopItems::textHoverbikeNote},
    {UpgradeItem::skis, Icon::Board, &PageShopItems::textHoverboardU, &PageShopItems::textHoverboardUNote},
    {UpgradeItem::jetBall, Icon::Balloon, &PageShopItems::textJetBall, &PageShopItems::textJetBallNote},
    {UpgradeItem::doubleCoin, Icon::CoinStack, &PageShopItems::textDouble, &PageShopItems::textDoubleNote},
};

// ---- The free stuff: reward id, icon, title, note ----
struct Free {
    // Sent as the argument of RewardClicked when the row's button is tapped. It is a numbering of
    // its own, unrelated to ShopItem or UpgradeItem.
    int rewardId;
    Icon icon;
    PageShopItems::TextRef PageShopItems::*title;
    // May be null, for a row with a title only; BuildFree tests it before use.
    PageShopItems::TextRef PageShopItems::*note;
};
const Free kFree[] = {
    {5, Icon::CoinStack, &PageShopItems::freeCoinsText, &PageShopItems::freeCoinsNoteText},
    {6, Icon::Key, &PageShopItems::freeLollipopsText, &PageShopItems::freeLollipopsNoteText},
    {7, Icon::Booster, &PageShopItems::scoreBoostersText, nullptr},
    {8, Icon::Board, &PageShopItems::hoverboardsText, nullptr},
    {9, Icon::Box, &PageShopItems::safeBoxText, nullptr},
    {10, Icon::Wheel, &PageShopItems::upgradesBoostsText, nullptr},
};

using MenuUi::Fitted;

// A scrolling list filling the content window; returns the list's content.
RectTransform* ScrollList(const char* name, Transform* parent, GameObject** panelOut,
                          ScrollRect** scrollOut) {
    // The anchors stretch over the whole page, so the two offsets below act as insets: 8 at each
    // side, kListBottom below and kListTop above. The window follows the page size while the
    // header and bottom buttons keep their room.
    RectTransform* view = MakeRect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    view->SetOffsetMin({8, kListBottom});
    view->SetOffsetMax({-8, -kListTop});
    MenuUi::Picture(view, nullptr, true)->color = Color{1, 1, 1, 0};  // catches drags between rows
    view->gameObject()->AddComponent<RectMask2D>();
    // Anchored and pivoted at the top edge, so the content grows downward as rows are added or
    // opened and the first row keeps its place.
    RectTransform* content = MakeRect("ContentList", view->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0});
    content->pivot = {0.5f, 1};
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->padding = {6, 6, 6, 12};
    column->spacing = 8;
    // Spare height is not shared out among the rows; each keeps the height its LayoutElement asks
    // for.
    column->childForceExpandHeight = false;
    column->childAlignment = TextAlign::UpperCenter;
    // The rows keep the width kRowW they were made with instead of being stretched to the column.
    column->childControlWidth = false;
    // Sizes the content to the sum of its rows, which gives the ScrollRect its scrolling range.
    // Five closed item rows with four gaps take 5 * 96 + 4 * 8 = 512 units before padding.
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = Ref<RectTransform>(content);
    scroll->viewport = Ref<RectTransform>(view);
    scroll->horizontal = false;
    scroll->vertical = true;
    *panelOut = view->gameObject();
    // Optional: only the item rows need the scroll component, for their expanding, so the other
    // two lists pass null. panelOut is written unconditionally and must not be null.
    if (scrollOut) *scrollOut = scroll;
    return content;
}

// A row card of `height` in a list, with its layout element.
RectTransform* Row(const char* name, Transform* list, float height) {
    RectTransform* row = MakeRect(name, list, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kRowW, height});
    auto* size = row->gameObject()->AddComponent<LayoutElement>();
    // Minimum and preferred height are equal, so the layout group has no slack to squeeze a row
    // when the list is longer than the window.
    size->minHeight = size->preferredHeight = height;
    MenuUi::Picture(row, MenuArt::RowCard(), false, true);
    // Clips the row's children to the card, so nothing placed lower than its current height shows
    // outside it.
    row->gameObject()->AddComponent<RectMask2D>();
    return row;
}

// Places the icon by its distance from the row's top, not from its middle, so it stays still when
// the row opens. With y = 0 the centre lies 48 below the top, the middle of a closed card. It
// spans 12 to 78 across, which is why the texts start at 88.
Image* RowIcon(Transform* row, Icon icon, float y = 0) {
    RectTransform* rt = MakeRect("Icon", row, {0, 1}, {0, 1}, {12, -kRowH / 2 + y}, {66, 66});
    rt->pivot = {0, 0.5f};
    Image* image = MenuUi::Picture(rt, MenuArt::IconOf(icon), false);
    image->preserveAspect = true;
    return image;
}

// `right` is the inset kept free for the button. The two offsets replace the position and size
// given to MakeRect: with right = 138 on a 452 wide row the title gets 452 - 88 - 138 = 226 units,
// between 8 and 42 below the top.
Label* RowTitle(Transform* row, float right) {
    RectTransform* rt = MakeRect("TextTitle", row, {0, 1}, {1, 1}, {0, -8}, {0, 34});
    rt->pivot = {0.5f, 1};
    rt->SetOffsetMin({88, -42});
    rt->SetOffsetMax({-right, -8});
    return Fitted(MenuUi::Text(rt, 22, MenuArt::Ink(), TextAlign::MiddleLeft));
}

// `top` and `bottom` are positive distances down from the row's top edge and are negated because y
// points up. For example, 42 and 92 give a band 50 units high that does not move when the row
// opens.
Label* RowNote(Transform* row, float top, float bottom, float right, int size, Color color) {
    RectTransform* rt = MakeRect("TextNote", row, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    rt->pivot = {0.5f, 1};
    rt->SetOffsetMin({88, -bottom});
    rt->SetOffsetMax({-right, -top});
    return Fitted(MenuUi::Text(rt, size, color, TextAlign::MiddleLeft));
}

// A coin icon with a price beside it, inside a button.
Label* PriceTag(Transform* button, const char* price) {
    RectTransform* coin = MakeRect("IconCoin", button, {0, 0.5f}, {0, 0.5f}, {6, 8}, {26, 26});
    coin->pivot = {0, 0.5f};
    MenuUi::Picture(coin, MenuArt::IconOf(Icon::Coin), false)->preserveAspect = true;
    RectTransform* rt = MakeRect("TextCost", button, {0, 0.5f}, {1, 0.5f}, {0, 8}, {0, 28});
    // The text starts at 32, where the coin ends (6 + 26), and spans -6 to 22 around the button's
    // middle. Its centre is thus 8 above the middle, level with the coin.
    rt->SetOffsetMin({32, -6});
    rt->SetOffsetMax({-6, 22});
    Label* cost = Fitted(MenuUi::Text(rt, 21, Color::white(), TextAlign::MiddleCenter));
    cost->text = price;
    cost->font = MessageTexts::FontA();
    return cost;
}

// Builds one expandable row per consumable. The labels are made first and then shared: the row's
// counter, the tap area and the buy button each get pointers to them, so the creation order inside
// the loop matters. The page's textCoin must already be set.
void BuildSingles(PageShopItems* shop, Transform* list, GameObject* page, ScrollRect* scroll) {
    GameObject* listObject = list->gameObject();
    for (const Single& s : kSingles) {
        const std::string name = "Item" + std::to_string(static_cast<int>(s.code));
        RectTransform* row = Row(name.c_str(), list, kRowH);
        // Stretches with the row, while most of its children hang from its top edge and so keep
        // their places when the row's height changes.
        RectTransform* all = MakeRect("AllElements", row->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Image* icon = RowIcon(all->transform(), s.icon);
        if (s.code == ShopItem::hoverboard) shop->iconSkisBuy = icon;
        shop->*s.title = RowTitle(all->transform(), kBuyW + 20);
        // The note fits the closed card whole, shrinking where a language runs long.
        shop->*s.note =
            RowNote(all->transform(), 42, kRowH - 4, kBuyW + 20, 16, Color::FromRGBA8(84, 92, 120));

        // The owned count on a badge over the icon.
        RectTransform* badge = MakeRect("Owned", all->transform(), {0, 1}, {0, 1}, {58, -70}, {44, 26});
        MenuUi::Picture(badge, MenuArt::CounterPill(), false, true);
        Label* owned = MenuUi::Text(MakeRect("TextTotal", badge->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}),
                                    16, Color::white(), TextAlign::MiddleCenter);
        // The counter sits on the row, not on the badge, so hiding the badge does not deactivate
        // it. Its label is the same one the buy button gets as numOfItems below, so both work on
        // one displayed count.
        auto* counter = row->gameObject()->AddComponent<BuyItemController>();
        counter->codeItem = s.code;
        counter->textTotal = owned;
        // Only the badge is hidden for this item. The label still exists, so the pointers to it
        // held by the counter and the buy button stay valid.
        if (s.code == ShopItem::mysteryBox) badge->gameObject()->SetActive(false);
        shop->listSingleItems.emplace_back(row->gameObject());

        // The tap on the row's picture and title opens it to show the note.
        RectTransform* down =
            MakeRect("ButDown", all->transform(), {0, 1}, {1, 1}, {0, -kRowH / 2}, {0, kRowH});
        // Covers the closed card's 96 units from the top and stops 138 short of the right edge, so
        // taps on the buy button do not land here. The area stays the same when the row is open.
        down->SetOffsetMin({0, -kRowH});
        down->SetOffsetMax({-(kBuyW + 20), 0});
        // Fully transparent, but a picture is still needed for the area to receive taps.
        MenuUi::Picture(down, nullptr, true)->color = Color{1, 1, 1, 0};
        auto* expand = down->gameObject()->AddComponent<ButtonDownItem>();
        expand->listItems = listObject;
        // The closed and open heights must agree with Row and the note's band: the row is created
        // at kRowH, which is also the height given here for closing it.
        expand->minHeightItem = kRowH;
        expand->maxHeightItem = kRowOpenH;
        expand->objParent = listObject;
        expand->myScrollrect = scroll;
        // The target and the operation's name are bound at run time; a renamed ButtonClick would
        // not be caught by the compiler.
        down->gameObject()->AddComponent<Button>()->onClick.AddCall(down->gameObject(), "ButtonClick");

        // Made without a target or an operation, because the handler is a component of the button
        // itself and can only be added once the button exists; the click is wired at the end of
        // the loop. The top anchor with -kRowH / 2 centres the button on the closed card and keeps
        // it there when the row opens.
        auto buy = MenuUi::MakeTextButton("ButtonBuy", all->transform(), {1, 1}, {-12, -kRowH / 2},
                                          {kBuyW, kBuyH}, Tone::Green, nullptr, "", 15);
        buy.object->GetComponent<RectTransform>()->pivot = {1, 0.5f};
        RectTransform* caption = buy.caption->gameObject()->GetComponent<RectTransform>();
        // Squeezes the caption into the lower part of the button, leaving the upper part to the
        // price tag.
        caption->SetOffsetMin({6, 2});
        caption->SetOffsetMax({-6, -36});
        // The captions share one list with the upgrades: Build runs this function first, so the
        // five item captions come before the eight upgrade captions. Code that indexes the list
        // depends on that order.
        shop->textBuy.emplace_back(buy.caption);
        auto* item = buy.object->AddComponent<ButtonBuyItem>();
        item->codeItem = s.code;
        item->textCost = PriceTag(buy.object->transform(), s.price);
        // The purchase messages go to the row's own note label, so this must follow the assignment
        // of shop->*s.note above. Upgrade rows have a separate label for this.
        item->textNote = (shop->*s.note).get();
        // Takes the page's coin label as it is now, so the header must have been built before the
        // lists.
        item->textCoin = shop->textCoin;
        item->numOfItems = owned;
        buy.button->onClick.AddCall(buy.object, "ButtonClick");
        (void)page;
    }
}

// Builds fixed-height rows with no tap area for opening. Each row has an UpgradesController on the
// card and a ButtonUpgradesItem on the button, tied together by the same code, cost label and
// message label.
void BuildUpgrades(PageShopItems* shop, Transform* list) {
    for (const Upgrade& u : kUpgrades) {
        const std::string name = "Upgrade" + std::to_string(static_cast<int>(u.code));
        RectTransform* row = Row(name.c_str(), list, kRowH + 14);
        auto* controller = row->gameObject()->AddComponent<UpgradesController>();
        controller->codeItem = u.code;
        RectTransform* all = MakeRect("AllElements", row->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // The -6 puts the icon's centre 54 below the top, about the middle of the 110 high row.
        Image* icon = RowIcon(all->transform(), u.icon, -6);
        if (u.code == UpgradeItem::rocket) shop->iconJetpackUpgrade = icon;
        if (u.code == UpgradeItem::skis) shop->iconSkisUpgrade = icon;
        shop->*u.title = RowTitle(all->transform(), kBuyW + 20);
        // Two lines of note fit between the title and the bar, whatever the script's line height.
        Label* note = RowNote(all->transform(), 38, 78, kBuyW + 20, 14, Color::FromRGBA8(84, 92, 120));
        note->lineSpacing = 0.9f;
        shop->*u.note = note;

        // Ten steps of the level bar: a grey track under a filled green bar.
        RectTransform* track = MakeRect("Progress", all->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0});
        // The bar lies between 82 and 99 below the top, just under the note's band, which ends at
        // 78, and inside the row's 110.
        track->SetOffsetMin({88, -99});
        track->SetOffsetMax({-(kBuyW + 20), -82});
        MenuUi::Picture(track, MenuArt::ButtonFace(Tone::Grey), false, true)->pixelsPerUnit = 3;
        RectTransform* fillRect = MakeRect("Fill", track->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Image* fill = MenuUi::Picture(fillRect, MenuArt::ButtonFace(Tone::Green), false);
        // A filled image is cut off at a share of its width instead of being resized, so the bar's
        // length is set by one number from 0 to 1.
        fill->type = ImageType::Filled;
        fill->fillMethod = FillMethod::Horizontal;
        fill->fillOrigin = Image::kOriginLeft;
        // Nine ticks divide the bar into ten parts. They are anchored at tenths of the track, so a
        // fill of 0.3 ends exactly on the third one at whatever width the track has. The height of
        // -6 is relative to the stretched track: 17 - 6 = 11 units.
        for (int step = 1; step < 10; ++step) {
            RectTransform* tick =
                MakeRect("Tick", track->transform(), {step / 10.0f, 0}, {step / 10.0f, 1}, {0, 0}, {2, -6});
            MenuUi::Picture(tick, nullptr, false)->color = Color{1, 1, 1, 0.55f};
        }
        controller->progressBox = fill;

        RectTransform* error = MakeRect("TextError", all->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0});
        // Lies over the note's band (40 to 76 against 38 to 78), so a message and the note occupy
        // the same place.
        error->SetOffsetMin({88, -76});
        error->SetOffsetMax({-(kBuyW + 20), -40});
        Label* errorNote =
            Fitted(MenuUi::Text(error, 17, Color::FromRGBA8(220, 30, 30), TextAlign::MiddleLeft));
        // The controller and the button below write to this one label, so a message from either
        // replaces the other's.
        controller->textNote = errorNote;

        // Anchored to the row's middle, unlike the item rows' button, since this row does not
        // change height.
        auto buy = MenuUi::MakeTextButton("ButtonUpgrade", all->transform(), {1, 0.5f}, {-12, 0},
                                          {kBuyW, kBuyH}, Tone::Orange, nullptr, "", 15);
        buy.object->GetComponent<RectTransform>()->pivot = {1, 0.5f};
        RectTransform* caption = buy.caption->gameObject()->GetComponent<RectTransform>();
        caption->SetOffsetMin({6, 2});
        caption->SetOffsetMax({-6, -36});
        shop->textBuy.emplace_back(buy.caption);
        // One label serves both the controller and the button's textCost, so the two cannot show
        // or read different prices.
        Label* cost = PriceTag(buy.object->transform(), "0");
        controller->textCost = cost;
        auto* item = buy.object->AddComponent<ButtonUpgradesItem>();
        item->codeItem = u.code;
        item->textCost = cost;
        item->textNote = errorNote;
        item->textCoin = shop->textCoin;
        buy.button->onClick.AddCall(buy.object, "ButtonClick");
    }
}

// Builds the heading and one row per reward. Taps go to the page object with the reward's id, so
// unlike the other two lists the rows carry no purchase component.
void BuildFree(PageShopItems* shop, Transform* list, GameObject* page) {
    RectTransform* heading = MakeRect("Heading", list, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kRowW, 44});
    auto* size = heading->gameObject()->AddComponent<LayoutElement>();
    // The heading is a child of the list and scrolls with it, so it needs a layout height just as
    // the rows do.
    size->minHeight = size->preferredHeight = 44;
    shop->freeStuffText = Fitted(MenuUi::Text(heading, 26, MenuArt::Gold(), TextAlign::MiddleCenter));
    for (const Free& f : kFree) {
        const std::string name = "Free" + std::to_string(f.rewardId);
        RectTransform* row = Row(name.c_str(), list, kRowH);
        Image* icon = RowIcon(row->transform(), f.icon);
        // The boards on offer are the board in use, as everywhere else.
        if (f.icon == Icon::Board) icon->gameObject()->AddComponent<ChangeHoverbooardSprite>()->image = icon;
        shop->*f.title = RowTitle(row->transform(), kBuyW + 20);
        // Four of the six entries have no note, and applying a null member pointer would be
        // undefined behaviour. The page's note fields are left untouched for those rows.
        if (f.note)
            shop->*f.note = RowNote(row->transform(), 44, 88, kBuyW + 20, 16, Color::FromRGBA8(84, 92, 120));
        auto watch =
            MenuUi::MakeIconButton("ButtonWatch", row->transform(), {1, 0.5f}, {-12, 0}, {kBuyW, kBuyH},
                                   Tone::Red, Icon::Video, page, "RewardClicked", Arg(f.rewardId), 14, true);
        watch.object->GetComponent<RectTransform>()->pivot = {1, 0.5f};
        // This list and noConnectionText each gain one entry per row in the same pass, so an index
        // means the same row in both: index 2 is the row of reward 7. Skipping either one for some
        // row would shift the pairs.
        shop->buttonWatchAd.emplace_back(watch.caption);
        // Shown instead of the button while no video can be had.
        RectTransform* none =
            MakeRect("TextNoConnection", row->transform(), {1, 0.5f}, {1, 0.5f}, {-12, 0}, {kBuyW, kBuyH});
        // Same anchor, pivot and size as the watch button, so the text takes exactly its place.
        none->pivot = {1, 0.5f};
        Label* noConnection =
            Fitted(MenuUi::Text(none, 15, Color::FromRGBA8(150, 150, 160), TextAlign::MiddleCenter));
        none->gameObject()->SetActive(false);
        shop->noConnectionText.emplace_back(noConnection);
    }
}

}  // namespace

// Adds the page component first, since the builders store their labels in it, then the header, the
// tabs, the panels and the bottom buttons. The header must precede the lists, which take textCoin
// from the page.
void ShopPage::Build(GameObject* root) {
    GameObject* page = MenuPages::PageObject(root);
    // Without a page object there is nothing to attach to, and the root is left as it was.
    if (!page) return;
    Transform* p = page->transform();
    auto* shop = page->AddComponent<PageShopItems>();

    // A deep blue backdrop with a lighter band behind the lists.
    RectTransform* back = MakeRect("Background", p, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    MenuUi::Picture(back, nullptr, true)->color = Color::FromRGBA8(26, 54, 120);
    RectTransform* band = MakeRect("Band", p, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The band reaches 6 units beyond the lists' window at both ends, so it follows kListTop and
    // kListBottom.
    band->SetOffsetMin({0, kListBottom - 6});
    band->SetOffsetMax({0, -(kListTop - 6)});
    MenuUi::Picture(band, nullptr, false)->color = Color::FromRGBA8(40, 84, 170);

    // ---- Header: home, coins, keys, the best score ----
    MenuUi::MakeIconButton("ButtonHome", p, {0, 1}, {44, -44}, {64, 64}, Tone::Blue, Icon::Back, page,
                           "ButtonGoHomeClick", {}, 0);
    shop->textCoin = MenuUi::CounterPill("Coins", p, 170, Icon::Coin, MenuArt::Gold());
    shop->textKey = MenuUi::CounterPill("Keys", p, 332, Icon::Key, Color::white());
    RectTransform* best = MakeRect("HighScore", p, {0.5f, 1}, {0.5f, 1}, {0, -104}, {300, 40});
    RectTransform* crown = MakeRect("Icon", best->transform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {40, 40});
    crown->pivot = {0, 0.5f};
    MenuUi::Picture(crown, MenuArt::IconOf(Icon::Crown), false)->preserveAspect = true;
    RectTransform* bestText = MakeRect("TextHighScore", best->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Leaves room for the 40 wide crown and a gap of 6.
    bestText->SetOffsetMin({46, 0});
    Label* bestLabel = MenuUi::Text(bestText, 28, Color::white(), TextAlign::MiddleLeft);
    bestLabel->font = MessageTexts::FontA();
    bestLabel->gameObject()->AddComponent<EffectUpScore>();
    shop->textHighScore = bestLabel;

    // ---- Tabs ----
    std::vector<TabMark*> marks;
    // Makes a tab and returns its caption. The mark is kept in `marks` because the panels it
    // refers to do not exist yet; call order decides which panel each mark gets below. Tabs are
    // 148 wide and 154 apart, which leaves gaps of 6.
    auto tab = [&](const char* name, float x, Tone tone, const char* operation) {
        auto made =
            MenuUi::MakeTextButton(name, p, {0.5f, 1}, {x, -160}, {148, 50}, tone, page, operation, 20);
        marks.push_back(made.object->AddComponent<TabMark>());
        return made.caption;
    };
    shop->buttonItemsText.emplace_back(tab("TabItems", -154, Tone::Orange, "ButtonBuyItemClick"));
    shop->buttonBoostsText.emplace_back(tab("TabBoosts", 0, Tone::Purple, "ButtonUpgradesClick"));
    shop->buttonFreeText.emplace_back(tab("TabFree", 154, Tone::Red, "ButtonFreeStuffClicked"));

    // ---- The three panels ----
    GameObject* panel = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* singles = ScrollList("PanelBuyItem", p, &panel, &scroll);
    // `panel` is reused for each list, so it has to be stored before the next ScrollList call
    // overwrites it.
    shop->panelBuyItem = panel;
    BuildSingles(shop, singles->transform(), page, scroll);
    RectTransform* upgrades = ScrollList("PanelUpgrades", p, &panel, nullptr);
    shop->panelUpgrades = panel;
    BuildUpgrades(shop, upgrades->transform());
    // Hides the upgrades while `panel` still points to them. The item panel is left active and is
    // the one showing when the page is built.
    panel->SetActive(false);
    RectTransform* free = ScrollList("PanelFreeStuff", p, &panel, nullptr);
    shop->panelFreeStuff = panel;
    BuildFree(shop, free->transform(), page);
    panel->SetActive(false);
    // Guards the fixed indices. The marks follow the order of the tab calls: items, boosts, free
    // stuff.
    if (marks.size() == 3) {
        marks[0]->panel = shop->panelBuyItem;
        marks[1]->panel = shop->panelUpgrades;
        marks[2]->panel = shop->panelFreeStuff;
    }

    // ---- Bottom: the boards and a run ----
    MenuUi::MakeIconButton("ButtonRank", p, {0, 0}, {62, 52}, {84, 76}, Tone::Blue, Icon::Trophy, page,
                           "ButtonRankClick", {}, 0);
    auto play = MenuUi::MakeTextButton("ButtonPlay", p, {0.5f, 0}, {44, 52}, {280, 76}, Tone::Orange, page,
                                       "ButtonPlayClick", 34);
    shop->textPlay = play.caption;
}
