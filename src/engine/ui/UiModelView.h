// UiModelView: a 3D model drawn inside a UI element, as a shop shows its goods on a lit stand.
// It draws the mesh renderers of `target`'s active subtree (models inside other UI elements
// belong to those elements' own views), seen from `eye` toward `lookAt` in the space of
// `reference`, lit by its own light, within its element's rectangle and clip, between the UI
// drawn before and after it. Headless, nothing is drawn and nothing else changes.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class MeshRenderer;

class UiModelView final : public Behaviour<UiModelView>, public Graphic {
  public:
    Ref<GameObject> target;     // none: this object
    Ref<GameObject> reference;  // the space the eye is given in; none: this object
    Vector3 eye{0, 0, -10};
    Vector3 lookAt{0, 0, 0};
    float fieldOfView = 30;  // vertical, degrees
    float nearClipPlane = 0.1f, farClipPlane = 100;
    uint32_t cullingMask = LayerMask::kEverything;
    // The view's own light (in the reference's space) and its ambient.
    Vector3 lightDirection{-0.35f, -0.6f, 0.7f};
    Color lightColor{1, 0.95f, 0.86f, 1};
    Color ambient{0.42f, 0.45f, 0.55f, 1};

    UiModelView() { raycastTarget = false; }

    Component* graphicComponent() override { return this; }
    void Populate(UiMeshWriter& out) override;

    // What is drawn: each renderer with its matrix in the reference's space.
    void Gather(std::vector<std::pair<const MeshRenderer*, Matrix4x4>>& out) const;
    Matrix4x4 ViewMatrix() const;  // reference space to the eye's
    Matrix4x4 ProjectionMatrix(float aspect) const;
};

}  // namespace engine
