// ItemBonusInformation: the record on each prize template of the mystery-box page: which row of
// the prize names names it, and the smallest and largest amount of a random prize.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ItemBonusInformation : public engine::Behaviour<ItemBonusInformation> {
  public:
    int codeItem = 0;   // not read
    int indexInfo = 0;  // row of AllLanguages.otherNameItemBonus
    engine::Vector2 valueItem{0, 0};
};
