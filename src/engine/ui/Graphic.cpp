// Lookup of the graphic on an object.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoles.h"

namespace engine {

Graphic* GraphicOf(const GameObject* go) {
    if (!go) return nullptr;
    for (const auto& c : go->components())
        if (auto* g = UiRoles::As<Graphic>(c.get())) return g;
    return nullptr;
}

}  // namespace engine
