// Mesh renderers enabled on active objects keep themselves in one flat list, in creation order,
// so the renderer walks only what can be drawn, without searching the scene each frame.
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/Primitives.h"

namespace engine {

namespace {
std::vector<MeshRenderer*>& Registry() {
    // Never destroyed: components still alive when the program exits unregister after statics go.
    static auto* all = new std::vector<MeshRenderer*>();
    return *all;
}

bool Earlier(const MeshRenderer* a, uint64_t seq) {
    return a->creationSeq() < seq;
}
}  // namespace

MeshRenderer::MeshRenderer(const MeshRenderer& o)
    : Behaviour<MeshRenderer>(o), primitive(o.primitive), mesh(o.mesh), materials(o.materials) {}

MeshRenderer::~MeshRenderer() {
    OnDisable();
}

void MeshRenderer::OnEnable() {
    if (listed_) return;
    auto& all = Registry();
    // Mostly appended: what is enabled last was usually made last.
    if (all.empty() || all.back()->creationSeq() < creationSeq())
        all.push_back(this);
    else
        all.insert(std::lower_bound(all.begin(), all.end(), creationSeq(), Earlier), this);
    listed_ = true;
}

void MeshRenderer::OnDisable() {
    if (!listed_) return;
    auto& all = Registry();
    auto it = std::lower_bound(all.begin(), all.end(), creationSeq(), Earlier);
    if (it != all.end() && *it == this) all.erase(it);
    listed_ = false;
}

const MaterialPtr& MeshRenderer::material() const {
    static const MaterialPtr none;
    return materials.empty() ? none : materials.front();
}

void MeshRenderer::SetMaterial(MaterialPtr m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials.front() = std::move(m);
}

const MeshPtr& MeshRenderer::drawnMesh() const {
    return mesh ? mesh : Primitives::Get(primitive);
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry();
}

}  // namespace engine
