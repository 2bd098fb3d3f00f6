// The built-in meshes: box, sphere, cylinder, quad, capsule and plane, in the sizes a scene
// editor gives them, so content can size objects with their transform's scale alone.
#pragma once

#include "engine/core/Assets.h"

namespace engine {

// Sizes (object space): box 1 x 1 x 1; sphere diameter 1; cylinder and capsule 2 high with
// radius 0.5 along y; quad 1 x 1 in the xy plane facing -z (towards a camera looking along +z);
// plane 10 x 10 in the xz plane facing up. All are centred on the origin.
//
// Winding: every triangle (a, b, c) has Cross(b - a, c - a) pointing out of the surface. Custom
// meshes must follow the same rule, or the renderer culls their visible side.
class Primitives {
  public:
    // One shared mesh per type, so that objects using the same primitive batch together.
    // Never modify it; call Build for a private copy.
    static const MeshPtr& Get(PrimitiveType type);
    static MeshPtr Build(PrimitiveType type);
};

}  // namespace engine
