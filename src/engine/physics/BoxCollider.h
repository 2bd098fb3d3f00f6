// BoxCollider: a box of `size` around `center` in the object's local space, so with the
// defaults the transform's scale is the box's size.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public ColliderBehaviour<BoxCollider> {
  public:
    Vector3 center;
    Vector3 size = Vector3::one();

    void MakeShape(const geom::Affine& world, geom::Shape& out) const override;
};

}  // namespace engine
