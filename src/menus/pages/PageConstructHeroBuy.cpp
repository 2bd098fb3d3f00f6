// The gear page's buy and trial buttons (see PageConstructHero.h): buying the focused item
// with coins (or choosing it when owned), trying it for one run, and the short failure text.
#include <algorithm>
#include <climits>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/pages/ChangeImageClick.h"
#include "menus/pages/CheckMatUnlock.h"
#include "menus/pages/PageConstructHero.h"
#include "menus/pages/PageConstructHeroTwin.h"
#include "menus/shop/ShopRules.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"
#include "texts/MessageTexts.h"

using namespace engine;

namespace {

using Kind = PageConstructHero::Kind;

// A hero bought while no account avatar is linked gives the player that hero's picture.
void AvatarOfHero(const std::string& code) {
    // The text "Null" in fbID means no account is linked; with a linked account the picture is
    // left alone. For code "001" the link becomes linkAvatarNull followed by "001.jpg".
    if (Modules::fbID == "Null") Modules::fbLinkAvatar = Modules::linkAvatarNull + code + ".jpg";
}

// The thumbnail of `code` in a list, if it is there.
GameObject* Thumbnail(GameObject* content, const std::string& code) {
    if (!content) return nullptr;
    // Only direct children are searched, and the first one whose ChangeImageClick carries the code
    // wins. Children without that component are passed over.
    for (Transform* child : content->transform()->children())
        if (auto* click = child->gameObject()->GetComponent<ChangeImageClick>();
            click && click->codeObject == code)
            return child->gameObject();
    return nullptr;
}

// The lock picture is the thumbnail's second child, so the child order of the item templates
// matters here. A null item, or one with fewer than two children, is left as it is, which lets
// callers pass a failed Thumbnail search straight in.
void ShowLock(GameObject* item, bool on) {
    if (item && item->transform()->childCount() > 1)
        item->transform()->GetChild(1)->gameObject()->SetActive(on);
}

}  // namespace

void PageConstructHero::ButtonCoinHeroClick() {
    BuyPress(Kind::hero);
}
void PageConstructHero::ButtonCoinSkisClick() {
    BuyPress(Kind::skis);
}
void PageConstructHero::ButtonCoinJetpackClick() {
    BuyPress(Kind::jetpack);
}
void PageConstructHero::ButtonCoinBoatClick() {
    BuyPress(Kind::boat);
}

// Plays the unlock effect on a thumbnail by hanging a copy of the shared template under it. The
// position and scale are set after parenting because they are local to the thumbnail, and the copy
// is switched on explicitly so that it shows even when the template is inactive.
void PageConstructHero::ThumbEffect(GameObject* item) {
    GameObject* effect = Modules::parUnlockB.get();
    if (!item || !effect) return;
    GameObject* copy = Instantiate(effect, item->transform(), false);
    copy->transform()->localPosition = pointShowThumEffect;
    copy->transform()->localScale = scaleShowThumEffect;
    copy->SetActive(true);
}

