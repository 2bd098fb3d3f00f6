// HighItemsController: the run's pools of sky coins, sky power-ups and pick-up effects, on the
// object Modules.poolOthers holds, which survives scene loads.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class HighItemsController : public engine::Behaviour<HighItemsController> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    float heighItems = 27;
    float farMaxItems = 50;
    engine::Vector2 rangeChange{15, 30};
    int percentItems = 5;
    std::vector<ObjectRef> listCoins;
    std::vector<ObjectRef> listItems;
    std::vector<ObjectRef> listParCoins;
    std::vector<ObjectRef> listParEatCoins;
    std::vector<ObjectRef> listParEatItems;
    std::vector<ObjectRef> listParBoom;

    void Awake() override;
    // Hides every sky coin and sky item.
    void ResetAllItems();

    static void BindOperations(engine::Operations<HighItemsController>& ops);
};
