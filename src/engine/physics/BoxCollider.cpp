// BoxCollider: its world shape is the unit box of `size` placed by the transform's matrix.
#include "engine/physics/BoxCollider.h"

namespace engine {

geom::Shape BoxCollider::MakeShape(const geom::Affine& world) const {
    return geom::Shape::MakeBox(world, center, size);
}

}  // namespace engine
