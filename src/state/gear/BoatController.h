// BoatController: the catalogue record on a boat template: its code, price, description row,
// sale badge, the run speed it adds and its unlock effect.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "state/gear/GearRecord.h"

class BoatController : public engine::Behaviour<BoatController>, public GearRecord {
  public:
    std::string idBoat = "001";
    float costBoat = 10000;
    int noteBoat = 0;
    engine::SpritePtr iconSale;
    float speedPercent = 0;
    engine::Ref<engine::GameObject> effectUnlock;

    std::string GearCode() const override { return idBoat; }
};
