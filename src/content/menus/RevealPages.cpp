// The reveal pages' objects (see RevealPages.h).
#include "content/menus/RevealPages.h"

#include "content/menus/MenuUi.h"
#include "content/menus/RewardArt.h"
#include "content/menus/RewardPageUi.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "menus/display/EffectUpScore.h"
#include "menus/display/LanguageLabel.h"
#include "menus/pages/ContainNewStuffUnlocked.h"
#include "menus/pages/MenuPages.h"
#include "menus/pages/PageHighScore.h"
#include "menus/pages/PageUnlockHoverboard.h"
#include "state/GameLayers.h"
#include "texts/AllLanguages.h"

using namespace engine;
using Icon = MenuArt::Icon;
using UiBuild::MakeRect;

namespace {

// Where the hero runs in: far below the track, filmed by the page's own camera, which sees only
// heroes, under the page's own light.
HeroShow::Stage HeroStage() {
    HeroShow::Stage stage;
    stage.pointBeginHero = {0, -500, 7};
    stage.pointShowHero = {0, -500, 1};
    stage.angleBeginHero = {0, 180, 0};
    stage.scaleHero = {1, 1, 1};
    stage.speedMove = 3;
    return stage;
}

// Hangs the camera and the light on root, not on the page object. Their numbers belong with
// HeroStage: the camera is 2.4 above the stage floor and 8.5 in front of the stopping point, so a
// tilt of 8 degrees drops its axis by about 1.2 there and aims it at the middle of the hero. Move
// one and the other must follow.
void Film(GameObject* root, Color background) {
    GameObject* camera = GameObject::Create("HeroCamera", root->transform());
    camera->transform()->localPosition = {0, -497.6f, -7.5f};
    camera->transform()->SetLocalEulerAngles({8, 0, 0});
    auto* cam = camera->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = background;
    // One bit, for the hero layer alone: an object on another layer is not drawn by this camera,
    // even when it stands on the stage.
    cam->cullingMask = 1u << GameLayers::kHero;
    cam->fieldOfView = 50;
    cam->depth = 5;
    GameObject* sun = GameObject::Create("Light", root->transform());
    sun->transform()->SetLocalEulerAngles({40, -25, 0});
    sun->AddComponent<Light>()->intensity = 1.15f;
}

// A soft glow behind where the hero stops, a title and "Tap to continue" over a tap-anywhere
// layer (transparent, so the stage shows through).
Label* Titles(Transform* p, GameObject* page, const char* tapOperation, Label** tapText) {
    // Alpha 0 hides the fill, but the button on it still has the full page as its area. It is made
    // before the texts so that they come after it in the page.
    RewardPageUi::Backdrop(p, Color{0, 0, 0, 0}, page, tapOperation);
    Label* title = RewardPageUi::Text("TextTitle", p, {0.5f, 1}, {0, -110}, {440, 70}, 44, MenuArt::Gold());
    *tapText = RewardPageUi::Text("TextTapToContinue", p, {0.5f, 0}, {0, 70}, {440, 56}, 32, Color::white());
    // Two labels go back to the caller: the title as the result, the tap hint through tapText,
    // which is written unconditionally and so must point somewhere.
    return title;
}

}  // namespace

// The page component receives only the stage here. The three labels get their words from a
// LanguageLabel each, so no pointer to them is kept.
void RevealPages::BuildNewStuff(GameObject* root) {
    GameObject* page = MenuPages::PageObject(root);
    // Leaving before Film means that a root without a page object gets no camera or light either.
    if (!page) return;
    Film(root, Color::FromRGBA8(60, 40, 120));
    auto* reveal = page->AddComponent<ContainNewStuffUnlocked>();
    reveal->stage = HeroStage();
    Label* tap = nullptr;
    Label* title = Titles(page->transform(), page, "TapToContinue", &tap);
    title->gameObject()->AddComponent<LanguageLabel>()->text = &AllLanguages::menuHero;
    tap->gameObject()->AddComponent<LanguageLabel>()->text = &AllLanguages::otherTapContinue;
    Label* unlocked = RewardPageUi::Text("TextUnlocked", page->transform(), {0.5f, 1}, {0, -166}, {400, 50},
                                         34, Color::white());
    unlocked->gameObject()->AddComponent<LanguageLabel>()->text = &AllLanguages::otherUnlockedItem;
}

// Same stage and titles as BuildNewStuff, but the labels get no LanguageLabel: their pointers go
// into PageHighScore, which therefore has to supply the words.
void RevealPages::BuildHighScore(GameObject* root) {
    GameObject* page = MenuPages::PageObject(root);
    if (!page) return;
    Film(root, Color::FromRGBA8(30, 60, 130));
    auto* best = page->AddComponent<PageHighScore>();
    best->stage = HeroStage();
    Label* tap = nullptr;
    best->textTitleHighScore = Titles(page->transform(), page, "TapToContinue", &tap);
    best->textTapToContinue = tap;
    Label* score = RewardPageUi::Text("TextHighScore", page->transform(), {0.5f, 1}, {0, -180}, {420, 80}, 64,
                                      Color::white());
    score->gameObject()->AddComponent<EffectUpScore>();
    best->textHighScore = score;
}

// Needs no stage, camera or light, because the board is a flat picture. The backdrop is opaque for
// the same reason, and a tap on it calls "TapScene".
void RevealPages::BuildHoverboard(GameObject* root) {
    GameObject* page = MenuPages::PageObject(root);
    if (!page) return;
    Transform* p = page->transform();
    auto* reveal = page->AddComponent<PageUnlockHoverboard>();
    reveal->hoverbardReward = 1;
    RewardPageUi::Backdrop(p, Color::FromRGBA8(20, 70, 110), page, "TapScene");

    RectTransform* stage = MakeRect("Stage", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {360, 360});
    RectTransform* board =
        MakeRect("ContainItemBonus", stage->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {230, 230});
    // The animator scales the container, so whatever is placed inside it grows along with it.
    RewardPageUi::PopAnimator(board->gameObject());
    reveal->containItemBonus = board->gameObject();

    Transform* holder = MakeRect("Templates", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0})->transform();
    // Only the holder is switched off. The templates below it keep their own active flag, so they
    // stay hidden here while a copy under an active parent needs no further switching on.
    holder->gameObject()->SetActive(false);
    RectTransform* aura = MakeRect("EffectAura", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {360, 360});
    MenuUi::Picture(aura, RewardArt::Glow(), false);
    RewardPageUi::PopAnimator(aura->gameObject());
    reveal->effectAura = aura->gameObject();
    RectTransform* model = MakeRect("Hoverboard", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {230, 230});
    MenuUi::Picture(model, MenuArt::IconOf(Icon::Board), false)->preserveAspect = true;
    reveal->hoverboardPrefab = model->gameObject();

    reveal->textTitleItem =
        RewardPageUi::Text("TextTitleItem", p, {0.5f, 0.5f}, {0, -200}, {440, 100}, 38, MenuArt::Gold());
    reveal->textStatus =
        RewardPageUi::Text("TextStatus", p, {0.5f, 0}, {0, 80}, {440, 56}, 32, Color::white());
}
