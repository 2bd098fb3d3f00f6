// Batching of UI triangles by texture and clip rectangle.
#include "engine/ui/UiMeshWriter.h"

#include <algorithm>

namespace engine {

// Vertices and indices go to the end of the shared list, and the last batch counts the indices
// that belong to it. A graphic needs SetPlacement first, then Begin, then its vertices and
// triangles. Only the newest batch can be continued, which keeps the back-to-front order.
void UiMeshWriter::Begin(const TexturePtr& texture) {
    const UiPlacement& p = *placement_;
    if (!list_.batches.empty()) {
        UiBatch& last = list_.batches.back();
        bool sameClip = last.clip == p.clip && (!p.clip || last.clipRect == p.clipRect);
        if (last.texture == texture && sameClip && !last.view) return;
    }
    UiBatch b;
    b.texture = texture;
    b.clip = p.clip;
    b.clipRect = p.clip ? p.clipRect : Rect{};
    b.firstIndex = static_cast<uint32_t>(list_.indices.size());
    b.indexCount = 0;
    list_.batches.push_back(std::move(b));
}

uint32_t UiMeshWriter::AddVertex(Vector2 local, Vector2 uv, Color color) {
    Vector3 s = placement_->toScreen.MultiplyPoint({local.x, local.y, 0});
    color.a *= placement_->alpha;
    list_.vertices.push_back(UiVertex{s.x, s.y, uv.x, uv.y, color});
    return static_cast<uint32_t>(list_.vertices.size() - 1);
}

void UiMeshWriter::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    list_.indices.push_back(a);
    list_.indices.push_back(b);
    list_.indices.push_back(c);
    // The indices belong to the newest batch, so Begin must have run before the first triangle.
    list_.batches.back().indexCount += 3;
}

void UiMeshWriter::AddQuad(const Rect& r, const Rect& uv, Color color) {
    // The rectangle is y up while v runs down the texture, so the bottom corners take uv.y +
    // uv.height.
    uint32_t bl = AddVertex({r.x, r.y}, {uv.x, uv.y + uv.height}, color);
    uint32_t tl = AddVertex({r.x, r.y + r.height}, {uv.x, uv.y}, color);
    uint32_t tr = AddVertex({r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y}, color);
    uint32_t br = AddVertex({r.x + r.width, r.y}, {uv.x + uv.width, uv.y + uv.height}, color);
    AddTriangle(bl, tl, tr);
    AddTriangle(bl, tr, br);
}

void UiMeshWriter::AddView(const UiModelView* view) {
    const UiPlacement& p = *placement_;
    const Rect& r = p.rect;
    // The bounds start inverted so that the first corner replaces all four. The result is the
    // upright box around the transformed corners, which also encloses a rotated element.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 c : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
                      Vector2{r.x + r.width, r.y + r.height}}) {
        const Vector3 s = p.toScreen.MultiplyPoint({c.x, c.y, 0});
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    UiBatch b;
    b.clip = p.clip;
    b.clipRect = p.clip ? p.clipRect : Rect{};
    b.firstIndex = static_cast<uint32_t>(list_.indices.size());
    // indexCount stays 0, and a set view makes the next Begin open a new batch, so later triangles
    // stay behind this one in the order.
    b.view = view;
    b.viewRect = {x0, y0, x1 - x0, y1 - y0};
    list_.batches.push_back(std::move(b));
}

}  // namespace engine
