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
    // During a flight lays sky coins in runs along one lane after another, with power-ups now
    // and then beside a run; clears both pools once the flight is over.
    void FixedUpdate() override;
    // Hides every sky coin and sky item.
    void ResetAllItems();

    static void BindOperations(engine::Operations<HighItemsController>& ops);

    int IndexLane() const { return indexLane; }
    int RunCoinLane() const { return runCoinLane; }
    int TotalCoinLane() const { return totalCoinLane; }

  private:
    // Shows and arms a pooled object at (x, heighItems, farMaxItems), riding the front piece.
    void Lay(engine::GameObject* go, float x) const;
    void NewLaneRun();
    void LayItems();

    bool lockAllItem = true;
    int oldIndexCoins = 0;
    int runCoinLane = 0;
    int totalCoinLane = 15;
    int indexLane = 0;
    int oldLane = 0;
    float distance = 5;
};
