// BoardPictures: the drawn pictures of the online boards: a flag for every country code the
// game's table gives, the world flag for a row without one, the seven badges of the score
// levels, and the avatar shown before a player's own picture arrives.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "state/ListSpriteFlags.h"

class BoardPictures {
  public:
    BoardPictures() = delete;
    static const std::vector<ListSpriteFlags>& Flags();
    static engine::SpritePtr World();
    static const std::vector<engine::SpritePtr>& Badges();
    static engine::SpritePtr Avatar();
};
