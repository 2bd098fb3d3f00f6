// MessageBuyKeys: the not-enough-keys box.
#include "run/life/MessageBuyKeys.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "run/life/ModulesLife.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

// Serves the box that MessageSaveMe opens when its key button finds too few keys. StartShowMessage
// arms the buttons and fills in the texts; the first press then ends in a revive through
// HandleReborn or in RebornDeclined, and Close disarms both buttons.
void MessageBuyKeys::BindOperations(Operations<MessageBuyKeys>& ops) {
    ops.Bind("StartShowMessage", &MessageBuyKeys::StartShowMessage);
    ops.Bind("ButtonApply", &MessageBuyKeys::ButtonApply);
    ops.Bind("ButtonCancel", &MessageBuyKeys::ButtonCancel);
}

void MessageBuyKeys::OnEnable() {
    armed = true;
}

void MessageBuyKeys::StartShowMessage() {
    armed = true;
    if (Label* title = textTitle.get()) {
        const auto& texts = AllLanguages::heroNotEnough();
        if (const std::string* text = CurrentLanguage::Entry(texts)) title->text = *text;
        if (const FontPtr* font = CurrentLanguage::Entry(AllLanguages::listFontLangA())) title->font = *font;
    }
    if (PageMainGame* page = PageMainGame::OnMainCamera()) {
        const long long price = Modules::KeyPriceReborn();
        // The price doubles with each revive: after 31 it is 2147483648, one above the int limit,
        // so the page gets 2147483647 instead of a wrapped value.
        page->UpdateNeedKeys(static_cast<int>(std::min<long long>(price, std::numeric_limits<int>::max())));
        page->UpdateKeys();
    }
}

void MessageBuyKeys::Close() {
    armed = false;
    if (auto* animator = GetComponent<Animator>())
        animator->SetTrigger("TriClose");
    else
        gameObject()->SetActive(false);
}

void MessageBuyKeys::ButtonApply() {
    if (!armed) return;
    // The stock is checked afresh here, so keys gained since the box opened count; on success
    // HandleReborn has already taken the price.
    if (Modules::HandleReborn()) {
        Close();
        return;
    }
    Close();
    Modules::PlayAudioClipFree(Modules::audioButton);
    Modules::RebornDeclined();
}

void MessageBuyKeys::ButtonCancel() {
    if (!armed) return;
    Close();
    Modules::PlayAudioClipFree(Modules::audioButton);
    Modules::RebornDeclined();
}
