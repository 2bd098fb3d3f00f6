// A consumable's owned count (see BuyItemController.h).
#include "menus/shop/BuyItemController.h"

#include <string>

#include "engine/ui/Label.h"
#include "texts/MessageTexts.h"
#include "state/Modules.h"

void BuyItemController::Awake() {
    LoadDataNow();
}

void BuyItemController::LoadDataNow() {
    engine::Label* total = textTotal.get();
    if (!total) return;
    int count = 0;
    switch (codeItem) {
        case 0:
            count = Modules::totalCoin;
            break;
        case 1:
            count = Modules::totalKey;
            break;
        case 2:
            count = Modules::totalSkis;
            break;
        case 3:
            if (engine::FontPtr font = MessageTexts::FontB()) total->font = font;
            total->text = "";
            return;
        case 4:
            count = Modules::totalHeadStart;
            break;
        case 5:
            count = Modules::totalScoreBooster;
            break;
        case 6:
            count = Modules::totalWheelSpin;
            break;
        default:
            return;
    }
    if (engine::FontPtr font = MessageTexts::FontB()) total->font = font;
    total->text = std::to_string(count);
}
