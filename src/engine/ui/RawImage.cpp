// RawImage geometry: one quad.
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::Populate(UiMeshWriter& out) {
    out.Begin(texture);
    out.AddQuad(out.placement().rect, uvRect, drawColor());
}

}  // namespace engine
