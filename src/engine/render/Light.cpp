// The directional light and the list the renderer picks the live one from.
#include "engine/render/Light.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

namespace {
std::vector<Light*>& All() {
    // Never destroyed: components still alive when the program exits unregister after statics go.
    static auto* all = new std::vector<Light*>();
    return *all;
}
}  // namespace

Light::Light() {
    All().push_back(this);
}
Light::Light(const Light& o) : Behaviour<Light>(o), color(o.color), intensity(o.intensity) {
    All().push_back(this);
}
Light::~Light() {
    std::erase(All(), this);
}

const Light* Light::Current() {
    for (Light* l : All())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

Vector3 Light::direction() const {
    return transform() ? transform()->forward() : Vector3::forward();
}

}  // namespace engine
