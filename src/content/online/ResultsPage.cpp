// The results and weekly boards page's objects (see ResultsPage.h).
#include "content/online/ResultsPage.h"

#include "content/online/BoardPageUi.h"
#include "content/online/BoardPictures.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiModelView.h"
#include "menus/display/EffectUpScore.h"
#include "menus/pages/MenuPages.h"
#include "online/ButtonLike.h"
#include "online/pages/PageAchievement.h"
#include "online/pages/TextLoading.h"
#include "online/pages/UpdateWeekTime.h"
#include "services/GameOverOffers.h"
#include "services/RewardButtons.h"
#include "texts/MessageTexts.h"

using namespace engine;
using BoardPageUi::Pic;
using BoardPageUi::Text;
using UiBuild::MakeRect;
using Icon = MenuArt::Icon;
using Tone = MenuArt::Tone;

namespace {

constexpr float kBoardTop = 300, kBoardBottom = 250;  // the boards' window, from the top and the bottom
// A step of 62 for a row of 58 leaves 4 between two cards.
constexpr float kPodiumH = 176, kRowH = 58, kRowStep = 62, kRowW = 470;
// The three podium places count towards the 15, so 12 remain for the list below.
constexpr int kMaxRows = 15;

// A row's or podium entry's parts: avatar, name, score, like button, flag and badge.
void EntryParts(Transform* entry, bool podium) {
    // Both shapes give the shared parts the same child names, and only the placing differs: the
    // podium stacks them down from its upper edge, while a row sets them side by side. "Index"
    // exists only in a row, since a podium entry shows its place on the medal.
    if (podium) {
        Pic("Avatar", entry, {0.5f, 1}, {0, -38}, {64, 64}, BoardPictures::Avatar());
        Text("Name", entry, {0.5f, 1}, {0, -84}, {140, 24}, 18, MenuArt::Ink());
        Text("Score", entry, {0.5f, 1}, {0, -106}, {140, 22}, 18, Color::FromRGBA8(30, 90, 200));
        RectTransform* flag = MakeRect("Flag", entry, {0.5f, 1}, {0.5f, 1}, {-30, -132}, {30, 20});
        Pic("Icon", flag->transform(), {0.5f, 0.5f}, {0, 0}, {30, 20}, BoardPictures::World());
        // No badge is chosen yet, so the sprite is null; the flag beside it starts with the world
        // picture instead.
        Pic("Badge", entry, {0.5f, 1}, {30, -132}, {26, 26}, nullptr);
    } else {
        Pic("Avatar", entry, {0, 0.5f}, {72, 0}, {46, 46}, BoardPictures::Avatar());
        Text("Index", entry, {0, 0.5f}, {24, 0}, {40, 40}, 22, MenuArt::Ink());
        Text("Name", entry, {0, 0.5f}, {190, 10}, {170, 24}, 19, MenuArt::Ink(), TextAlign::MiddleLeft);
        Text("Score", entry, {0, 0.5f}, {190, -12}, {170, 20}, 17, Color::FromRGBA8(30, 90, 200),
             TextAlign::MiddleLeft);
        RectTransform* flag = MakeRect("Flag", entry, {1, 0.5f}, {1, 0.5f}, {-150, 0}, {30, 20});
        Pic("Icon", flag->transform(), {0.5f, 0.5f}, {0, 0}, {30, 20}, BoardPictures::World());
        Pic("Badge", entry, {1, 0.5f}, {-112, 0}, {30, 30}, nullptr);
    }
    // The like button: a heart-like star with the count beside it.
    RectTransform* like = podium ? MakeRect("BGLike", entry, {0.5f, 1}, {0.5f, 1}, {0, -160}, {76, 28})
                                 : MakeRect("BGLike", entry, {1, 0.5f}, {1, 0.5f}, {-50, 0}, {76, 34});
    MenuUi::Picture(like, MenuArt::ButtonFace(Tone::Red), true, true);
    Pic("Icon", like->transform(), {0, 0.5f}, {16, 0}, {22, 22}, MenuArt::IconOf(Icon::Star));
    Label* count = Text("Count", like->transform(), {0, 0.5f}, {48, 0}, {40, 26}, 18, Color::white());
    auto* button = like->gameObject()->AddComponent<ButtonLike>();
    // The count's label is handed to the ButtonLike, which shares its object with the Button, so
    // the click below reaches it by name.
    button->textLike = count;
    like->gameObject()->AddComponent<Button>()->onClick.AddCall(like->gameObject(), "ClickLike");
}

// A board panel template: "Content" holding the podium ("TopThreeIndex") and the list row ("Item").
GameObject* BoardTemplate(const char* name, Transform* parent, bool country) {
    // The panel fills the list it is put in, so the board's window is set by the list's offsets
    // and not here.
    RectTransform* panel = MakeRect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform* view = MakeRect("View", panel->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    MenuUi::Picture(view, nullptr, true)->color = Color{1, 1, 1, 0};
    view->gameObject()->AddComponent<RectMask2D>();
    // The height is fixed, with no layout group to work it out: 176 + 62 * 12 + 10 = 930. Raising
    // kMaxRows makes the scroll range longer by 62 for each row.
    const float height = kPodiumH + kRowStep * static_cast<float>(kMaxRows - 3) + 10;
    RectTransform* content = MakeRect("Content", view->transform(), {0, 1}, {1, 1}, {0, 0}, {0, height});
    // The upper edge is the pivot, so the positions below count down from the top of the content.
    content->pivot = {0.5f, 1};
    // The scroll view looks for its content beside it, so the panel keeps "Content" as named.
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // The content is a child of the view that also serves as the viewport, so the mask on the view
    // clips it while it scrolls.
    scroll->content = Ref<RectTransform>(content);
    scroll->viewport = Ref<RectTransform>(view);
    scroll->horizontal = false;
    scroll->vertical = true;
    RectTransform* podium =
        MakeRect("TopThreeIndex", content->transform(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {kRowW, kPodiumH});
    podium->pivot = {0.5f, 1};
    // The offsets are taken from the podium's top centre, and the tone colours the medal only.
    struct Place {
        const char* name;
        float x, y;
        Tone tone;
    };
    // First place stands in the middle and the other two hang 10 lower at its sides. Entries 150
    // wide at steps of 156 leave gaps of 6 and take 462 of the podium's 470.
    for (const Place& pl : {Place{"Place1", 0, 0, Tone::Orange}, Place{"Place2", -156, -10, Tone::Blue},
                            Place{"Place3", 156, -10, Tone::Green}}) {
        RectTransform* entry =
            MakeRect(pl.name, podium->transform(), {0.5f, 1}, {0.5f, 1}, {pl.x, pl.y}, {150, 172});
        entry->pivot = {0.5f, 1};
        MenuUi::Picture(entry, MenuArt::RowCard(), false, true);
        RectTransform* medal = MakeRect("Medal", entry->transform(), {0, 1}, {0, 1}, {20, -18}, {30, 30});
        MenuUi::Picture(medal, MenuArt::ButtonFace(pl.tone), false, true);
        // The number shown is the sixth character of the object's name, so "Place1" gives "1". The
        // names must keep this form, with a single digit at the end.
        Text("Place", medal->transform(), {0.5f, 0.5f}, {0, 0}, {30, 30}, 18, Color::white())->text =
            std::string(1, pl.name[5]);
        EntryParts(entry->transform(), true);
    }
    // Only a country board gets this extra flag in the podium's corner; it starts as the world
    // picture.
    if (country)
        Pic("CountryFlag", podium->transform(), {1, 1}, {-22, -12}, {36, 24}, BoardPictures::World());
    // The centre is at -176 - 8 - 29 = -213. With a row every 62 the twelfth would be centred at
    // -895 and end at -924, still inside the content's 930.
    RectTransform* item = MakeRect("Item", content->transform(), {0.5f, 1}, {0.5f, 1},
                                   {0, -kPodiumH - 8 - kRowH / 2}, {kRowW, kRowH});
    MenuUi::Picture(item, MenuArt::RowCard(), false, true);
    EntryParts(item->transform(), false);
    // The board is a pattern, so it is left switched off and only its object is returned.
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

}  // namespace

// Does nothing when the root has no page object. The PageAchievement is added first, and the
// objects built after it are stored in its fields, with one array slot for each of the three
// boards.
void ResultsPage::Build(GameObject* root) {
    GameObject* page = MenuPages::PageObject(root);
    if (!page) return;
    Transform* p = page->transform();
    auto* results = page->AddComponent<PageAchievement>();

    const BoardPageUi::Header header = BoardPageUi::MakeHeader(page);
    results->textCoin = header.coins;
    results->textKey = header.keys;
    results->fbScore = header.best;
    RectTransform* band = MakeRect("Band", p, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The band reaches 6 past the boards' window above and below, so it shows as a thin border
    // around it. Its offsets derive from the same constants and move with them.
    band->SetOffsetMin({0, kBoardBottom - 6});
    band->SetOffsetMax({0, -(kBoardTop - 6)});
    MenuUi::Picture(band, nullptr, false)->color = Color::FromRGBA8(40, 84, 170);

    // ---- The run: score and coins, the double-coins button ----
    results->textScore = Text("TextScore", p, {0.5f, 1}, {-110, -100}, {200, 30}, 22, Color::white());
    results->textHighScore =
        Text("TextHighScore", p, {0.5f, 1}, {-110, -140}, {220, 48}, 40, MenuArt::Gold());
    Pic("CoinIcon", p, {0.5f, 1}, {40, -140}, {40, 40}, MenuArt::IconOf(Icon::Coin));
    results->textHighCoin = Text("TextHighCoin", p, {0.5f, 1}, {130, -140}, {140, 48}, 36, MenuArt::Gold());
    // Both totals get their own effect component, one for the score and one for the coins.
    results->textHighScore->gameObject()->AddComponent<EffectUpScore>();
    results->textHighCoin->gameObject()->AddComponent<EffectUpScore>();

    // ---- The chosen hero, drawn in its own view beside the score ----
    RectTransform* heroView = MakeRect("HeroView", p, {0.5f, 1}, {0.5f, 1}, {-200, -150}, {80, 130});
    auto* view = heroView->gameObject()->AddComponent<UiModelView>();
    // The eye is 9 units in front of the hero and slightly above the point it looks at, 1.2
    // against 1.0. The narrow angle of 17 keeps the figure large in the small rect at that
    // distance.
    view->eye = {0, 1.2f, -9};
    view->lookAt = {0, 1.0f, 0};
    view->fieldOfView = 17;
    // Only the view is prepared here; no model is put in it. The page gets the object through
    // heroStage.
    results->heroStage = heroView->gameObject();
    auto twice = MenuUi::MakeTextButton("ButtonDoubleCoin", p, {0.5f, 1}, {120, -196}, {220, 54}, Tone::Cream,
                                        page, "HandleReward", 20);
    // The button and its caption are stored apart, so that the page can change the text without
    // searching for the label.
    results->doubleCoin = twice.button;
    results->textDoubleCoin = twice.caption;
    // This label lies almost exactly where the week widget is placed next, so the two are not
    // meant to be seen together; it is switched off once the widget is built.
    results->textNoName = Text("TextNoName", p, {0.5f, 1}, {-120, -196}, {200, 30}, 18, Color::white());

    // ---- The week widget ----
    auto* week = MakeRect("WeekTime", p, {0.5f, 1}, {0.5f, 1}, {-110, -196}, {220, 54})->gameObject();
    // The widget's component sits on the rect that holds both labels, the week 12 above the centre
    // line and the time left 12 below it.
    auto* widget = week->AddComponent<UpdateWeekTime>();
    widget->textWeek =
        Text("TextWeek", week->transform(), {0.5f, 0.5f}, {0, 12}, {220, 24}, 18, Color::white());
    widget->textTimeLeft =
        Text("TextTimeLeft", week->transform(), {0.5f, 0.5f}, {0, -12}, {220, 24}, 16, MenuArt::Gold());
    results->textNoName->gameObject()->SetActive(false);

    // ---- The three boards ----
    const char* ops[3] = {"ButtonTopCountryClick", "ButtonTopWorldClick", "ButtonTopDogecoinClick"};
    // The three arrays are matched by index, and the same index picks the slot in the page's
    // textTab, parentList, listTemp and panelLoading.
    const Tone tones[3] = {Tone::Orange, Tone::Purple, Tone::Green};
    const char* names[3] = {"ListCountry", "ListWorld", "ListDogecoin"};
    for (int b = 0; b < 3; ++b) {
        // Adding 9 skips "ButtonTop", so the first tab's object is named "CountryClick", while the
        // whole string names the handler. Each handler here must keep that prefix. The tabs stand
        // at -156, 0 and 156, with gaps of 8 between them.
        auto tab = MenuUi::MakeTextButton(ops[b] + 9, p, {0.5f, 1}, {-156.0f + 156.0f * b, -262}, {148, 50},
                                          tones[b], page, ops[b], 18);
        results->textTab[b] = tab.caption;
        RectTransform* list = MakeRect(names[b], p, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // These offsets cut out the boards' window, with a margin of 10 at each side; the template
        // and the loading panel stretch to fill it.
        list->SetOffsetMin({10, kBoardBottom});
        list->SetOffsetMax({-10, -kBoardTop});
        results->parentList[b] = list->gameObject();
        // Each list owns its own template, and only the first is built as a country board.
        results->listTemp[b] = BoardTemplate("TempBoard", list->transform(), b == 0);
        RectTransform* loading = MakeRect("PanelLoading", list->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* dots = loading->gameObject()->AddComponent<TextLoading>();
        dots->textLoading =
            Text("TextLoading", loading->transform(), {0.5f, 0.5f}, {0, 0}, {300, 40}, 26, Color::white());
        // The loading panel is a child of its list, so it goes out of sight together with the list
        // when another board is chosen.
        results->panelLoading[b] = loading->gameObject();
        // Just the list in the middle, the world board, starts out active.
        list->gameObject()->SetActive(b == 1);
    }

    // ---- Video offers after a run ----
    RectTransform* offers = MakeRect("RewardButtons", p, {0.5f, 0}, {0.5f, 0}, {0, 190}, {470, 60});
    auto* rewardButtons = offers->gameObject()->AddComponent<RewardButtons>();
    struct Offer {
        const char* name;
        Icon icon;
        // The number travels with the click as the handler's argument. All the offers share one
        // handler, so this is what tells them apart; the wheel offer further down uses 16.
        int choice;
    };
    // All four are made at the same spot in the middle of the strip. At 220 wide, two of them fit
    // side by side in its 470.
    for (const Offer& o : {Offer{"VideoCoins", Icon::CoinStack, 12}, Offer{"VideoKeys", Icon::Key, 13},
                           Offer{"VideoBoards", Icon::Board, 14}, Offer{"VideoBox", Icon::Box, 15}}) {
        auto made =
            MenuUi::MakeIconButton(o.name, offers->transform(), {0.5f, 0.5f}, {0, 0}, {220, 56}, Tone::Green,
                                   o.icon, page, "WatchVideoRewardClicked", Arg(o.choice), 16, true);
        // An offer starts hidden; its object goes into the RewardButtons list, in the order given
        // above.
        made.object->SetActive(false);
        rewardButtons->rewardButtons.emplace_back(made.object);
    }
    RectTransform* special = MakeRect("GameOverOffers", p, {0.5f, 0}, {0.5f, 0}, {0, 190}, {470, 60});
    // This strip has the same place and size as the one for the video offers, but its own
    // component and list.
    auto* gameOver = special->gameObject()->AddComponent<GameOverOffers>();
    auto wheel =
        MenuUi::MakeIconButton("OfferWheel", special->transform(), {0.5f, 0.5f}, {0, 0}, {300, 56},
                               Tone::Purple, Icon::Wheel, page, "WatchVideoRewardClicked", Arg(16), 16, true);
    wheel.object->SetActive(false);
    gameOver->rewardOffers.emplace_back(wheel.object);
    // The count equals the number of offers put in the list above, so adding an offer means
    // changing both.
    gameOver->videoOfferCount = 1;
    // The caption is passed on as well, so the component can change the wheel button's text.
    gameOver->freeWheelButtonText = wheel.caption;

    // ---- Navigation ----
    const Vector2 big{106, 96};
    // The four buttons are 106 wide and 114 apart, placed evenly around the middle at -171, -57,
    // 57 and 171. They reach from 14 to 110, below the offers' strip, which starts at 160.
    results->textPlay = MenuUi::MakeIconButton("ButtonPlay", p, {0.5f, 0}, {-171, 62}, big, Tone::Green,
                                               Icon::Bolt, page, "ButtonPlayClick", {}, 16)
                            .caption;
    MenuUi::MakeIconButton("ButtonGoHome", p, {0.5f, 0}, {-57, 62}, big, Tone::Blue, Icon::Back, page,
                           "ButtonGoHomeClick", {}, 0);
    MenuUi::MakeIconButton("ButtonHero", p, {0.5f, 0}, {57, 62}, big, Tone::Orange, Icon::Hero, page,
                           "ButtonHeroClick", {}, 0);
    // As with the other navigation buttons, the click goes by name to the page object, which
    // carries the PageAchievement.
    MenuUi::MakeIconButton("ButtonShop", p, {0.5f, 0}, {171, 62}, big, Tone::Green, Icon::Cart, page,
                           "ButtonShopClick", {}, 0);
}
