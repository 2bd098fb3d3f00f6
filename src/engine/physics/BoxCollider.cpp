// BoxCollider: its world shape is the unit box of `size` placed by the transform's matrix.
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::MakeShape(const geom::Affine& world, geom::Shape& out) const {
    geom::Shape::MakeBox(world, center, size, out);
}

}  // namespace engine