// One press has three outcomes: an owned item is chosen at no cost, a price above the coins shows
// the failure text, and otherwise the item is paid for, unlocked and put in use. The Twin supplies
// pointers to the kind's own fields, so writes through it change the page and the state holder
// directly.
void PageConstructHero::BuyPress(Kind kind) {
    Twin t = TwinOf(kind);
    // While the failure text is up, presses are ignored; ResetValueOrigin clears the flag when the
    // text goes back.
    if (*t.showError) return;
    // The price and the code come from the catalogue entry; a code no entry has buys nothing.
    const std::optional<GearItem> item = GearItem::Find(kind, *t.codeChoose);
    if (!item) return;
    const std::string code = item->code;
    if (t.Owned(code)) {
        ChooseOwned(kind, code);
        if (kind == Kind::hero) AvatarOfHero(code);
        Modules::PlayAudioClipFree(Modules::audioButton);
        return;
    }
    const long long price = item->Price();
    // Having exactly the price is enough: 500 coins buy an item costing 500 and leave 0, while 499
    // coins end here with nothing changed but the button text. The comparison is made in long long
    // so that a large price is not cut down before it is checked.
    if (static_cast<long long>(Modules::totalCoin) < price) {
        ShowMessageError(kind, MessageTexts::Of(AllLanguages::heroNotEnough()));
        Modules::PlayAudioClipFree(Modules::audioButton);
        return;
    }
    {
        // The coins, the unlock, the choice, the group and the trial list last together.
        SaveLoadData::Batch batch;
        const int cost = static_cast<int>(std::min<long long>(price, INT_MAX));
        // Counted before the new code joins listUnlock, so the boat report below carries the
        // number owned before this purchase: buying a second boat reports 1. Moving this line
        // below the push_back would shift every reported count by one.
        const int boatsOwned = static_cast<int>(Modules::listBoatUnlock.size());
        ApllyTaskSpend(cost);
        switch (kind) {
            case Kind::skis:
                TaskData::Report(TaskEvent::hoverboardUnlocked);
                break;
            case Kind::jetpack:
                TaskData::Report(TaskEvent::jetpackUnlocked);
                break;
            case Kind::boat:
                TaskData::Report(TaskEvent::boatUnlocked, static_cast<float>(boatsOwned));
                break;
            case Kind::hero:
                break;
        }
        Modules::totalCoin -= cost;
        Modules::SaveCoin();
        if (Label* coins = textCoin.get()) coins->text = std::to_string(Modules::totalCoin);
        if (Label* value = t.textValue->get()) value->text = MessageTexts::Of(AllLanguages::heroSelected());
        // From here the code counts as unlocked and is also the one in use, so a purchase needs no
        // second press to choose the item. Each list or code is changed first and saved straight
        // after.
        t.listUnlock->push_back(code);
        t.saveUnlock();
        *t.codeUse = code;
        t.saveUse();
        if (kind == Kind::hero) {
            // The group in use must follow the hero in use; the new-best page, for one, picks its
            // voice lines by groupId.
            Modules::groupId = groupHeroNow;
            Modules::SaveGroupId();
        }
        Modules::rebuildMenuHero = true;
        if (kind == Kind::hero) AvatarOfHero(code);
        // An owned item no longer belongs among the trials. The search comes first so that the
        // list is saved only when something is really removed.
        if (std::find(t.listTrial->begin(), t.listTrial->end(), code) != t.listTrial->end()) {
            std::erase(*t.listTrial, code);
            t.saveTrial();
        }
    }
    StopAudioHero();
    // From here on the purchase is already recorded, and what follows only brings the page in line
    // with it. Each step checks its object, so a missing one skips that step alone.
    if (GameObject* back = backgroundContent.get())
        if (auto* animator = back->GetComponent<Animator>()) animator->SetTrigger(t.unlockTrigger);
    if (item->effectUnlock) {
        // Without the construct container the effect is still created, just with no parent.
        GameObject* root = Modules::containHeroConstruct.get();
        GameObject* effect = Instantiate(item->effectUnlock, root ? root->transform() : nullptr, false);
        effect->transform()->localPosition = *t.pointShowEffect;
        effect->transform()->localScale = *t.scaleShowEffect;
        effect->transform()->SetLocalEulerAngles({0, 90, 0});
        effect->SetActive(true);
    }
    GameObject* thumb = Thumbnail(t.content->get(), code);
    ShowLock(thumb, false);
    ThumbEffect(thumb);
    // Display models of the bought item take their colours now, not at the next opening.
    for (GameObject* shown : {thumb, containHeroShowNow.get()})
        if (shown)
            for (CheckMatUnlock* look : shown->GetComponentsInChildren<CheckMatUnlock>()) look->CheckNow();
    // The background music comes back 3 seconds after the sound was stopped. Dropping any call
    // still pending makes a second quick purchase start the wait afresh instead of having the
    // music return early.
    CancelInvoke("PlayBackgroundAudio");
    Invoke("PlayBackgroundAudio", 3);
    // A bought item stops being the one on trial. If its code stayed here, the next TrialPress
    // would take it for the previous trial and put the lock back on an owned thumbnail.
    if (*t.codeTrying == code) t.codeTrying->clear();
    if (GameObject* trial = t.butTrial->get()) trial->SetActive(false);
    // With the icon beside it hidden, the text moves to x 0 and keeps its height. Boats have no
    // icon, so their text stays where it is.
    if (t.buyIcon) {
        if (GameObject* icon = t.buyIcon->get()) icon->SetActive(false);
        if (Label* value = t.textValue->get())
            if (auto* rt = value->gameObject()->GetComponent<RectTransform>())
                rt->anchoredPosition = {0, rt->anchoredPosition.y};
    }
    // The text now on the button becomes the one ResetValueOrigin restores; otherwise a later
    // reset would bring the old price back.
    if (Label* value = t.textValue->get()) *t.valueOriginButBuy = value->text;
    Modules::PlayAudioClipFree(Modules::audioBuyCoin);
}

