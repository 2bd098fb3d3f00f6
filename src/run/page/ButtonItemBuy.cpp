// The in-run item buttons (see ButtonItemBuy.h).
#include "run/page/ButtonItemBuy.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/hero/HeroController.h"
#include "run/items/HeroPickups.h"
#include "run/items/MoveSlotToRow.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tasks/TaskData.h"

using namespace engine;

namespace {

// Handles taps on the two in-run item buttons, told apart by codeItem: each use takes one item
// from the saved stock, updates the number shown and hands the effect to the hero's HeroPickups. A
// head start button closes as soon as its stock is gone, while a score booster button stays for
// kHideDelay so that a tap can open the purchase. The stocks live in Modules, so the buttons hold
// no count of their own.
HeroController* Hero() {
    GameObject* hero = Modules::mainCharacter.get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

}  // namespace

void ButtonItemBuy::BindOperations(Operations<ButtonItemBuy>& ops) {
    ops.Bind("ClickButton", &ButtonItemBuy::ClickButton);
    ops.Bind("AutoHide", &ButtonItemBuy::AutoHide);
    // CancelInvoke and Invoke below use this same string, so a rename has to change them together.
    ops.Bind("HideButton", &ButtonItemBuy::HideButton);
    ops.Bind("AddForeDown", &ButtonItemBuy::AddForeDown);
    ops.Bind("RemoveGuide", &ButtonItemBuy::RemoveGuide);
    ops.Bind("ShowTextBegin", &ButtonItemBuy::ShowTextBegin);
}

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play) return;
    if (codeItem == "headStart")
        ClickHeadStart();
    else if (codeItem == "scoreBooster")
        ClickScoreBooster();
}

void ButtonItemBuy::ClickHeadStart() {
    if (!Modules::allowUseHoverbike) return;
    // The guide's end and the head start it uses are one commit.
    SaveLoadData::Batch batch;
    HeroController* hero = Hero();
    if (Modules::gameGuide == "YES") {
        // While the guide runs, a head start works only at step 6; a tap at another step leaves
        // both the guide and the stock untouched.
        if (Modules::stepGuide != 6) return;
        Modules::stepGuide = 7;
        if (hero)
            if (auto* pickups = hero->GetComponent<HeroPickups>()) pickups->UseDoubleCoin();
        if (GameObject* guide = Modules::panelGameGuide.get()) {
            if (Transform* icon = guide->transform()->Find("IconItemBuy"))
                if (auto* image = icon->gameObject()->GetComponent<Image>()) image->SetEnabled(false);
            guide->SetActive(false);
        }
        // ClickScoreBooster ignores taps while this is "YES", so saving "NO" is also what opens up
        // the other button.
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
        // The hero ends the guide the same way after a board; it also outlives this button,
        // which the last head start closes long before the second is up.
        if (hero) hero->Invoke("RemoveGuide", 1);
    }
    // The guide's tap falls through to here and spends a head start like an ordinary one. The
    // stock is lowered and saved before the ride starts; from 1 it goes to 0, the label shows 0
    // and the test below closes the button.
    if (Modules::totalHeadStart >= 1) {
        Modules::totalHeadStart -= 1;
        Modules::SaveHeadStart();
        ShowNumber(Modules::totalHeadStart);
        Modules::PlayAudioClipFree(Modules::audioUpSkis);
        if (hero)
            if (auto* pickups = hero->GetComponent<HeroPickups>())
                pickups->RunFunctionItem(TypeItems::hoverbike, hero->transform()->position().x, true);
    }
    // Also reached with nothing in stock, in which case the tap does no more than close the
    // button.
    if (Modules::totalHeadStart <= 0) {
        Modules::totalHeadStart = 0;
        Close();
    }
}

void ButtonItemBuy::ClickScoreBooster() {
    if (Modules::gameGuide == "YES") return;
    if (Modules::totalScoreBooster < 1) {
        // Only a fully shown button sells: a tap while it opens or closes does nothing.
        auto* animator = GetComponent<Animator>();
        // The state name must match the one in the button's animator; without an Animator the tap
        // sells nothing.
        if (animator && animator->GetCurrentAnimatorStateInfo(0).IsName("PanelItemBuyShow"))
            if (PageMainGame* page = PageMainGame::OnMainCamera()) page->BuyScoreBooster();
        return;
    }
    // The multiplier level starts at 1, so this allows seven boosters a run.
    if (Modules::countScoreUse > Modules::maxUseScorebooster) {
        Close();
        return;
    }
    TaskData::Report(TaskEvent::scoreBoosterUsed);
    Modules::totalScoreBooster -= 1;
    Modules::SaveScoreBooster();
    ShowNumber(Modules::totalScoreBooster);
    Modules::PlayAudioClipFree(Modules::audioUpSkis);
    if (HeroController* hero = Hero())
        if (auto* pickups = hero->GetComponent<HeroPickups>())
            pickups->RunFunctionItem(TypeItems::scoreBooster, hero->transform()->position().x, true);
    if (PageMainGame* page = PageMainGame::OnMainCamera()) page->RunEffectScoreBooster();
    if (Modules::totalScoreBooster <= 0) {
        Modules::totalScoreBooster = 0;
        ShowNumber(0);
        // Still tappable meanwhile: a tap now opens the buy box.
        CancelInvoke("HideButton");
        Invoke("HideButton", kHideDelay);
    }
}

// Needs a child named "Number" with a Label; without it the count is simply not shown. Counts
// below 1 read "0".
void ButtonItemBuy::ShowNumber(int count) {
    if (Transform* number = transform()->Find("Number"))
        if (auto* label = number->gameObject()->GetComponent<Label>()) {
            label->text = count < 1 ? "0" : std::to_string(count);
            label->alignment = TextAlign::LowerRight;
        }
}

// Only starts the closing animation. The object stays active, and without an Animator nothing
// happens.
void ButtonItemBuy::Close() {
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("TriClose");
}

// Starts the hide delay again from now, so repeated calls push the hiding back instead of adding
// further calls.
void ButtonItemBuy::AutoHide() {
    CancelInvoke("HideButton");
    Invoke("HideButton", kHideDelay);
}

void ButtonItemBuy::HideButton() {
    // A player holding score boosters keeps both buttons for the whole run.
    if (Modules::totalScoreBooster > 0) return;
    Close();
}

// Removes this button for good, after calling Push on its neighbours in the shared container.
// Children that are not item buttons, or that carry the same codeItem, are left alone.
void ButtonItemBuy::AddForeDown() {
    if (GameObject* buttons = Modules::containButtonBuy.get())
        for (Transform* child : buttons->transform()->children()) {
            GameObject* other = child->gameObject();
            if (other == gameObject()) continue;
            const auto* button = other->GetComponent<ButtonItemBuy>();
            if (!button || button->codeItem == codeItem) continue;
            if (auto* fall = other->GetComponent<MoveSlotToRow>()) fall->Push();
        }
    // Runs even when the container is gone, so the button is removed either way.
    Destroy(gameObject());
}

// Forwards to the hero, which owns the guide's ending; ClickHeadStart schedules the hero's method
// directly and does not pass through here.
void ButtonItemBuy::RemoveGuide() {
    if (HeroController* hero = Hero()) hero->RemoveGuide();
}

// Without a hero in the scene this does nothing, like the forward above.
void ButtonItemBuy::ShowTextBegin() {
    if (HeroController* hero = Hero()) hero->ShowTextBegin();
}
