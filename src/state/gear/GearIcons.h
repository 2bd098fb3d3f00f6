// GearIcons: the icon of a hoverboard or a jetpack by its gear code, from the icon lists the
// start-up registry fills (Modules.listIcon, Modules.listIconJetpacks). The empty code asks for
// the one being tried, else the one in use.
#pragma once

#include <string>

#include "engine/core/Assets.h"

class GearIcons {
  public:
    GearIcons() = delete;
    // None when the list has no such code.
    static engine::SpritePtr ChangeIconHoverboard(const std::string& code);
    static engine::SpritePtr ChangeIconJetpack(const std::string& code);
};
