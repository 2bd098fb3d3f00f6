// Gathers a camera's draw items: active renderers on layers it sees, with a usable mesh and
// material, sorted for batching (opaque) or for blending (transparent).
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

// Keeps one bounding sphere per mesh, keyed by address, and measures it again only when the mesh's
// version changes or the address now belongs to another mesh. The returned reference points into
// bounds_, so use it before asking for another mesh.
const RenderQueue::Bounds& RenderQueue::BoundsOf(const MeshPtr& mesh) {
    auto it = bounds_.find(mesh.get());
    if (it != bounds_.end()) {
        const Bounds& known = it->second;
        // Neither side ordering before the other means both share one control block. This works on
        // an expired owner too, so a new mesh at a dead one's address is not mistaken for it.
        bool same = !known.owner.owner_before(mesh) && !mesh.owner_before(known.owner);
        if (same && known.version == mesh->version) return known;
    } else if (bounds_.size() >= 4096) {
        // Meshes come and go (built props); forget the ones that are gone now and then.
        std::erase_if(bounds_, [](const auto& kv) { return kv.second.owner.expired(); });
    }
    Bounds& b = bounds_[mesh.get()];
    b.owner = mesh;
    b.version = mesh->version;
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (Vector3 p : mesh->positions) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    b.centre = mesh->positions.empty() ? Vector3{} : (lo + hi) * 0.5f;
    b.radius = 0;
    // Measured to the farthest vertex, not the box corner: a ball of radius 0.5 gets 0.5, where
    // its box's corner would give 0.87.
    for (Vector3 p : mesh->positions) b.radius = std::max(b.radius, (p - b.centre).magnitude());
    return b;
}

void RenderQueue::Build(const Camera& camera) {
    opaque_.clear();
    transparent_.clear();
    particles_.clear();
    culled_ = 0;
    view = camera.worldToCameraMatrix();
    projection = camera.projectionMatrix();
    cameraPosition = camera.transform()->position();
    const float nearPlane = std::max(camera.nearClipPlane, 1e-4f), farPlane = camera.farClipPlane;
    // Half-extents of the view per unit of depth, and the growth of a sphere's reach at the edges.
    const float tanX = 1.0f / projection.at(0, 0), tanY = 1.0f / projection.at(1, 1);
    // The side planes slant, so a sphere reaches further sideways than its radius. With tanX = 1,
    // a sphere of radius 1 at depth 10 is dropped only once its centre is past 10 + 1.41 = 11.41.
    const float secX = std::sqrt(1 + tanX * tanX), secY = std::sqrt(1 + tanY * tanY);
    const CurvedWorld* curve = CurvedWorld::Current();
    uint32_t order = 0;

    for (const MeshRenderer* r : MeshRenderer::All()) {
        if (!r->isActiveAndEnabled() || !camera.Sees(r->gameObject()->layer)) continue;
        const MeshPtr& mesh = r->drawnMesh();
        if (!mesh || mesh->indices.empty()) continue;
        Matrix4x4 model = r->transform()->localToWorldMatrix();
        Vector3 origin{model.at(0, 3), model.at(1, 3), model.at(2, 3)};
        // The camera looks along -z in view space, so the sign is flipped to make depth grow
        // forwards.
        float depth = -view.MultiplyPoint(origin).z;

        const Bounds& b = BoundsOf(mesh);
        float scale = 0;
        // The longest column is the largest axis scale, so the sphere still encloses a mesh
        // stretched along one axis: radius 0.5 under scale (1, 3, 1) becomes 1.5.
        for (int c = 0; c < 3; ++c)
            scale = std::max(scale, Vector3{model.at(0, c), model.at(1, c), model.at(2, c)}.magnitude());
        Vector3 centre = view.MultiplyPoint(model.MultiplyPoint(b.centre));
        float radius = b.radius * scale, d = -centre.z;
        float slackX = 0, slackY = 0;
        if (curve) {
            // The bend is taken at the sphere's far side, or at 0 when the sphere lies wholly
            // behind the camera.
            CurvedWorld::Offset o = curve->OffsetAt(std::max(d + radius, 0.0f));
            slackX = std::fabs(o.right);
            slackY = std::fabs(o.down);
        }
        // Depth is held at 0 for a centre behind the camera; a negative one would narrow the
        // limits and drop large objects that still reach into view.
        if (d + radius < nearPlane || d - radius > farPlane ||
            std::fabs(centre.x) > std::max(d, 0.0f) * tanX + radius * secX + slackX ||
            std::fabs(centre.y) > std::max(d, 0.0f) * tanY + radius * secY + slackY) {
            ++culled_;
            continue;
        }
        for (const MaterialPtr& m : r->materials) {
            if (!m) continue;
            // One item per material, each drawing the same mesh. The item holds addresses, so
            // renderers and their material lists must stay unchanged while the queue is in use.
            DrawItem item{&mesh, &m, model, depth, order++};
            (m->transparent || m->color.a < 1.0f ? transparent_ : opaque_).push_back(item);
        }
    }
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        // std::less gives a total order over unrelated pointers, which plain < does not promise.
        std::less<const void*> before;
        if (a.material->get() != b.material->get()) return before(a.material->get(), b.material->get());
        if (a.mesh->get() != b.mesh->get()) return before(a.mesh->get(), b.mesh->get());
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    // Batches near to far, by their nearest item.
    batches_.clear();
    for (uint32_t i = 0; i < opaque_.size();) {
        uint32_t j = i + 1;
        while (j < opaque_.size() && opaque_[j].mesh->get() == opaque_[i].mesh->get() &&
               opaque_[j].material->get() == opaque_[i].material->get())
            ++j;
        // Depth was the last sort key within a batch, so its first item is the nearest one.
        batches_.push_back({opaque_[i].depth, i, j - i});
        i = j;
    }
    std::sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
        return a.nearest != b.nearest ? a.nearest < b.nearest : a.first < b.first;
    });
    scratch_.clear();
    // Whole batches are copied in their new order: A at depths 5 and 9 with B at 2 and 7 gives B2,
    // B7, A5, A9. The swap then lets both vectors keep their capacity for the next frame.
    for (const Batch& b : batches_)
        scratch_.insert(scratch_.end(), opaque_.begin() + b.first, opaque_.begin() + b.first + b.count);
    opaque_.swap(scratch_);
    // Far first, so nearer see-through things blend over farther ones; equal depths keep their
    // order (std::stable_sort would allocate a buffer each frame).
    std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });

    // Systems are not tested against the view and do not count in culled_. The test is for live
    // particles, not for playing, so a stopped system is drawn until its last particle dies.
    for (const ParticleSystem* p : ParticleSystem::All())
        if (p->particleCount() > 0 && p->gameObject() && p->gameObject()->activeInHierarchy() &&
            p->enabled() && camera.Sees(p->gameObject()->layer))
            particles_.push_back(p);
}

}  // namespace engine
