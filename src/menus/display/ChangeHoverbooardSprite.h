// ChangeHoverbooardSprite: an image that shows the icon of the hoverboard being tried, else of
// the one in use, each time it is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class ChangeHoverbooardSprite : public engine::Behaviour<ChangeHoverbooardSprite> {
  public:
    engine::Ref<engine::Image> image;
    void OnEnable() override;
};
