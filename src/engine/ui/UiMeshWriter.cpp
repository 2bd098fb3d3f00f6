// Batching of UI triangles by texture and clip rectangle.
#include "engine/ui/UiMeshWriter.h"

namespace engine {

void UiMeshWriter::Begin(const TexturePtr& texture) {
    const UiPlacement& p = *placement_;
    if (!list_.batches.empty()) {
        UiBatch& last = list_.batches.back();
        bool sameClip = last.clip == p.clip && (!p.clip || last.clipRect == p.clipRect);
        if (last.texture == texture && sameClip) return;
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
    list_.batches.back().indexCount += 3;
}

void UiMeshWriter::AddQuad(const Rect& r, const Rect& uv, Color color) {
    uint32_t bl = AddVertex({r.x, r.y}, {uv.x, uv.y + uv.height}, color);
    uint32_t tl = AddVertex({r.x, r.y + r.height}, {uv.x, uv.y}, color);
    uint32_t tr = AddVertex({r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y}, color);
    uint32_t br = AddVertex({r.x + r.width, r.y}, {uv.x + uv.width, uv.y + uv.height}, color);
    AddTriangle(bl, tl, tr);
    AddTriangle(bl, tr, br);
}

}  // namespace engine
