// Gathers what a model view inside the UI draws (see UiModelView.h): its renderers in the view's
// own space, opaque sorted for batching and transparent far to near, with no culling (a view
// holds a few models, all meant to be seen).
#include <algorithm>
#include <functional>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/ui/UiModelView.h"

namespace engine {

void RenderQueue::BuildView(const UiModelView& modelView, float aspect) {
    opaque_.clear();
    transparent_.clear();
    particles_.clear();
    culled_ = 0;
    view = modelView.ViewMatrix();
    projection = modelView.ProjectionMatrix(aspect);
    cameraPosition = modelView.eye;
    static thread_local std::vector<std::pair<const MeshRenderer*, Matrix4x4>> found;
    modelView.Gather(found);
    uint32_t order = 0;
    for (const auto& [r, model] : found) {
        const MeshPtr& mesh = r->drawnMesh();
        if (!mesh || mesh->indices.empty()) continue;
        const float depth = -view.MultiplyPoint({model.at(0, 3), model.at(1, 3), model.at(2, 3)}).z;
        for (const MaterialPtr& m : r->materials) {
            if (!m) continue;
            DrawItem item{&mesh, &m, model, depth, order++};
            (m->transparent || m->color.a < 1.0f ? transparent_ : opaque_).push_back(item);
        }
    }
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        std::less<const void*> before;
        if (a.material->get() != b.material->get()) return before(a.material->get(), b.material->get());
        return before(a.mesh->get(), b.mesh->get());
    });
    std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
}

}  // namespace engine
