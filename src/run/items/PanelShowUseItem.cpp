// The countdown of one power-up slot (see PanelShowUseItem.h).
#include "run/items/PanelShowUseItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "run/hero/HeroController.h"
#include "run/items/ModulesItems.h"
#include "run/items/MoveSlotToRow.h"
#include "state/Modules.h"

using namespace engine;

void PanelShowUseItem::BindOperations(Operations<PanelShowUseItem>& ops) {
    // The name must match the string given to Invoke and CancelInvoke below.
    ops.Bind("DestroyPanel", &PanelShowUseItem::DestroyPanel);
}

bool PanelShowUseItem::IsFlight(TypeItems kind) {
    return kind == TypeItems::jetpack || kind == TypeItems::hoverbike || kind == TypeItems::jetball;
}

// Flights are tested first, because their own flags would otherwise stop their countdown. Other
// kinds stand still while the hero flies or jumps with a jumper, and whenever the game is not in
// play.
bool PanelShowUseItem::CountsNow(TypeItems kind) {
    if (IsFlight(kind)) return true;
    if (Modules::useRocket || Modules::useJumper || Modules::useCable || Modules::useJetBall) return false;
    return Modules::statusGame == StatusGame::play;
}

int PanelShowUseItem::WholeSeconds(float seconds) {
    return static_cast<int>(Mathf::RoundHalfEven(seconds));
}

// The drop is pushed once at the start, so a slot created above its row settles into it.
void PanelShowUseItem::Start() {
    PushSlot();
    ResetTime(timeUseItem);
    if (Transform* bar = transform()->Find("RunTime"))
        imgProgressBar = bar->gameObject()->GetComponent<Image>();
}

void PanelShowUseItem::PushSlot() {
    if (auto* drop = GetComponent<MoveSlotToRow>()) drop->Push();
}

void PanelShowUseItem::ResetTime(Vector2 newTime) {
    timeUseItem = newTime;
    const float t = Random::Range(newTime.x, newTime.y);
    // The drawn seconds are rounded before they become steps: 9.6 becomes 10 seconds, which is 500
    // steps at a fixed step of 0.02.
    totalTime = Modules::SecondsToTimePerFrame(WholeSeconds(t));
    removingPanel = false;
    runTimeCool = 0;
    handleContent = true;
    finishNormal = true;
    // Without this, a close already scheduled would still destroy the restarted slot.
    CancelInvoke("DestroyPanel");
}

void PanelShowUseItem::FixedUpdate() {
    // At game over the slot goes at once, with no closing animation, no EndContent and no
    // renumbering of its neighbours.
    if (Modules::statusGame == StatusGame::over) {
        Destroy(gameObject());
        return;
    }
    if (removingPanel) return;
    if (runTimeCool < totalTime) {
        if (CountsNow(codeItemNow)) ++runTimeCool;
        // The bar shows the share that is left: 125 of 500 steps gone gives 0.75.
        if (Image* bar = imgProgressBar.get())
            bar->fillAmount = totalTime > 0 ? static_cast<float>(totalTime - runTimeCool) / totalTime : 0;
        return;
    }
    // Without a hero, a hoverboard slot keeps waiting here, while other kinds close without
    // calling EndContent.
    HeroController* hero =
        Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
    // A board's ride ends on the ground, never in the middle of a jump.
    if (codeItemNow == TypeItems::hoverboard && !(hero && hero->IsFinishJump())) return;
    if (handleContent && hero) EndContent();
    if (Image* bar = imgProgressBar.get()) bar->fillAmount = 0;
    // This sets removingPanel, so the steps that follow return early and the ending runs once.
    SetClosePanel();
}

// The hero is used without a check, so call this only once it is known to exist, as FixedUpdate
// does.
void PanelShowUseItem::EndContent() {
    HeroController* hero = Modules::mainCharacter->GetComponent<HeroController>();
    switch (codeItemNow) {
        case TypeItems::sneaker:
            hero->RemovePowerItem();
            break;
        case TypeItems::magnet:
            hero->RemoveMagnetItem(true);
            break;
        case TypeItems::xpoint:
            hero->RemoveXPointItem();
            break;
        case TypeItems::hoverboard:
            // finishNormal is false only after RemovePanel, which tells the hero whether the ride
            // ran its full time.
            hero->RemoveSkisItem(true, finishNormal);
            break;
        case TypeItems::doubleCoin:
            hero->RemoveDoubleCoinItem(true);
            break;
        default:
            // A flight ends when its slot is gone: the hero's hover lets go then.
            break;
    }
}

// Nothing closes here: the count jumps to its end and the next FixedUpdate does the rest, so a
// hoverboard slot still waits for the hero to land.
void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    finishNormal = false;
    runTimeCool = totalTime;
}

void PanelShowUseItem::SetClosePanel() {
    if (Animator* a = GetComponent<Animator>()) a->SetTrigger("TriClose");
    // Cancelling first keeps a single DestroyPanel pending if this is called twice; the 0.3
    // seconds leave the closing animation time to show.
    CancelInvoke("DestroyPanel");
    Invoke("DestroyPanel", 0.3f);
    removingPanel = true;
}

bool PanelShowUseItem::LastTime() const {
    return runTimeCool >= totalTime && !removingPanel;
}

void PanelShowUseItem::DestroyPanel() {
    if (Transform* parent = transform()->parent()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* other = parent->GetChild(i)->gameObject()->GetComponent<PanelShowUseItem>();
            if (!other || other == this) continue;
            // Taking off 2 keeps the column and lowers the row by one: when slot 1 closes, 3
            // becomes 1 and 5 becomes 3. Each changed slot needs a push, as MoveSlotToRow stays
            // idle without one.
            if (other->numberSlot % 2 == numberSlot % 2 && other->numberSlot > numberSlot) {
                other->numberSlot -= 2;
                other->PushSlot();
            }
        }
    }
    Destroy(gameObject());
}
