// A 3D model inside a UI element (see UiModelView.h).
#include "engine/ui/UiModelView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshWriter.h"

namespace engine {

namespace {

// Populate queues the view itself as one batch, Gather lists the renderers by walking the target's
// subtree, and the two matrix methods supply the camera. Gather's matrices and ViewMatrix meet in
// the reference's space, so they belong together.
void Walk(const Transform* t, bool isRoot, uint32_t mask, const Matrix4x4& toReference,
          std::vector<std::pair<const MeshRenderer*, Matrix4x4>>& out) {
    const GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // The root may itself be a UI element, as it can be when target is unset; below it, such an
    // element ends the walk for its whole subtree.
    if (!isRoot && go->GetComponent<RectTransform>()) return;
    // The layer's range is tested before the shift, because shifting a 32-bit value by a negative
    // count or by 32 or more is undefined.
    if (const auto* r = go->GetComponent<MeshRenderer>();
        r && r->enabled() && go->layer >= 0 && go->layer < 32 && ((mask >> go->layer) & 1u))
        out.emplace_back(r, toReference * t->localToWorldMatrix());
    for (const Transform* c : t->children()) Walk(c, false, mask, toReference, out);
}

}  // namespace

void UiModelView::Populate(UiMeshWriter& out) {
    out.AddView(this);
}

void UiModelView::Gather(std::vector<std::pair<const MeshRenderer*, Matrix4x4>>& out) const {
    out.clear();
    const GameObject* root = target ? target.get() : gameObject();
    const GameObject* space = reference ? reference.get() : gameObject();
    if (!root || !space) return;
    Walk(root->transform(), true, cullingMask, space->transform()->localToWorldMatrix().inverse(), out);
}

Matrix4x4 UiModelView::ViewMatrix() const {
    Vector3 forward = lookAt - eye;
    // When eye and lookAt coincide there is no direction to normalise, so the view faces +z.
    if (forward.magnitude() < 1e-5f) forward = {0, 0, 1};
    return Matrix4x4::View(eye, Quaternion::LookRotation(forward.normalized()));
}

Matrix4x4 UiModelView::ProjectionMatrix(float aspect) const {
    // Near stays positive and far stays beyond it: near 0.1 with far 0.05 gives a far plane of
    // 0.1001.
    const float n = std::max(nearClipPlane, 1e-4f);
    return Matrix4x4::Perspective(std::clamp(fieldOfView, 1.0f, 170.0f), std::max(aspect, 1e-3f), n,
                                  std::max(farClipPlane, n * 1.001f));
}

}  // namespace engine
