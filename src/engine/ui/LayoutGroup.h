// LayoutGroup: stacks an element's active children in a row (HorizontalLayoutGroup) or a
// column (VerticalLayoutGroup), top-left first, sizing them from what they ask for (their
// LayoutElement, a label's text size, a sprite's size) when it controls their size, and
// sharing out any room left by their flexible sizes.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup {
  public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAlign childAlignment = TextAlign::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    virtual ~LayoutGroup() = default;
    virtual const Component* layoutComponent() const = 0;
    virtual bool isVertical() const = 0;

    // What the group itself asks for along an axis (0 horizontal, 1 vertical).
    void CalcAlongAxis(int axis, float& min, float& preferred, float& flexible) const;
    // Places and sizes the children along an axis inside the group's rectangle.
    void SetChildrenAlongAxis(int axis) const;
};

}  // namespace engine
