// MessageSaveMe: the revive box's countdown and its two ways to revive.
#include "run/life/MessageSaveMe.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "run/life/ModulesLife.h"
#include "services/CorvanController.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

namespace {

// Runs the revive offer from StartShowMessage, which fills the labels and resets the countdown, to
// one of three ends: a revive for keys, a rewarded video, or a decline by timeout or outside tap.
// mesShow is true only while the offer is open, and clickReborn remembers that a revive button
// took it. Label texts go through one helper that also sets the current language's font and skips
// labels the box does not have.
void SetText(const Ref<Label>& ref, const std::string& text) {
    Label* label = ref.get();
    if (!label) return;
    label->text = text;
    if (const FontPtr* font = CurrentLanguage::Entry(AllLanguages::listFontLangA())) label->font = *font;
}

}  // namespace

void MessageSaveMe::BindOperations(Operations<MessageSaveMe>& ops) {
    ops.Bind("StartShowMessage", &MessageSaveMe::StartShowMessage);
    ops.Bind("ButtonSaveMeClick", &MessageSaveMe::ButtonSaveMeClick);
    ops.Bind("ButtonSaveMeAdsClick", &MessageSaveMe::ButtonSaveMeAdsClick);
    ops.Bind("PanelOutsideClick", &MessageSaveMe::PanelOutsideClick);
}

void MessageSaveMe::StartShowMessage() {
    SetText(textSaveMe, CurrentLanguage::Of(AllLanguages::playSaveMe()));
    SetText(textSaveMeAds, CurrentLanguage::Of(AllLanguages::buttonFreeText()));
    SetText(totalTextKey, std::to_string(Modules::totalKey));
    // After two revives in the run the price part reads "4x".
    SetText(textKey,
            CurrentLanguage::Of(AllLanguages::buttonFreeText()) + " " + std::to_string(Modules::KeyPriceReborn()) + "x");
    if (Image* ring = iconCooldown.get()) ring->fillAmount = 1;
    totalTime = static_cast<int>(Time::StepsFor(timeCooldown));
    tunTime = 0;
    clickReborn = false;
    mesShow = true;
}

void MessageSaveMe::FixedUpdate() {
    if (!mesShow) return;
    // With totalTime at 150, the 150th step empties the ring and the next one declines. Testing
    // before the division below also means a totalTime of 0 declines at once and is never divided
    // by.
    if (tunTime >= totalTime) {
        mesShow = false;
        gameObject()->SetActive(false);
        Modules::RebornDeclined();
        return;
    }
    tunTime += 1;
    if (Image* ring = iconCooldown.get())
        ring->fillAmount =
            std::clamp(1.0f - static_cast<float>(tunTime) / static_cast<float>(totalTime), 0.0f, 1.0f);
}

void MessageSaveMe::Close() {
    if (auto* animator = GetComponent<Animator>())
        animator->SetTrigger("TriClose");
    else
        gameObject()->SetActive(false);
    // Stops the countdown, so FixedUpdate cannot decline while the closing animation plays.
    // clickReborn stays set for PanelOutsideClick.
    mesShow = false;
    tunTime = 0;
}

void MessageSaveMe::ButtonSaveMeClick() {
    // Once per opening: the box stays on screen while it closes.
    if (!mesShow || tunTime >= totalTime) return;
    clickReborn = true;
    Modules::PlayAudioClipFree(Modules::audioButton);
    Close();
    // When keys are short the choice passes to the not-enough-keys box, which then revives or
    // declines; without that box the run must be declined here, or nothing would end it.
    if (!Modules::HandleReborn()) {
        if (GameObject* box = Modules::mesNotEnoughKey.get()) {
            box->SetActive(true);
            if (auto* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
            box->SendMessage("StartShowMessage");
        } else {
            Modules::RebornDeclined();
        }
    }
}

void MessageSaveMe::ButtonSaveMeAdsClick() {
    if (!mesShow || tunTime >= totalTime) return;
    // The button acts only while a video can be shown; the countdown goes on otherwise.
    CorvanController* services = CorvanController::Instance.get();
    if (!services || !services->HasRewardedVideo()) return;
    clickReborn = true;
    Modules::PlayAudioClipFree(Modules::audioButton);
    Close();
    // Must be set before the video is asked for: RebornNow and RebornVideoNotEarned both return at
    // once without it, so the failure path on the next line would leave the run undecided.
    Modules::rebornVideoPending = true;
    if (!services->ShowRewardVideo(CorvanController::kChoiceReborn)) Modules::RebornVideoNotEarned();
}

void MessageSaveMe::PanelOutsideClick(bool check) {
    if (check && clickReborn) return;
    if (!mesShow && !clickReborn) return;  // the countdown has declined already
    mesShow = false;
    gameObject()->SetActive(false);
    Modules::RebornDeclined();
}
