// A country code and its flag picture: the shared flag list of the state holder holds these.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Assets.h"

struct ListSpriteFlags {
    ListSpriteFlags() = default;
    ListSpriteFlags(std::string code_, engine::SpritePtr icon_)
        : code(std::move(code_)), icon(std::move(icon_)) {}

    std::string code;  // two capital letters as the country table gives them
    engine::SpritePtr icon;
};
