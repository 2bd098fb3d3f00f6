// Buying one consumable (see ButtonBuyItem.h).
#include "menus/shop/ButtonBuyItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "menus/pages/MenuPages.h"
#include "texts/MessageTexts.h"
#include "menus/shop/ShopRules.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"

void ButtonBuyItem::Awake() {
    if (engine::Label* note = textNote.get()) {
        originColorNote = note->color;
        tmpText = note->text;
    }
}

void ButtonBuyItem::ButtonClick() {
    MessageTexts::SetFont(textNote, MessageTexts::FontB());
    if (codeItem < 2 || codeItem > 6) {
        Modules::PlayAudioClipFree(Modules::audioButton);
        return;
    }
    // The price lives on the row's label; a label that is not a plain number sells nothing.
    const std::optional<int> price = ShopRules::PriceOfLabel(textCost ? textCost->text : std::string());
    if (!price) {
        Modules::PlayAudioClipFree(Modules::audioButton);
        return;
    }
    if (*price > Modules::totalCoin) {
        Fail(MessageTexts::Of(AllLanguages::shopNotEnough()));
        return;
    }
    const bool capped = (codeItem == 2 && Modules::totalSkis >= Modules::maxHoverboard) ||
                        (codeItem == 4 && Modules::totalHeadStart >= Modules::maxHeadstart) ||
                        (codeItem == 5 && Modules::totalScoreBooster >= Modules::maxScorebooster);
    if (capped) {
        Fail(MessageTexts::Of(AllLanguages::shopMaxNumber()));
        return;
    }

    if (codeItem == 3) TaskData::HandleTask(20, 1, 1, 0);
    ShopRules::ReportSpend(*price);
    if (codeItem == 3) {
        TaskData::HandleTask(61, 1, 3, 0);
        TaskData::HandleTask(73, 1, 6, 0);
        TaskData::HandleTask(131, 1, 3, 0);
        TaskData::HandleTask(145, 1, 6, 0);
    } else if (codeItem == 6) {
        TaskData::HandleTask(100, 1, 1, 0);
        TaskData::HandleTask(144, 1, 20, 0);
    }

    int* count = codeItem == 2   ? &Modules::totalSkis
                 : codeItem == 3 ? &Modules::totalMysteryBox
                 : codeItem == 4 ? &Modules::totalHeadStart
                 : codeItem == 5 ? &Modules::totalScoreBooster
                                 : &Modules::totalWheelSpin;
    *count = ShopRules::PlusOne(*count);
    Modules::totalCoin -= *price;
    {
        // The coins spent and the item bought become lasting together, or not at all.
        SaveLoadData::Batch batch;
        Modules::SaveCoin();
        if (codeItem == 2) Modules::SaveSkis();
        if (codeItem == 3) Modules::SaveMysteryBox();
        if (codeItem == 4) Modules::SaveHeadStart();
        if (codeItem == 5) Modules::SaveScoreBooster();
        if (codeItem == 6) Modules::SaveSpinWheel();
    }
    if (engine::Label* coins = textCoin.get()) coins->text = std::to_string(Modules::totalCoin);
    if (codeItem != 3) {
        if (engine::Label* owned = numOfItems.get()) owned->text = std::to_string(*count);
    }
    Modules::PlayAudioClipFree(Modules::audioBuyCoin);
    if (codeItem == 3) {
        Modules::nextPageOpenBox = "ShopItems";
        MenuPages::OpenRoot(Modules::containOpenBox.get(), Modules::containShopItem.get());
    }
}

void ButtonBuyItem::Fail(const std::string& text) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (engine::Label* note = textNote.get()) {
        // The note to put back is the one shown now (in the language shown now), unless a
        // failure already covers it.
        if (!IsInvoking("ReturnValueTotal")) tmpText = note->text;
        note->text = text;
        note->color = colorNotCoin;
    }
    CancelInvoke("ReturnValueTotal");
    Invoke("ReturnValueTotal", 1);
}

void ButtonBuyItem::ReturnValueTotal() {
    if (engine::Label* note = textNote.get()) {
        note->color = originColorNote;
        note->text = tmpText;
    }
}
