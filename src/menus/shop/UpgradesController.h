// UpgradesController: an upgrade row of the shop: the price of the next level and the level
// bar of one timed power-up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menus/shop/UpgradeItem.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class UpgradesController : public engine::Behaviour<UpgradesController> {
  public:
    UpgradeItem codeItem = UpgradeItem::rocket;
    engine::Ref<engine::Image> progressBox;
    engine::Ref<engine::Label> textCost;
    engine::Ref<engine::Label> textNote;

    static void BindOperations(engine::Operations<UpgradesController>& ops) {
        ops.Bind("LoadDataNow", &UpgradesController::LoadDataNow);
    }
    void Awake() override;
    void LoadDataNow();

  private:
    float maxCost = 512000;
};
