// JetpackController: the catalogue record on a jetpack template (a jetpack, a pair of wings or a
// broom): its code, price, description row, sale badge, the run speed it adds and its unlock
// effect.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "state/gear/GearRecord.h"

class JetpackController : public engine::Behaviour<JetpackController>, public GearRecord {
  public:
    std::string idJetpack = "001";
    float costJetpack = 10000;
    int noteJetpack = 0;
    engine::SpritePtr iconSale;
    float speedPercent = 0;
    bool isWing = false;
    bool isBroom = false;
    engine::Ref<engine::GameObject> effectUnlock;

    std::string GearCode() const override { return idJetpack; }
};