void PageConstructHero::ApllyTaskSpend(int cost) {
    TaskData::Report(TaskEvent::coinsSpent, static_cast<float>(cost));
}

// ---------------------------------------------------------------------------------------------
// Trying an item for one run

void PageConstructHero::ButtonTrialHeroClick() {
    TrialPress(Kind::hero);
}
void PageConstructHero::ButtonTrialSkisClick() {
    TrialPress(Kind::skis);
}
void PageConstructHero::ButtonTrialJetpackClick() {
    TrialPress(Kind::jetpack);
}
void PageConstructHero::ButtonTrialBoatClick() {
    TrialPress(Kind::boat);
}

// Puts the focused item on trial in place of the one tried before, so each kind has at most one
// trial code at a time. A code without a catalogue entry changes nothing.
void PageConstructHero::TrialPress(Kind kind) {
    Twin t = TwinOf(kind);
    if (!GearItem::Find(kind, *t.codeChoose)) return;
    // Copied before codeTrying is overwritten, since the loop below needs the old code to find the
    // thumbnail to lock again.
    const std::string previous = *t.codeTrying;
    Modules::rebuildMenuHero = true;
    *t.codeTrying = *t.codeChoose;
    if (GameObject* content = t.content->get())
        for (Transform* child : content->transform()->children()) {
            auto* click = child->gameObject()->GetComponent<ChangeImageClick>();
            if (!click) continue;
            // Locking comes before unlocking on purpose: when the same item is tried again, both
            // tests match one thumbnail and it must end up unlocked.
            if (click->codeObject == previous) ShowLock(child->gameObject(), true);
            if (click->codeObject == *t.codeChoose) {
                ShowLock(child->gameObject(), false);
                ThumbEffect(child->gameObject());
            }
        }
    if (GameObject* trial = t.butTrial->get()) trial->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// The failure text on the buy button

void PageConstructHero::ShowMessageErrorHero(const std::string& textError) {
    ShowMessageError(Kind::hero, textError);
}
void PageConstructHero::ShowMessageErrorSkis(const std::string& textError) {
    ShowMessageError(Kind::skis, textError);
}
void PageConstructHero::ShowMessageErrorJetpack(const std::string& textError) {
    ShowMessageError(Kind::jetpack, textError);
}
void PageConstructHero::ShowMessageErrorBoat(const std::string& textError) {
    ShowMessageError(Kind::boat, textError);
}

// Shows the text in the error colour for one second and blocks BuyPress meanwhile. The normal text
// is not saved here, so valueOriginButBuy must already hold what should come back.
void PageConstructHero::ShowMessageError(Kind kind, const std::string& textError) {
    Twin t = TwinOf(kind);
    *t.showError = true;
    if (Label* value = t.textValue->get()) {
        value->text = textError;
        value->color = colorError;
    }
    // The reset is called by its bound name, which differs per kind, so a message on one tab does
    // not disturb another's timer. Cancelling first gives a repeated message its full second.
    CancelInvoke(t.resetOperation);
    Invoke(t.resetOperation, 1);
}

void PageConstructHero::ResetValueOriginHero() {
    ResetValueOrigin(Kind::hero);
}
void PageConstructHero::ResetValueOriginSkis() {
    ResetValueOrigin(Kind::skis);
}
void PageConstructHero::ResetValueOriginJetpack() {
    ResetValueOrigin(Kind::jetpack);
}
void PageConstructHero::ResetValueOriginBoat() {
    ResetValueOrigin(Kind::boat);
}

// Ends the failure display: the flag is cleared even when the label is gone, so the buy button
// cannot stay blocked.
void PageConstructHero::ResetValueOrigin(Kind kind) {
    Twin t = TwinOf(kind);
    *t.showError = false;
    if (Label* value = t.textValue->get()) {
        value->text = *t.valueOriginButBuy;
        value->color = *t.colorOriginButBuy;
    }
}
