// The free-reward boxes' shared steps (see CooldownBox.h).
#include "services/CooldownBox.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/time/Clock.h"
#include "services/ModulesRewards.h"
#include "services/ServicesText.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "texts/AllLanguages.h"

using namespace engine;
using TextFont = ServicesText::Font;

void CooldownBoxBase::ShowBox(Component* self, const Item& item) {
    ServicesText::Show(textTitle, item.title(), TextFont::A);
    ServicesText::Show(textInfo, item.note(), TextFont::B);
    const Image* bar = runProgress.get();
    const bool full = bar && bar->fillAmount >= 1;
    ServicesText::Show(textStatus, full ? AllLanguages::menuClickView() : AllLanguages::menuPleaseWait(),
                       TextFont::A);
    self->CancelInvoke("UpdateTime");
    self->InvokeRepeating("UpdateTime", 0, 1);
}

void CooldownBoxBase::UpdateBox(Component* self, const Item& item) {
    const DateTime start = claimStart_ ? *claimStart_ : Modules::LoadOldDateTime(item.prefix);
    const double elapsed = Clock::Now().SecondsSince(start);
    if (elapsed < 0) {
        // The device clock went back before the start: the cooldown starts again from now.
        claimStart_.reset();
        Modules::SaveNewDateTime(item.prefix);
        ShowStock(item);
        CloseBox(self, item);
        return;
    }
    const double ratio = secondsCooldown > 0 ? elapsed / secondsCooldown : 1.0;
    allowClick_ = ratio >= 1;
    ServicesText::Show(textStatus,
                       allowClick_ ? AllLanguages::menuClickView() : AllLanguages::menuPleaseWait(),
                       TextFont::A);
    if (Image* bar = runProgress.get()) bar->fillAmount = static_cast<float>(std::min(1.0, ratio));
}

void CooldownBoxBase::ViewAdsClick(const Item& item) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (!allowClick_) return;
    // The cooldown starts again from now; it is stored with the grant, in one commit, so a
    // crash in between neither restarts it without paying nor pays without restarting it.
    claimStart_ = Clock::Now();
    Modules::itemBonusViewAds = item.marker;
    allowClick_ = false;
    claimArmed_ = true;
    ServicesText::Show(textStatus, AllLanguages::menuPleaseWait(), TextFont::A);
    if (Image* bar = runProgress.get()) bar->fillAmount = 0;
}

void CooldownBoxBase::RewardClick(bool obj, const Item& item) {
    SaveLoadData::Batch batch;
    if (claimStart_) Modules::SaveDateTime(item.prefix, *claimStart_);
    claimStart_.reset();
    if (!obj || !claimArmed_) return;
    claimArmed_ = false;
    // The box grants its own item, whatever another box marked last.
    Modules::itemBonusViewAds = item.marker;
    Modules::RewardKeysSkis();
    ShowStock(item);
}

void CooldownBoxBase::StoreClaimStart(const Item& item) {
    if (!claimStart_) return;
    Modules::SaveDateTime(item.prefix, *claimStart_);
    claimStart_.reset();
}

void CooldownBoxBase::ShowStock(const Item& item) {
    ServicesText::ShowText(textNumMenu, std::to_string(*item.stock));
}

void CooldownBoxBase::CloseBox(Component* self, const Item& item) {
    // A click whose reward never came still restarts the cooldown.
    StoreClaimStart(item);
    Modules::PlayAudioClipFree(Modules::audioButton);
    self->CancelInvoke("UpdateTime");
    if (GameObject* box = messageBox.get())
        if (auto* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriClose");
}
