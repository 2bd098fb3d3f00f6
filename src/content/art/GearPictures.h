// Pictures drawn in code for the gear: the HUD icons of the timed power-ups and one icon per
// board and jetpack of the catalogue, in its own colours and shape.
#pragma once

#include <vector>

#include "content/run/GearData.h"
#include "engine/core/Assets.h"

class GearPictures {
  public:
    GearPictures() = delete;
    // The power-up icons by their index in the HUD list: 1 sneakers, 2 magnet, 3 jetpack,
    // 4 multiplier boost, 5 hoverbike flight, 6 jet ball, 7 double coins (0 is a coin).
    static std::vector<engine::SpritePtr> PowerUpIcons();
    static engine::SpritePtr BoardIcon(const GearEntry& board);
    static engine::SpritePtr JetpackIcon(const GearEntry& jetpack);
};
