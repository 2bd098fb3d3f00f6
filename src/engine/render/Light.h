// The scene's directional light (sun): it shines along its object's forward axis. The renderer
// lights with the first active one; without any, objects get the ambient light alone.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Light : public Behaviour<Light> {
  public:
    Color color = Color::white();
    float intensity = 1.0f;

    Light();
    Light(const Light& o);
    ~Light() override;

    static const Light* Current();
    // The direction the light travels, in world space.
    Vector3 direction() const;
};

}  // namespace engine
