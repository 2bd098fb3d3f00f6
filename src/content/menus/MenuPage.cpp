// The main page's menu objects (see MenuPage.h).
#include "content/menus/MenuPage.h"

#include "content/menus/GearPage.h"
#include "content/menus/LanguagePickerBox.h"
#include "content/menus/MenuBoxes.h"
#include "content/menus/MenuUi.h"
#include "content/menus/MysteryBoxPage.h"
#include "content/menus/RevealPages.h"
#include "content/menus/ScratchCardPage.h"
#include "content/menus/SettingsBox.h"
#include "content/menus/ShopPage.h"
#include "content/menus/WheelPage.h"
#include "content/online/PlayerPanel.h"
#include "content/online/RankPage.h"
#include "content/online/ResultsPage.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "menus/boxes/MessageListLanguage.h"
#include "menus/display/ChangeHoverbooardSprite.h"
#include "menus/display/LabelBestFit.h"
#include "menus/display/LanguageLabel.h"
#include "menus/display/TotalsLabel.h"
#include "menus/pages/MainPageButtons.h"
#include "menus/pages/PagePlaceholder.h"
#include "menus/pages/RewardPagesDump.h"
#include "run/page/PageMainGame.h"
#include "services/RewardButtons.h"
#include "state/ButtonStatus.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"
#include "texts/MessageTexts.h"

using namespace engine;
using MenuUi::MakeIconButton;
using UiBuild::MakeRect;
using Icon = MenuArt::Icon;
using Tone = MenuArt::Tone;

namespace {

// Page roots sit above the main page's canvas; their own canvases draw over the 3D world.
constexpr int kPageCanvasOrder = 20;

GameObject* PageRoot(const char* name) {
    GameObject* root = GameObject::Create(name);
    GameObject* page = GameObject::Create("MainCamera", root->transform());
    auto* rt = page->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    page->AddComponent<Canvas>()->sortingOrder = kPageCanvasOrder;
    page->AddComponent<PagePlaceholder>();
    root->SetActive(false);
    return root;
}

void Caption(Label* label, LanguageLabel::TextList text) {
    if (!label) return;
    auto* language = label->gameObject()->AddComponent<LanguageLabel>();
    language->text = text;
}

// A counter: a dark pill with the item's icon, the number, and a plus button when given.
Label* Counter(const char* name, Transform* parent, float x, Icon icon, Label* number,
               TotalsLabel::Total total, GameObject* target, const char* plusOperation) {
    RectTransform* pill = MakeRect(name, parent, {0, 1}, {0, 1}, {x, -34}, {148, 46});
    MenuUi::Picture(pill, MenuArt::CounterPill(), false, true);
    RectTransform* iconRect = MakeRect("Icon", pill->transform(), {0, 0.5f}, {0, 0.5f}, {4, 0}, {50, 50});
    iconRect->pivot = {0, 0.5f};
    Image* iconImage = MenuUi::Picture(iconRect, MenuArt::IconOf(icon), false);
    iconImage->preserveAspect = true;
    // The boards in stock wear the board in use, as the shop and the run show it.
    if (icon == Icon::Board)
        iconImage->gameObject()->AddComponent<ChangeHoverbooardSprite>()->image = iconImage;
    if (!number)
        number = MenuUi::Text(MakeRect("Text", pill->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), 24,
                              MenuArt::Gold(), TextAlign::MiddleCenter);
    RectTransform* rt = number->gameObject()->GetComponent<RectTransform>();
    number->transform()->SetParent(pill->transform(), false);
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, 0};
    rt->SetOffsetMin({52, 0});
    rt->SetOffsetMax({plusOperation ? -38.0f : -10.0f, 0});
    number->fontSize = 24;
    number->font = MessageTexts::FontA();
    number->color = total == TotalsLabel::Total::Coins ? MenuArt::Gold() : Color::white();
    number->alignment = TextAlign::MiddleCenter;
    number->gameObject()->AddComponent<TotalsLabel>()->total = total;
    if (plusOperation) {
        RectTransform* plus =
            MakeRect("ButtonPlus", pill->transform(), {1, 0.5f}, {1, 0.5f}, {4, 0}, {40, 40});
        plus->pivot = {1, 0.5f};
        MenuUi::Picture(plus, MenuArt::IconOf(Icon::Plus), true)->preserveAspect = true;
        plus->gameObject()->AddComponent<Button>()->onClick.AddCall(target, plusOperation);
    }
    return number;
}

// The wheel button: greyed and refusing presses while no spin is left.
void WheelButton(PageMainGame* page, const MenuUi::IconButton& made) {
    auto* status = made.object->AddComponent<ButtonStatus>();
    status->myBackground = made.face;
    status->myText = made.caption;
    status->myIcon = made.icon;
    status->enableColorText = made.caption->color;
    page->butWheelSpin = made.object;
}

