// An upgrade row's price and level bar (see UpgradesController.h).
#include "menus/shop/UpgradesController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/shop/ShopRules.h"
#include "state/Modules.h"

// Shows the next level's price and the progress bar of one upgrade row, and hides its note until
// an error needs it.
void UpgradesController::Awake() {
    LoadDataNow();
    if (engine::Label* note = textNote.get()) note->gameObject()->SetActive(false);
}

void UpgradesController::LoadDataNow() {
    const int* level = ShopRules::UpgradeLevel(codeItem);
    if (!level) return;
    if (engine::Label* cost = textCost.get())
        cost->text = ShopRules::PriceText(ShopRules::UpgradePrice(codeItem, *level, maxCost));
    // Level 3 of 6 fills 0.5; the cast avoids integer division, and a maximum of 0 gives a full
    // bar.
    if (engine::Image* bar = progressBox.get())
        bar->fillAmount =
            Modules::maxLevelItem > 0 ? static_cast<float>(*level) / Modules::maxLevelItem : 1.0f;
}
