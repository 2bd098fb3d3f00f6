// RawImage: a texture (a downloaded avatar, a splash picture) over the element's rectangle.
#pragma once

#include "engine/core/Assets.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Behaviour<RawImage>, public Graphic {
  public:
    TexturePtr texture;
    // The part of the texture shown; (0,0) is the texture's top left.
    Rect uvRect{0, 0, 1, 1};

    Component* graphicComponent() override { return this; }
    void Populate(UiMeshWriter& out) override;
};

}  // namespace engine