// The main page's rewarded videos, one offer at a time while a video is ready: a lollipop
// pack, a coin bag and a wheel spin; each watched video steps to the next offer. Each names what
// it gives and wears the video badge, so it reads as a video offer.
void VideoButtons(Transform* menu, GameObject* camera) {
    RectTransform* holder = MakeRect("RewardButtons", menu, {0, 1}, {0, 1}, {48, -488}, {78, 78});
    auto* offers = holder->gameObject()->AddComponent<RewardButtons>();
    const struct {
        const char* name;
        Icon icon;
        int prize;
        LanguageLabel::TextList caption;
    } kOffers[] = {{"ButtonVideoKeys", Icon::Key, 1, &AllLanguages::freeLollipopsText},
                   {"ButtonVideoCoins", Icon::CoinStack, 0, &AllLanguages::freeCoinsText},
                   {"ButtonVideoSpin", Icon::Wheel, 5, &AllLanguages::freeWheelText}};
    for (const auto& o : kOffers) {
        auto made = MakeIconButton(o.name, holder->transform(), {0.5f, 0.5f}, {0, 0}, {78, 78}, Tone::Green,
                                   o.icon, camera, "ButtonViewAdsClick", Arg(o.prize), 13);
        made.button->onClick.AddCall(holder->gameObject(), "UpdateButtons");
        // Two short lines under the icon: "FREE" over the prize.
        if (auto* rt = made.caption->gameObject()->GetComponent<RectTransform>()) rt->sizeDelta = {-4, 30};
        made.caption->horizontalOverflow = HorizontalWrapMode::Wrap;
        made.caption->fontSize = 12;
        Caption(made.caption, o.caption);
        RectTransform* badge =
            MakeRect("VideoBadge", made.object->transform(), {1, 1}, {1, 1}, {4, 4}, {30, 30});
        badge->pivot = {1, 1};
        MenuUi::Picture(badge, MenuArt::IconOf(Icon::Video), false)->preserveAspect = true;
        made.object->SetActive(false);
        offers->rewardButtons.emplace_back(made.object);
    }
}

}  // namespace

