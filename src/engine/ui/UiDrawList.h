// What the UI hands the renderer each frame: triangles in screen pixels (origin top left),
// grouped into batches that share a texture and a clip rectangle, in back-to-front order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

class UiModelView;

struct UiVertex {
    float x, y;   // screen pixels, origin top left
    float u, v;   // texture coordinates, (0,0) top left of the texture
    Color color;  // multiplies the texture's colour (straight alpha); alone without a texture
};

struct UiBatch {
    TexturePtr texture;  // none: plain colour
    bool clip = false;
    Rect clipRect;  // screen pixels, origin top left
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // A 3D model view drawn at this point of the UI (no triangles of its own), in `viewRect`.
    const UiModelView* view = nullptr;
    Rect viewRect;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

}  // namespace engine
