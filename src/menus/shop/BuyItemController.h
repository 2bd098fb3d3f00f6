// BuyItemController: the owned count of one consumable on its shop row.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

class BuyItemController : public engine::Behaviour<BuyItemController> {
  public:
    // 0 coins, 1 keys, 2 hoverboards, 3 mystery boxes, 4 head starts, 5 score boosters, 6 wheel spins.
    int codeItem = 0;
    engine::Ref<engine::Label> textTotal;

    static void BindOperations(engine::Operations<BuyItemController>& ops) {
        ops.Bind("LoadDataNow", &BuyItemController::LoadDataNow);
    }
    void Awake() override;
    void LoadDataNow();
};
