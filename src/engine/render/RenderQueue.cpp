// Gathers a camera's draw items: active renderers on layers it sees, with a usable mesh and
// material, sorted for batching (opaque) or for blending (transparent).
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void RenderQueue::Build(const Camera& camera) {
    opaque_.clear();
    transparent_.clear();
    particles_.clear();
    view = camera.worldToCameraMatrix();
    projection = camera.projectionMatrix();
    cameraPosition = camera.transform()->position();

    for (const MeshRenderer* r : MeshRenderer::All()) {
        if (!r->isActiveAndEnabled() || !camera.Sees(r->gameObject()->layer)) continue;
        const MeshPtr& mesh = r->drawnMesh();
        if (!mesh || mesh->indices.empty()) continue;
        Matrix4x4 model = r->transform()->localToWorldMatrix();
        Vector3 origin{model.at(0, 3), model.at(1, 3), model.at(2, 3)};
        float depth = -view.MultiplyPoint(origin).z;
        for (const MaterialPtr& m : r->materials) {
            if (!m) continue;
            DrawItem item{&mesh, &m, model, depth};
            (m->transparent || m->color.a < 1.0f ? transparent_ : opaque_).push_back(item);
        }
    }
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        std::less<const void*> before;
        if (a.material->get() != b.material->get()) return before(a.material->get(), b.material->get());
        return before(a.mesh->get(), b.mesh->get());
    });
    // Far first, so nearer see-through things blend over farther ones.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });

    for (const ParticleSystem* p : ParticleSystem::All())
        if (p->particleCount() > 0 && p->gameObject() && p->gameObject()->activeInHierarchy() &&
            p->enabled() && camera.Sees(p->gameObject()->layer))
            particles_.push_back(p);
}

}  // namespace engine
