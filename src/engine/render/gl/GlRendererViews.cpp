// Model views inside the UI (see UiModelView.h): between two UI batches, the view's models are
// drawn into its rectangle with their own camera and light over a cleared depth, and the UI's
// drawing state is put back for the batches after it.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiModelView.h"

namespace engine {

void GlRenderer::DrawView(const UiBatch& batch, int width, int height) {
    const Rect& r = batch.viewRect;
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    if (r.width < 1 || r.height < 1) return;
    // Only the part inside the element's clip (a scrolled strip) is touched.
    float cx0 = std::max(x0, 0.0f), cy0 = std::max(y0, 0.0f);
    float cx1 = std::min(x1, static_cast<float>(width)), cy1 = std::min(y1, static_cast<float>(height));
    if (batch.clip) {
        cx0 = std::max(cx0, batch.clipRect.x);
        cy0 = std::max(cy0, batch.clipRect.y);
        cx1 = std::min(cx1, batch.clipRect.x + batch.clipRect.width);
        cy1 = std::min(cy1, batch.clipRect.y + batch.clipRect.height);
    }
    if (cx1 - cx0 < 1 || cy1 - cy0 < 1) return;

    queue_.BuildView(*batch.view, r.width / r.height);
    if (queue_.opaque().empty() && queue_.transparent().empty()) return;
    instanceData_.clear();
    for (const auto* list : {&queue_.opaque(), &queue_.transparent()})
        for (const DrawItem& d : *list) {
            Matrix4x4 mv = queue_.view * d.model;
            instanceData_.insert(instanceData_.end(), mv.m, mv.m + 16);
        }
    const size_t bytes = instanceData_.size() * sizeof(float);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData_.data());

    // GL counts rows from the bottom.
    auto glY = [height](float top, float h) { return static_cast<GLint>(std::lround(height - top - h)); };
    glViewport(static_cast<GLint>(std::lround(x0)), glY(y0, r.height),
               static_cast<GLsizei>(std::lround(r.width)), static_cast<GLsizei>(std::lround(r.height)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(std::floor(cx0)), glY(std::floor(cy0), std::ceil(cy1) - std::floor(cy0)),
              static_cast<GLsizei>(std::ceil(cx1) - std::floor(cx0)),
              static_cast<GLsizei>(std::ceil(cy1) - std::floor(cy0)));
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    GLuint p = meshProgram_;
    glUseProgram(p);
    SetSceneUniforms(p, meshU_);
    // The view's own light; no fog and no bend on a display.
    const UiModelView& v = *batch.view;
    glUniform4f(meshU_.bend, 0, 0, 0, 0);
    glUniform3f(meshU_.fog, 0, 0, 0);
    glUniform3f(meshU_.ambient, v.ambient.r, v.ambient.g, v.ambient.b);
    Vector3 dir = queue_.view.MultiplyVector(v.lightDirection.normalized());
    glUniform3f(meshU_.lightDir, dir.x, dir.y, dir.z);
    glUniform3f(meshU_.lightColor, v.lightColor.r, v.lightColor.g, v.lightColor.b);
    glDisable(GL_BLEND);
    DrawItems(queue_.opaque(), false);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawItems(queue_.transparent(), true);
    glDepthMask(GL_TRUE);

    // Back to the UI's state.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glUseProgram(uiProgram_);
    glBindVertexArray(uiVao_);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, clampSampler_);
}

}  // namespace engine
