// ButtonBuyItem: the buy button of one consumable row of the shop: hoverboards, the mystery
// box, head starts, score boosters, wheel spins. A purchase spends the price on the row's label
// and stores the coins and the bought item together; a refused one shows why for a second.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "menus/shop/ShopItem.h"

namespace engine {
class Label;
}

class ButtonBuyItem : public engine::Behaviour<ButtonBuyItem> {
  public:
    // One of hoverboard to wheelSpin.
    ShopItem codeItem = ShopItem::hoverboard;
    engine::Ref<engine::Label> textCost, textNote, textCoin, numOfItems;
    engine::Color colorNotCoin{1, 0, 0, 1};

    static void BindOperations(engine::Operations<ButtonBuyItem>& ops) {
        ops.Bind("ButtonClick", &ButtonBuyItem::ButtonClick);
        ops.Bind("ReturnValueTotal", &ButtonBuyItem::ReturnValueTotal);
    }
    void Awake() override;
    void ButtonClick();
    void ReturnValueTotal();

  private:
    void Fail(const std::string& text);
    engine::Color originColorNote{1, 1, 1, 1};
    std::string tmpText;
};
