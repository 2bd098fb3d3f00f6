// BoxCollider: its world shape is the unit box of `size` placed by the transform's matrix.
#include "engine/physics/BoxCollider.h"

namespace engine {

geom::Shape BoxCollider::MakeShape(const Matrix4x4& world) const {
    return geom::Shape::MakeBox(world, center, size);
}

}  // namespace engine
