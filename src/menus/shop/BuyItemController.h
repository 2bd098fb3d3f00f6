// BuyItemController: the owned count of one consumable on its shop row.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menus/shop/ShopItem.h"

namespace engine {
class Label;
}

class BuyItemController : public engine::Behaviour<BuyItemController> {
  public:
    ShopItem codeItem = ShopItem::coin;
    engine::Ref<engine::Label> textTotal;

    static void BindOperations(engine::Operations<BuyItemController>& ops) {
        ops.Bind("LoadDataNow", &BuyItemController::LoadDataNow);
    }
    void Awake() override;
    void LoadDataNow();
};
