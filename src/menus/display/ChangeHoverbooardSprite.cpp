// The icon of the hoverboard in use (see ChangeHoverbooardSprite.h).
#include "menus/display/ChangeHoverbooardSprite.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "state/gear/GearIcons.h"

void ChangeHoverbooardSprite::OnEnable() {
    if (engine::Image* shown = image.get())
        if (engine::SpritePtr icon = GearIcons::ChangeIconHoverboard("")) shown->sprite = icon;
}
