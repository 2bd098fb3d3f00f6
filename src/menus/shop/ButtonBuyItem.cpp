// Buying one consumable (see ButtonBuyItem.h).
#include "menus/shop/ButtonBuyItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "menus/pages/MenuPages.h"
#include "menus/shop/ShopRules.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"
#include "texts/MessageTexts.h"

// Sells one consumable per click, taking the price from the digits shown on the row's label. A
// click passes the code, price, coin and cap checks in that order, and nothing is changed until
// the last of them succeeds. After that the counters in Modules change first, then the savers run,
// then the labels are redrawn. A refusal for coins or cap borrows the note label through Fail, and
// a timer hands it back using the colour and text kept here.
void ButtonBuyItem::Awake() {
    if (engine::Label* note = textNote.get()) {
        originColorNote = note->color;
        tmpText = note->text;
    }
}

void ButtonBuyItem::ButtonClick() {
    MessageTexts::SetFont(textNote, MessageTexts::FontB());
    // Coin (0) and key (1) are also ShopItem values but are not for sale here, so just 2 to 6
    // pass.
    if (codeItem < ShopItem::hoverboard || codeItem > ShopItem::wheelSpin) {
        Modules::PlayAudioClipFree(Modules::audioButton);
        return;
    }
    // The price lives on the row's label; a label that is not a plain number sells nothing.
    const std::optional<int> price = ShopRules::PriceOfLabel(textCost ? textCost->text : std::string());
    if (!price) {
        Modules::PlayAudioClipFree(Modules::audioButton);
        return;
    }
    // A price equal to the coins held is accepted: 300 coins buy a 300 item and leave 0.
    if (*price > Modules::totalCoin) {
        Fail(MessageTexts::Of(AllLanguages::shopNotEnough()));
        return;
    }
    // Mystery boxes and wheel spins have no cap, so they pass this test whatever their count.
    const bool capped =
        (codeItem == ShopItem::hoverboard && Modules::totalSkis >= Modules::maxHoverboard) ||
        (codeItem == ShopItem::headStart && Modules::totalHeadStart >= Modules::maxHeadstart) ||
        (codeItem == ShopItem::scoreBooster && Modules::totalScoreBooster >= Modules::maxScorebooster);
    if (capped) {
        Fail(MessageTexts::Of(AllLanguages::shopMaxNumber()));
        return;
    }

    // Every purchase counts as coins spent; a box or a spin also as the item bought.
    TaskData::Report(codeItem == ShopItem::mysteryBox  ? TaskEvent::shopMysteryBox
                     : codeItem == ShopItem::wheelSpin ? TaskEvent::shopWheelSpin
                                                       : TaskEvent::coinsSpent,
                     static_cast<float>(*price));

    // The range check at the top leaves wheelSpin as the one code that can reach the last branch.
    int* count = codeItem == ShopItem::hoverboard     ? &Modules::totalSkis
                 : codeItem == ShopItem::mysteryBox   ? &Modules::totalMysteryBox
                 : codeItem == ShopItem::headStart    ? &Modules::totalHeadStart
                 : codeItem == ShopItem::scoreBooster ? &Modules::totalScoreBooster
                                                      : &Modules::totalWheelSpin;
    *count = ShopRules::PlusOne(*count);
    // Cannot go below zero, because the price was compared with totalCoin above.
    Modules::totalCoin -= *price;
    {
        // The coins spent and the item bought become lasting together, or not at all.
        SaveLoadData::Batch batch;
        Modules::SaveCoin();
        if (codeItem == ShopItem::hoverboard) Modules::SaveSkis();
        if (codeItem == ShopItem::mysteryBox) Modules::SaveMysteryBox();
        if (codeItem == ShopItem::headStart) Modules::SaveHeadStart();
        if (codeItem == ShopItem::scoreBooster) Modules::SaveScoreBooster();
        if (codeItem == ShopItem::wheelSpin) Modules::SaveSpinWheel();
    }
    if (engine::Label* coins = textCoin.get()) coins->text = std::to_string(Modules::totalCoin);
    // A mystery box row shows no owned count; BuyItemController keeps that label blank as well.
    if (codeItem != ShopItem::mysteryBox) {
        if (engine::Label* owned = numOfItems.get()) owned->text = std::to_string(*count);
    }
    Modules::PlayAudioClipFree(Modules::audioBuyCoin);
    if (codeItem == ShopItem::mysteryBox) {
        Modules::nextPageOpenBox = "ShopItems";
        MenuPages::OpenRoot(Modules::containOpenBox.get(), Modules::containShopItem.get());
    }
}

// Needs Awake to have stored the note's colour, since the timer started here restores it.
void ButtonBuyItem::Fail(const std::string& text) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (engine::Label* note = textNote.get()) {
        // The note to put back is the one shown now (in the language shown now), unless a
        // failure already covers it.
        if (!IsInvoking("ReturnValueTotal")) tmpText = note->text;
        note->text = text;
        note->color = colorNotCoin;
    }
    // Restarts the second: refusals at 0.0 s and 0.6 s put the note back at 1.6 s, not 1.0 s.
    CancelInvoke("ReturnValueTotal");
    Invoke("ReturnValueTotal", 1);
}

void ButtonBuyItem::ReturnValueTotal() {
    if (engine::Label* note = textNote.get()) {
        note->color = originColorNote;
        note->text = tmpText;
    }
}
