// Draws a mesh with one or more materials at its object's transform, on its object's layer.
// The mesh is a built-in primitive unless a custom one is given.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {

class MeshRenderer : public Behaviour<MeshRenderer> {
  public:
    PrimitiveType primitive = PrimitiveType::Box;
    MeshPtr mesh;  // overrides `primitive` when set
    // Each material draws the whole mesh, in order (a second material is an extra pass, such as
    // a light's glow over its lamp). Entries may be null: they draw nothing.
    std::vector<MaterialPtr> materials;

    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& o);
    ~MeshRenderer() override;

    // The first material (null when there is none) and setting it, keeping any others.
    const MaterialPtr& material() const;
    void SetMaterial(MaterialPtr m);

    // The mesh that is drawn: `mesh`, else the shared primitive.
    const MeshPtr& drawnMesh() const;

    // The mesh renderers enabled on active objects, in creation order, for the renderer to
    // walk: pooled pieces and closed pages cost the frame nothing.
    static const std::vector<MeshRenderer*>& All();

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool listed_ = false;
};

}  // namespace engine
