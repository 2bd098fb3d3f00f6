// What one camera draws this frame, gathered from the scene without touching any GPU: opaque
// items sorted so equal material and mesh sit together (one batch each), near to far within a
// batch and batches by their nearest item, so the depth test turns hidden pixels away before
// they are shaded; then transparent items
// from far to near, then the particle systems it sees. Objects wholly outside the camera's view
// (allowing for the curved-world bend, which can bring far things into view) are left out.
// Reused frame to frame, so gathering allocates nothing once the scene has settled.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class ParticleSystem;
class UiModelView;

struct DrawItem {
    const MeshPtr* mesh;          // points into the renderer (or the primitive cache)
    const MaterialPtr* material;  // points into the renderer's material list
    Matrix4x4 model;
    float depth;     // of the object's origin in front of the camera
    uint32_t order;  // gathering order, to keep sorts stable without a buffer
};

class RenderQueue {
  public:
    void Build(const Camera& camera);
    // What a model view inside the UI draws, in its own space (RenderQueueView.cpp).
    void BuildView(const UiModelView& view, float aspect);

    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawItem>& transparent() const { return transparent_; }
    const std::vector<const ParticleSystem*>& particles() const { return particles_; }
    Matrix4x4 view, projection;
    Vector3 cameraPosition;

    int culled() const { return culled_; }

  private:
    struct Bounds {
        std::weak_ptr<Mesh> owner;
        uint64_t version = 0;
        Vector3 centre;
        float radius = 0;
    };
    const Bounds& BoundsOf(const MeshPtr& mesh);

    std::unordered_map<const Mesh*, Bounds> bounds_;
    int culled_ = 0;
    std::vector<DrawItem> opaque_, transparent_;
    std::vector<DrawItem> scratch_;
    struct Batch {
        float nearest;
        uint32_t first, count;
    };
    std::vector<Batch> batches_;
    std::vector<const ParticleSystem*> particles_;
};

}  // namespace engine
