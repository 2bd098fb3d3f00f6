// The services' part of the main scene (see ServicesScene.h).
#include "content/services/ServicesScene.h"

#include "content/art/MenuArt.h"
#include "content/services/ServicesFreeStuff.h"
#include "content/services/ServicesNotifications.h"
#include "content/services/ServicesUi.h"
#include "content/UiBuild.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Canvas.h"
#include "menus/boxes/MessageSetting.h"
#include "menus/shop/PageShopItems.h"
#include "run/page/PageMainGame.h"
#include "services/CooldownKey.h"
#include "services/CooldownSkis.h"
#include "services/CorvanController.h"
#include "services/LocalNotificationManager.h"
#include "services/MediationAdsController.h"
#include "services/PopupMultyplyCoin.h"
#include "state/Modules.h"

using namespace engine;
using namespace ServicesUi;
using Pic = ServicesPictures::Icon;

namespace {

// The canvas for what the main page holds no root for.
Transform* OwnCanvas() {
    static Ref<GameObject> made;
    if (GameObject* c = made.get()) return c->transform();
    GameObject* canvas = GameObject::Create("CanvasServices");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->sortingOrder = 30;
    made = canvas;
    return canvas->transform();
}

// A box root of the page's, or a new one when the page published none.
GameObject* BoxRoot(PageMainGame::ObjectRef& field, const char* name) {
    if (GameObject* root = field.get()) return root;
    GameObject* box = UiBuild::Fill(name, OwnCanvas())->gameObject();
    Tweens::MakeBoxAnimator(box);
    box->SetActive(false);
    field = box;
    return box;
}

// The free-key or free-hoverboard box: its picture, the note, the progress toward the next
// free reward and the claim button under it.
template <class Cooldown>
void BuildFreeBox(GameObject* root, Pic icon, Color band, const Ref<Label>& stock) {
    Transform* t = root->transform();
    auto* shade = UiBuild::Fill("Shade", t)->gameObject()->AddComponent<Image>();
    shade->color = Color{0, 0, 0, 0.55f};
    Image* panel = Panel("Panel", t, {0, 10}, {400, 470}, Cream());
    Transform* p = panel->transform();
    Panel("Band", p, {0, 190}, {400, 90}, band);
    Label* title = Text("TextTitle", p, {0, 192}, {330, 70}, 30, Color::white());
    Panel("IconBack", p, {0, 78}, {136, 136}, Color{band.r, band.g, band.b, 0.18f});
    Icon("Icon", p, {0, 78}, 116, icon);
    Label* info = Text("TextInfo", p, {0, -26}, {350, 70}, 20, Ink());
    Panel("BarBack", p, {0, -88}, {320, 26}, Color{0, 0, 0, 0.12f});
    Image* bar = Panel("BarProgress", p, {0, -88}, {320, 26}, band);
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillOrigin = Image::kOriginLeft;
    bar->fillAmount = 0;

    // One click arms the claim and the reward call on the same button grants it.
    Button* claim = MakeButton("ButtonViewAds", p, {0, -166}, {290, 74}, Green(), root, "ButtonViewAdsClick");
    claim->onClick.AddCall(root, "CallReward", Arg(true));
    Label* status = Caption(claim, 28);
    // The close sign every other box has, at the panel's corner.
    RectTransform* close = UiBuild::MakeRect("ButtonClose", p, {1, 1}, {1, 1}, {14, 14}, {58, 58});
    close->pivot = {1, 1};
    auto* sign = close->gameObject()->AddComponent<Image>();
    sign->sprite = MenuArt::IconOf(MenuArt::Icon::Close);
    sign->preserveAspect = true;
    close->gameObject()->AddComponent<Button>()->onClick.AddCall(root, "ButtonCloseClick");

    auto* cooldown = root->AddComponent<Cooldown>();
    cooldown->messageBox = root;
    cooldown->runProgress = bar;
    cooldown->textNumMenu = stock;
    cooldown->textTitle = title;
    cooldown->textInfo = info;
    cooldown->textStatus = status;
}

// The coin-multiplier popup: seven zones under a swinging arrow, Stop and Collect. No page
// opens it yet; it waits in the scene, hidden.
void BuildMultiplyCoin() {
    GameObject* root = UiBuild::Fill("PopupMultyplyCoin", OwnCanvas())->gameObject();
    auto* shade = root->AddComponent<Image>();
    shade->color = Color{0, 0, 0, 0.6f};
    Image* panel = Panel("Panel", root->transform(), {0, 0}, {440, 420}, Cream());
    Transform* p = panel->transform();
    Icon("IconCoin", p, {-60, 130}, 70, Pic::Coin);
    Label* coins = Text("TextCoins", p, {40, 130}, {200, 60}, 40, Ink(), "0");
    // The player's total after Collect: the popup's own label, never the run's counter.
    Label* total = Text("TextTotalCoin", p, {0, 185}, {300, 36}, 22, Ink(), "");
    auto* popup = root->AddComponent<PopupMultyplyCoin>();
    const Color zones[] = {Color::FromRGBA8(233, 86, 86),  Color::FromRGBA8(244, 160, 60),
                           Color::FromRGBA8(240, 208, 70), Color::FromRGBA8(110, 196, 100),
                           Color::FromRGBA8(240, 208, 70), Color::FromRGBA8(244, 160, 60),
                           Color::FromRGBA8(233, 86, 86)};
    const float widths[] = {43, 37, 44, 92, 44, 37, 43};
    float x = -170;
    for (int i = 0; i < 7; ++i) {
        const float w = widths[i];
        Panel("Zone", p, {x + w / 2, 20}, {w - 2, 56}, zones[i]);
        popup->multipliersTexts[i] = Text("TextMultiplier", p, {x + w / 2, 20}, {w, 56}, 18, Color::white());
        x += w;
    }
    GameObject* arrow = Icon("Arrow", p, {0, 70}, 40, Pic::Arrow)->gameObject();
    Button* stop =
        MakeButton("ButtonStop", p, {0, -120}, {240, 70}, Color::FromRGBA8(235, 82, 82), root, "ButtonStop");
    Caption(stop, 28, "STOP");
    Button* collect = MakeButton("ButtonCollect", p, {0, -120}, {240, 70}, Green(), root, "ButtonCollect");
    Caption(collect, 28, "OK");
    popup->arrow = arrow;
    popup->coinsText = coins;
    popup->textCoin = total;
    popup->buttonStop = stop->gameObject();
    popup->buttonCollect = collect->gameObject();
    popup->coinsAmount = 100;
    // The arrow's pivot is its middle, so positions are those of the zones' centre line.
    arrow->GetComponent<RectTransform>()->anchoredPosition = {0, 70};
    root->SetActive(false);
}

// The menu's calls into the services: the shop's video offers and the settings box's
// notification switch. Each looks the service up when it is used.
void ConnectHooks() {
    PageShopItems::showRewardVideo = [](int reward) {
        if (CorvanController* c = CorvanController::Instance.get()) c->ShowRewardVideo(reward);
    };
    MessageSetting::notifications.status = [] {
        LocalNotificationManager* m = LocalNotificationManager::Instance.get();
        return m && m->NotificationsStatus();
    };
    MessageSetting::notifications.enable = [] {
        if (LocalNotificationManager* m = LocalNotificationManager::Instance.get()) m->EnableNotifications();
    };
    MessageSetting::notifications.disable = [] {
        if (LocalNotificationManager* m = LocalNotificationManager::Instance.get()) m->DisableNotifictions();
    };
}

}  // namespace

void ServicesScene::Build() {
    ServicesNotifications::Build();
    GameObject* camera = GameObject::Find(MediationAdsController::kPathMainPage);
    PageMainGame* page = camera ? camera->GetComponent<PageMainGame>() : nullptr;
    if (!page) return;
    BuildFreeBox<CooldownKey>(BoxRoot(page->getKeysBox, "GetKeysBox"), Pic::Lollipop,
                              Color::FromRGBA8(236, 84, 150), page->textTotalKeys);
    BuildFreeBox<CooldownSkis>(BoxRoot(page->getSkisBox, "GetSkisBox"), Pic::Hoverboard,
                               Color::FromRGBA8(52, 150, 230), page->textTotalSkis);
    BuildMultiplyCoin();
    if (GameObject* shop = page->containShopItem.get())
        if (Transform* cam = shop->transform()->Find("MainCamera"))
            if (auto* items = cam->gameObject()->GetComponent<PageShopItems>())
                ServicesFreeStuff::Attach(items->panelFreeStuff.get());
    ConnectHooks();
}
