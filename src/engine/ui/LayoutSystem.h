// LayoutSystem: runs the layout components (layout groups and content size fitters) of every
// active canvas, widths first and then heights, so that wrapped text knows its width before
// its height is asked for, and then places every element (see RectTransform on localPosition).
// The UI system runs it before it routes pointers and before it draws.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {

class LayoutSystem {
  public:
    static void Rebuild();
    // The layout components' part of Rebuild alone, for callers that walk the canvases
    // (CanvasWalker, which places every element it passes) straight after.
    static void RebuildSizes();
    // What an element asks of a layout along an axis (0 horizontal, 1 vertical).
    static float MinSize(const GameObject* go, int axis);
    static float PreferredSize(const GameObject* go, int axis);
    static float FlexibleSize(const GameObject* go, int axis);
    // Active children that take part in layout.
    static bool TakesPart(const GameObject* child);
};

}  // namespace engine
