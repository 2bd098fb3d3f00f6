// Image: a sprite (or a plain colour when it has none) stretched over the element's rectangle;
// sliced, so that the sprite's border (rounded corners, a frame) keeps its size and only the
// parts between stretch; or filled in part: horizontally, vertically or radially (a clock-hand
// sweep, drawn as a fan).
#pragma once

#include "engine/core/Assets.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Behaviour<Image>, public Graphic {
  public:
    // fillOrigin values per method.
    static constexpr int kOriginLeft = 0, kOriginRight = 1;                                     // Horizontal
    static constexpr int kOriginBottom = 0, kOriginTop = 1;                                     // Vertical
    static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;  // Radial360

    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // 0..1
    bool fillClockwise = true;
    // Draws the sprite at its own aspect ratio, as large as fits, keeping the pivot's place
    // (not for sliced images, which fit any rectangle).
    bool preserveAspect = false;
    // Sliced: whether the middle part is drawn, or only the border around it.
    bool fillCenter = true;
    // Sliced: sprite pixels per canvas unit of the border, so its corners are the same size
    // on screen whatever the element's size: 1 for a picture drawn at its shown size, 0.5 for
    // one drawn at half. When the rectangle is too small for the border, the border shrinks
    // in proportion rather than overlap.
    float pixelsPerUnit = 1.0f;

    Component* graphicComponent() override { return this; }
    void Populate(UiMeshWriter& out) override;
};

}  // namespace engine
