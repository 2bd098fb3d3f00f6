// A gear code and its icon: the hoverboard and jetpack icon lists of the state holder hold these.
#pragma once

#include <string>

#include "engine/core/Assets.h"

struct IconHoverBuy {
    std::string code;  // three-digit gear code, "009"
    engine::SpritePtr icon;
};
