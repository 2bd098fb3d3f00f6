// SphereCollider: its world shape is a sphere scaled by the transform's largest axis.
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::MakeShape(const geom::Affine& world, geom::Shape& out) const {
    geom::Shape::MakeSphere(world, center, radius, out);
}

}  // namespace engine
