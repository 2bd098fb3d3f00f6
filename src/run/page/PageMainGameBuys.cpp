// PageMainGame: the run's item buttons (head start and score booster) and the opening of the
// score-booster buy box.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/items/ModulesItems.h"
#include "run/page/ButtonItemBuy.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// Where the buttons sit in their holder: the score booster at the bottom, a head start above it.
constexpr float kRowAbove = 120;

}  // namespace

void PageMainGame::BindBuyOperations(Operations<PageMainGame>& ops) {
    ops.Bind("CreateButtonItemBuys", &PageMainGame::CreateButtonItemBuys);
    ops.Bind("ReCreateButtonItemBuys", &PageMainGame::ReCreateButtonItemBuys);
    ops.Bind("BuyScoreBooster", &PageMainGame::BuyScoreBooster);
}

void PageMainGame::CreateButtonItemBuys() {
    if (Modules::totalHeadStart >= 1)
        CallButtonItemBuy(0, Modules::totalScoreBooster >= 1 ? kRowAbove : 0, Modules::iconHeadStart,
                          Modules::totalHeadStart, "headStart");
    CallButtonItemBuy(0, 0, Modules::iconScoreBooster, Modules::totalScoreBooster, "scoreBooster");
    // No hoverbike until the hero's checks see open sky: the head start shows its lock.
    Modules::SetAllowHoverbike(false);
}

void PageMainGame::CallButtonItemBuy(float pointX, float pointY, const SpritePtr& iconButton, int totalTime,
                                     const std::string& codeItem) {
    GameObject* templ = panelShowBuyItems.get();
    GameObject* holder = containButtonBuy.get();
    if (!templ || !holder) return;
    GameObject* copy = Instantiate(templ, holder->transform(), false);
    copy->transform()->localPosition = {pointX, pointY, 0};
    copy->SetActive(true);
    auto* button = copy->GetComponent<ButtonItemBuy>();
    if (!button) button = copy->AddComponent<ButtonItemBuy>();
    button->codeItem = codeItem;
    button->AutoHide();
    if (Transform* icon = copy->transform()->Find("Icon"))
        if (auto* image = icon->gameObject()->GetComponent<Image>()) image->sprite = iconButton;
    if (Transform* number = copy->transform()->Find("Number"))
        if (auto* label = number->gameObject()->GetComponent<Label>()) {
            label->text = totalTime < 1 ? "0" : std::to_string(totalTime);
            label->alignment = TextAlign::LowerRight;
        }
    // The lock tells whether a head start can be taken now; the allowance switches it later.
    if (Transform* lock = copy->transform()->Find("IconLock")) {
        const bool locked = codeItem == "headStart" && !Modules::allowUseHoverbike;
        lock->gameObject()->SetActive(locked);
        for (Transform* part : lock->children()) part->gameObject()->SetActive(locked);
    }
    if (auto* animator = copy->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
}

void PageMainGame::ReCreateButtonItemBuys() {
    if (GameObject* holder = containButtonBuy.get())
        for (Transform* child : holder->transform()->children()) {
            // Gone at the frame's end; out of the holder now, so the new buttons are the only ones.
            child->gameObject()->SetActive(false);
            Destroy(child->gameObject());
        }
    CreateButtonItemBuys();
}

void PageMainGame::BuyScoreBooster() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    GameObject* box = mesBuyScoreMore.get();
    if (!box) return;
    box->SetActive(true);
    if (auto* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
    box->SendMessage("StartShowMessage");
}
