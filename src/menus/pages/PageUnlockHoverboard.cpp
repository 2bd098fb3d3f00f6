// The free-hoverboard page (see PageUnlockHoverboard.h).
#include "menus/pages/PageUnlockHoverboard.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/pages/HeroShow.h"
#include "menus/pages/PrizeGrant.h"
#include "state/Modules.h"
#include "state/gear/GearIcons.h"
#include "state/gear/SkisController.h"
#include "texts/AllLanguages.h"
#include "texts/MessageTexts.h"

using namespace engine;

namespace {

// Stages the reveal in two steps linked by Invoke: CallStartReward clears the last show and lays
// the glow, then CreateItemReward brings in the board and schedules AllowClickTap a second later.
// CallStartUnlock and CallStart both end in CallStartReward, so every entry restarts the show, and
// the first also pays. TapScene goes on only while openDone_ and allowTap_ are both true, and the
// order in which the steps set those two flags decides when a tap counts.
void Fire(GameObject* go, const char* trigger, bool reset = false) {
    if (!go) return;
    if (auto* animator = go->GetComponent<Animator>()) {
        if (reset) animator->ResetTrigger(trigger);
        animator->SetTrigger(trigger);
    }
}

// The record of the board in use, else the first board of the list.
SkisController* BoardInUse() {
    SkisController* first = nullptr;
    for (const auto& t : Modules::listSkisUse)
        if (GameObject* board = t.get())
            if (auto* skis = board->GetComponent<SkisController>()) {
                if (skis->idSkis == Modules::codeSkisUse) return skis;
                if (!first) first = skis;
            }
    // Null when no live entry of the list carries a SkisController, so the caller has to check.
    return first;
}

}  // namespace

// CreateItemReward and AllowClickTap are also the strings passed to Invoke below, so a rename has
// to change both places.
void PageUnlockHoverboard::BindOperations(Operations<PageUnlockHoverboard>& ops) {
    ops.Bind("CallStart", &PageUnlockHoverboard::CallStart);
    ops.Bind("CallStartUnlock", &PageUnlockHoverboard::CallStartUnlock);
    ops.Bind("CallStartReward", &PageUnlockHoverboard::CallStartReward);
    ops.Bind("TapScene", &PageUnlockHoverboard::TapScene);
    ops.Bind("AllowClickTap", &PageUnlockHoverboard::AllowClickTap);
    ops.Bind("CreateItemReward", &PageUnlockHoverboard::CreateItemReward);
}

// Notes the amount Add returned, not the amount asked for: with the count already at its cap the
// record says 0 and the page still shows.
void PageUnlockHoverboard::CallStartUnlock() {
    const int added = PrizeGrant::Add(PrizeGrant::Kind::Hoverboards, hoverbardReward);
    PrizeGrant::Note("PageUnlockHoverboard", PrizeGrant::Kind::Hoverboards, added);
    CallStart();
}

void PageUnlockHoverboard::CallStart() {
    if (Label* title = textTitleItem.get()) {
        std::string name;
        const auto& names = AllLanguages::heroInfoHoverboard();
        if (SkisController* skis = BoardInUse())
            if (skis->noteSkis >= 0 && skis->noteSkis < static_cast<int>(names.size()))
                name = MessageTexts::Of(names[static_cast<size_t>(skis->noteSkis)]);
        // The entry is the board's name, then (in most languages) its measures: only the name.
        name = name.substr(0, name.find('\n'));
        // Without a line break find gives npos and substr keeps the whole entry. With no board, or
        // a noteSkis outside the list, the name stays empty and only the second line has words.
        title->text = name + "\n" + MessageTexts::Of(AllLanguages::otherUnlockedItem());
    }
    CallStartReward();
}

void PageUnlockHoverboard::CallStartReward() {
    // Drops calls still pending from an earlier show; a leftover AllowClickTap could otherwise
    // open the tap before this board has had its second.
    CancelInvoke();
    // allowTap_ is true from here on, so openDone_ alone holds taps back until CreateItemReward
    // has run.
    openDone_ = false;
    allowTap_ = true;
    GameObject* root = Modules::containHoverboardUnlocked.get();
    GameObject* parent = containItemBonus.get();
    // The glow goes beside the board's container, under the same parent; without a container or a
    // parent for it, the page's own transform takes it.
    Transform* stage = parent && parent->transform()->parent() ? parent->transform()->parent() : transform();
    if (GameObject* old = effectAuraUse_.get()) Destroy(old);
    // Cleared at once, so that when no new glow is made CreateItemReward finds nothing to trigger
    // instead of the old one.
    effectAuraUse_ = {};
    if (GameObject* aura = effectAura.get(); aura && root) {
        effectAuraUse_ = Instantiate(aura, stage);
        effectAuraUse_->SetActive(true);
        // First among its siblings, ahead of the container that holds the board.
        effectAuraUse_->transform()->SetSiblingIndex(0);
    }
    if (GameObject* old = itemBonus_.get()) Destroy(old);
    itemBonus_ = {};
    // The title set by CallStart stays hidden until CreateItemReward shows it with the board.
    if (Label* title = textTitleItem.get()) title->gameObject()->SetActive(false);
    MessageTexts::Set(textStatus, AllLanguages::otherTapOpen(), MessageTexts::FontA());
    Modules::PlayAudioClipLoop(Modules::audioBGOpenBox, gameObject(), true, true);
    Invoke("CreateItemReward", 0);
}

void PageUnlockHoverboard::CreateItemReward() {
    Fire(effectAuraUse_.get(), "TriOpen", true);
    if (GameObject* board = hoverboardPrefab.get(); board && containItemBonus) {
        itemBonus_ = Instantiate(board, containItemBonus->transform());
        itemBonus_->SetActive(true);
        itemBonus_->transform()->localPosition = {0, 0, 0};
        itemBonus_->transform()->localRotation = Quaternion::identity();
        // The one board model shows the board in use.
        if (auto* image = itemBonus_->GetComponent<Image>())
            if (SpritePtr icon = GearIcons::ChangeIconHoverboard(Modules::codeSkisUse)) image->sprite = icon;
    }
    // The trigger goes to the container's animator, not the board's, so the board has to be its
    // child by now to move with it.
    Fire(containItemBonus.get(), "TriOpen");
    if (Label* title = textTitleItem.get()) {
        if (FontPtr font = MessageTexts::FontA()) title->font = font;
        title->gameObject()->SetActive(true);
    }
    MessageTexts::Set(textStatus, AllLanguages::otherTapContinue(), MessageTexts::FontA());
    // Closes the tap before openDone_ is set below; from then on only allowTap_ holds it, until
    // AllowClickTap runs one second later.
    allowTap_ = false;
    Modules::PlayAudioClipFree(Modules::audioOpenBox);
    if (GameObject* burst = effectExplosion.get()) Instantiate(burst, transform())->SetActive(true);
    Invoke("AllowClickTap", 1);
    openDone_ = true;
}

void PageUnlockHoverboard::AllowClickTap() {
    allowTap_ = true;
}

void PageUnlockHoverboard::TapScene() {
    if (!allowTap_ || !openDone_) return;
    Modules::PlayAudioClipFree(Modules::audioButton);
    HeroShow::Continue(Modules::containHoverboardUnlocked.get());
}

// Escape takes the same path as a tap, so it is ignored too until the board has had its second.
void PageUnlockHoverboard::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) TapScene();
}
