// A consumable's owned count (see BuyItemController.h).
#include "menus/shop/BuyItemController.h"

#include <string>

#include "engine/ui/Label.h"
#include "state/Modules.h"
#include "texts/MessageTexts.h"

// Writes the owned count of one item into its label, once on waking and again whenever LoadDataNow
// is called. The number is a snapshot of a Modules counter, so a later change to the counter shows
// only after another call.
void BuyItemController::Awake() {
    LoadDataNow();
}

void BuyItemController::LoadDataNow() {
    engine::Label* total = textTotal.get();
    if (!total) return;
    int count = 0;
    switch (codeItem) {
        case ShopItem::coin:
            count = Modules::totalCoin;
            break;
        case ShopItem::key:
            count = Modules::totalKey;
            break;
        case ShopItem::hoverboard:
            count = Modules::totalSkis;
            break;
        // The box row is blanked rather than given a count, and returns early so the shared code
        // below cannot write a number.
        case ShopItem::mysteryBox:
            if (engine::FontPtr font = MessageTexts::FontB()) total->font = font;
            total->text = "";
            return;
        case ShopItem::headStart:
            count = Modules::totalHeadStart;
            break;
        case ShopItem::scoreBooster:
            count = Modules::totalScoreBooster;
            break;
        case ShopItem::wheelSpin:
            count = Modules::totalWheelSpin;
            break;
        // A code outside the enum leaves the label as it was.
        default:
            return;
    }
    if (engine::FontPtr font = MessageTexts::FontB()) total->font = font;
    total->text = std::to_string(count);
}
