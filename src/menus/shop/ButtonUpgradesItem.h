// ButtonUpgradesItem: the buy button of one upgrade row: spends the row's price on the next
// level of a timed power-up, stores the coins and the level together, and hides itself once the
// last level is bought.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "menus/shop/UpgradeItem.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class ButtonUpgradesItem : public engine::Behaviour<ButtonUpgradesItem> {
  public:
    UpgradeItem codeItem = UpgradeItem::rocket;
    engine::Ref<engine::GameObject> progressBox;
    engine::Ref<engine::Label> textCost, textNote, textCoin;
    engine::Color colorError{1, 0, 0, 1};

    static void BindOperations(engine::Operations<ButtonUpgradesItem>& ops) {
        ops.Bind("ButtonClick", &ButtonUpgradesItem::ButtonClick);
        ops.Bind("CheckIfMaxed", &ButtonUpgradesItem::CheckIfMaxed);
        ops.Bind("ShowError", &ButtonUpgradesItem::ShowError);
        ops.Bind("ReturnValueTotal", &ButtonUpgradesItem::ReturnValueTotal);
    }
    void Awake() override;
    void ButtonClick();
    void CheckIfMaxed();
    void ShowError(const std::string& errorData);
    void ReturnValueTotal();

  private:
    engine::Color originColorNote{1, 1, 1, 1};
    std::string tmpText;
};
