// SphereCollider: a sphere of `radius` around `center` in local space; the largest axis of the
// transform's scale scales the radius.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public ColliderBehaviour<SphereCollider> {
  public:
    Vector3 center;
    float radius = 0.5f;

    void MakeShape(const geom::Affine& world, geom::Shape& out) const override;
};

}  // namespace engine
