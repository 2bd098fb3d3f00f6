// Mesh renderers keep themselves in one flat list so the renderer can walk them without
// searching the scene each frame.
#include "engine/render/MeshRenderer.h"

#include "engine/render/Primitives.h"

namespace engine {

namespace {
std::vector<MeshRenderer*>& Registry() {
    // Never destroyed: components still alive when the program exits unregister after statics go.
    static auto* all = new std::vector<MeshRenderer*>();
    return *all;
}
}  // namespace

MeshRenderer::MeshRenderer() {
    registryIndex_ = Registry().size();
    Registry().push_back(this);
}

MeshRenderer::MeshRenderer(const MeshRenderer& o)
    : Behaviour<MeshRenderer>(o), primitive(o.primitive), mesh(o.mesh), materials(o.materials) {
    registryIndex_ = Registry().size();
    Registry().push_back(this);
}

MeshRenderer::~MeshRenderer() {
    // Swap-remove: the order of the list does not matter, the renderer sorts what it draws.
    auto& all = Registry();
    MeshRenderer* last = all.back();
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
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
