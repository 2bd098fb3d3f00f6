// SphereCollider: its world shape is a sphere scaled by the transform's largest axis.
#include "engine/physics/SphereCollider.h"

namespace engine {

geom::Shape SphereCollider::MakeShape(const geom::Affine& world) const {
    return geom::Shape::MakeSphere(world, center, radius);
}

}  // namespace engine
