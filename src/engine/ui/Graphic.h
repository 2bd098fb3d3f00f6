// Graphic: what every visible UI element shares (colour, whether pointers hit it) and the
// step that turns it into triangles. Image, RawImage and Label mix it into their component.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiMeshWriter.h"

namespace engine {

class Graphic {
  public:
    Color color = Color::white();
    // Whether the pointer can hit this element; a transparent element still catches pointers.
    bool raycastTarget = true;

    virtual ~Graphic() = default;

    virtual Component* graphicComponent() = 0;
    // Appends this graphic's triangles for the current placement.
    virtual void Populate(UiMeshWriter& out) = 0;

    // A colour multiplied in by the control that owns this graphic (a button's pressed tint,
    // a toggle's checkmark showing or not); not a part of the element's own colour.
    Color tint = Color::white();

    Color drawColor() const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
};

// The graphic among an object's components, if any.
Graphic* GraphicOf(const GameObject* go);

}  // namespace engine
