// Pictures drawn in code for the reward boxes and offers: the lollipop, the hoverboard, the
// prize wheel, a coin, the video mark, the no-connection mark and the multiplier arrow. Each
// is drawn once, in colour, and shared.
#pragma once

#include "engine/core/Assets.h"

namespace ServicesPictures {

enum class Icon { Lollipop, Hoverboard, Wheel, Coin, Video, NoConnection, Arrow };

engine::SpritePtr IconOf(Icon icon);

}  // namespace ServicesPictures