void MenuPage::Build(PageMainGame* page, GameObject* canvas) {
    GameObject* camera = page->gameObject();
    GameObject* container = page->containMainGame.get();
    // The main page's screen belongs to the main page: hidden with it while another page shows.
    if (container) canvas->transform()->SetParent(container->transform(), false);
    camera->AddComponent<MainPageButtons>();

    // ---- The page roots of the menu pages ----
    page->containHeroConstruct = PageRoot("ContainHeroConstruct");
    page->containAchievement = PageRoot("ContainAchievement");
    page->containShopItem = PageRoot("ContainShopItem");
    page->containHighScore = PageRoot("ContainHighScore");
    page->containOpenBox = PageRoot("ContainOpenBox");
    page->containWheelSpin = PageRoot("ContainWheelSpin");
    page->containScratchCard = PageRoot("ContainScratchCard");
    page->containRank = PageRoot("ContainRank");
    page->containNewStuffUnlocked = PageRoot("ContainNewStuffUnlocked");
    page->containHoverboardUnlocked = PageRoot("ContainHoverboardUnlocked");

    GameObject* menu = page->containUIMenu.get();
    if (!menu) return;
    Transform* m = menu->transform();

    // ---- Counters: coins, keys (with the free key), hoverboards (with the free board) ----
    Counter("CoinTotal", m, 84, Icon::Coin, nullptr, TotalsLabel::Total::Coins, camera, nullptr);
    Counter("KeyTotal", m, 240, Icon::Key, page->textTotalKeys.get(), TotalsLabel::Total::Keys, camera,
            "ButtonKeyMenuClick");
    Counter("SkisTotal", m, 396, Icon::Board, page->textTotalSkis.get(), TotalsLabel::Total::Hoverboards,
            camera, "ButtonSkisMenuClick");

    // ---- The player's panel: avatar, name, flag and badge ----
    PlayerPanel::Build(m);

    // ---- Side columns: settings and sharing on the left, the daily boxes on the right ----
    const Vector2 side{78, 78};
    // The left column's captions follow the language themselves; the right column's are the
    // page's labels, which its language refresh fills.
    struct SideButton {
        const char* name;
        Icon icon;
        Tone tone;
        const char* operation;
        LanguageLabel::TextList text;
        PageMainGame::TextRef PageMainGame::*caption;
    };
    const SideButton left[] = {
        {"ButtonSetting", Icon::Gear, Tone::Blue, "ButtonSettingClick", &AllLanguages::menuSetting, nullptr},
        {"ButtonRate", Icon::Star, Tone::Blue, "ButtonRateClick", &AllLanguages::menuRate, nullptr},
        {"ButtonShareFB", Icon::Share, Tone::Blue, "ButtonShareFacebook", &AllLanguages::menuShare, nullptr},
        {"ButtonInviteFB", Icon::Invite, Tone::Blue, "ButtonInviteFacebook", &AllLanguages::menuInvite,
         nullptr},
    };
    const SideButton right[] = {
        {"ButtonSpin", Icon::Wheel, Tone::Purple, "ButtonSpinWheel", nullptr, &PageMainGame::textButSpin},
        {"ButtonMissions", Icon::Target, Tone::Purple, "ButtonMissionsClick", nullptr,
         &PageMainGame::textButMission},
        {"ButtonChallenge", Icon::Bolt, Tone::Purple, "ButtonChallengeClick", nullptr,
         &PageMainGame::textButChallenge},
        {"ButtonTask", Icon::List, Tone::Purple, "ButtonTaskClick", nullptr, &PageMainGame::textButTask},
    };
    for (int i = 0; i < 4; ++i) {
        const float y = -112.0f - static_cast<float>(i) * 94.0f;
        const SideButton& l = left[i];
        Caption(MakeIconButton(l.name, m, {0, 1}, {48, y}, side, l.tone, l.icon, camera, l.operation, {}, 13)
                    .caption,
                l.text);
        const SideButton& r = right[i];
        auto made =
            MakeIconButton(r.name, m, {1, 1}, {-48, y}, side, r.tone, r.icon, camera, r.operation, {}, 13);
        page->*r.caption = made.caption;
        if (i == 0) WheelButton(page, made);
    }
    VideoButtons(m, camera);

    // ---- The page buttons along the bottom ----
    const Vector2 big{106, 96};
    auto hero = MakeIconButton("ButtonHero", m, {0.5f, 0}, {-171, 62}, big, Tone::Orange, Icon::Hero, camera,
                               "ButtonHeroClick", {}, 16);
    auto shop = MakeIconButton("ButtonShop", m, {0.5f, 0}, {-57, 62}, big, Tone::Green, Icon::Cart, camera,
                               "ButtonShopClick", {}, 16);
    auto topRun = MakeIconButton("ButtonTopRun", m, {0.5f, 0}, {57, 62}, big, Tone::Orange, Icon::Trophy,
                                 camera, "ButtonRankingClick", {}, 16);
    auto highScore = MakeIconButton("ButtonHighScore", m, {0.5f, 0}, {171, 62}, big, Tone::Orange,
                                    Icon::Crown, camera, "ButtonRankClick", {}, 16);
    page->textButHero = hero.caption;
    page->textButShop = shop.caption;
    page->textButTopRun = topRun.caption;
    page->textButHighScore = highScore.caption;

    // "Tap to play" over a soft band, above the hero's head and between the side columns.
    if (Label* tap = page->textTapToPlay.get()) {
        RectTransform* band = MakeRect("BandTapToPlay", m, {0.5f, 0}, {0.5f, 0}, {0, 360}, {290, 56});
        MenuUi::Picture(band, MenuArt::CounterPill(), false, true);
        band->transform()->SetSiblingIndex(tap->transform()->GetSiblingIndex());
        tap->color = MenuArt::Gold();
        tap->fontSize = 32;
        if (auto* rt = tap->gameObject()->GetComponent<RectTransform>()) {
            rt->anchorMin = rt->anchorMax = {0.5f, 0};
            rt->anchoredPosition = {0, 360};
            rt->sizeDelta = {270, 52};
        }
        tap->gameObject()->AddComponent<LabelBestFit>();
    }

    // ---- The boxes over the menu: settings (with the language picker over it), rate, share, invite ----
    // Built into the box roots the scene placed for them, when it did.
    GameObject* oldPicker = page->listLanguageBox.get();
    Transform* boxes = oldPicker && oldPicker->transform()->parent() ? oldPicker->transform()->parent()
                                                                     : canvas->transform();
    GameObject* setting = SettingsBox::Build(boxes, container, page->mesSetting.get());
    page->mesSetting = setting;
    MessageListLanguage* picker = LanguagePickerBox::Build(boxes, setting);
    if (oldPicker) Destroy(oldPicker);
    page->listLanguageBox = picker->gameObject();
    SettingsBox::SetPicker(setting, picker->gameObject());
    page->rateBox = MenuBoxes::BuildRate(boxes, page->rateBox.get());
    page->shareFBBox = MenuBoxes::BuildShare(boxes, page->shareFBBox.get());
    page->inviteFBBox = MenuBoxes::BuildInvite(boxes, page->inviteFBBox.get());
    Modules::mesSetting = page->mesSetting;
    Modules::listLanguageBox = page->listLanguageBox;
    Modules::rateBox = page->rateBox;
    Modules::shareFBBox = page->shareFBBox;
    Modules::inviteFBBox = page->inviteFBBox;

    // ---- The shop page and the results page ----
    ShopPage::Build(page->containShopItem.get());

    // ---- The prize pages ----
    RewardPagesDump::Register();
    MysteryBoxPage::Build(page->containOpenBox.get());
    WheelPage::Build(page->containWheelSpin.get());
    ScratchCardPage::Build(page->containScratchCard.get());
    RevealPages::BuildNewStuff(page->containNewStuffUnlocked.get());
    RevealPages::BuildHighScore(page->containHighScore.get());
    RevealPages::BuildHoverboard(page->containHoverboardUnlocked.get());
    ResultsPage::Build(page->containAchievement.get());
    RankPage::Build(page->containRank.get());
    GearPage::Build(page->containHeroConstruct.get());
}
