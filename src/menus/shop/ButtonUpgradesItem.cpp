// Buying an upgrade level (see ButtonUpgradesItem.h).
#include "menus/shop/ButtonUpgradesItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "texts/MessageTexts.h"
#include "menus/shop/ShopRules.h"
#include "menus/shop/UpgradesController.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "texts/AllLanguages.h"

using namespace engine;

// Sells the next level of one upgrade, at the price shown on the row's label. A click looks up the
// level counter through ShopRules, compares price and coins, raises the level, saves, and has the
// row's UpgradesController redraw. That redraw matters to the next purchase, which reads its price
// from the label again. Errors take over the note for a second, after which the text and colour
// stored here return.
void ButtonUpgradesItem::Awake() {
    Label* note = textNote.get();
    if (note) originColorNote = note->color;
    CheckIfMaxed();
    if (note) tmpText = note->text;
}

void ButtonUpgradesItem::ButtonClick() {
    MessageTexts::SetFont(textNote, MessageTexts::FontB());
    Modules::PlayAudioClipFree(Modules::audioUpgrade);
    int* level = ShopRules::UpgradeLevel(codeItem);
    const std::optional<int> price = ShopRules::PriceOfLabel(textCost ? textCost->text : std::string());
    // An unknown code gives no level and a malformed label no price; either way nothing is spent.
    if (level && price) {
        if (Modules::totalCoin < *price) {
            ShowError(MessageTexts::Of(AllLanguages::shopNotEnough()));
        } else if (*level < Modules::maxLevelItem) {
            *level += 1;
            Modules::totalCoin -= *price;
            {
                // The coins spent and the level bought become lasting together, or not at all.
                SaveLoadData::Batch batch;
                Modules::SaveCoin();
                ShopRules::SaveUpgradeLevel(codeItem);
            }
            if (Label* coins = textCoin.get()) coins->text = std::to_string(Modules::totalCoin);
            // The controller sits on the row, two levels above this button. Going from level 0 to
            // 1, it changes the price from 500 to 1000.
            Transform* parent = transform()->parent();
            Transform* row = parent ? parent->parent() : nullptr;
            if (auto* controller = row ? row->gameObject()->GetComponent<UpgradesController>() : nullptr)
                controller->LoadDataNow();
        }
    }
    CheckIfMaxed();
}

void ButtonUpgradesItem::CheckIfMaxed() {
    const int* level = ShopRules::UpgradeLevel(codeItem);
    if (level && *level >= Modules::maxLevelItem) gameObject()->SetActive(false);
}

void ButtonUpgradesItem::ShowError(const std::string& errorData) {
    if (Label* note = textNote.get()) {
        // UpgradesController hides the note when it wakes, so it must be made active before the
        // message can be seen.
        note->gameObject()->SetActive(true);
        note->text = errorData;
        note->color = colorError;
    }
    CancelInvoke("ReturnValueTotal");
    Invoke("ReturnValueTotal", 1);
}

void ButtonUpgradesItem::ReturnValueTotal() {
    if (Label* note = textNote.get()) {
        note->text = tmpText;
        note->color = originColorNote;
    }
}
