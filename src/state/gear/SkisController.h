// SkisController: the catalogue record on a hoverboard or hoverbike template: its code, price,
// description row, sale badge, the run speed it adds, whether it is a hoverbike, its unlock
// effect and its own lane-change and jump sounds.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "state/gear/GearRecord.h"

class SkisController : public engine::Behaviour<SkisController>, public GearRecord {
  public:
    std::string idSkis = "001";
    float costSkis = 10000;
    int noteSkis = 0;
    engine::SpritePtr iconSale;
    float speedPercent = 0;
    bool isHoverbike = false;
    engine::Ref<engine::GameObject> effectUnlock;
    bool haveSwipe = false;
    engine::AudioClipPtr swipeLeft, swipeRight, swipeUp, swipeDown;

    std::string GearCode() const override { return idSkis; }
};
