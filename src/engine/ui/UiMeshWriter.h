// Writes a graphic's triangles into the frame's draw list: points in the graphic's own space
// are carried to screen pixels, and consecutive graphics with the same texture and clip
// rectangle share one batch.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

// Where a graphic is drawn this frame.
struct UiPlacement {
    Matrix4x4 toScreen;        // the element's own space to screen pixels
    Rect rect;                 // the element's rectangle in its own space (y up)
    float canvasScale = 1.0f;  // screen pixels per canvas unit
    float alpha = 1.0f;        // canvas-group fade
    bool clip = false;
    Rect clipRect;  // screen pixels
};

class UiMeshWriter {
  public:
    explicit UiMeshWriter(UiDrawList& list) : list_(list) {}

    void SetPlacement(const UiPlacement& p) { placement_ = &p; }
    const UiPlacement& placement() const { return *placement_; }

    // Starts (or continues) the batch for this texture; none draws plain colour.
    void Begin(const TexturePtr& texture);
    // A point in the element's space; returns its index for AddTriangle.
    uint32_t AddVertex(Vector2 local, Vector2 uv, Color color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // An axis-aligned rectangle of the element's space with texture coordinates
    // (uv.x, uv.y) at its top left and (uv.x + uv.width, uv.y + uv.height) at its bottom right.
    void AddQuad(const Rect& local, const Rect& uv, Color color);
    // A 3D model view over the element's rectangle, drawn at this point of the UI.
    void AddView(const UiModelView* view);

  private:
    UiDrawList& list_;
    const UiPlacement* placement_ = nullptr;
};

}  // namespace engine
