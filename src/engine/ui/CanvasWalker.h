// Walks the UI trees of the active canvases in drawing order (back to front: canvases by
// sortingOrder then hierarchy order, each tree depth first with later siblings on top),
// working out each element's placement on the screen, its fade and its clip rectangle on
// the way down. Drawing and pointer hit-testing both see the UI through it.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiMeshWriter.h"

namespace engine {

struct UiNode {
    GameObject* go = nullptr;
    UiPlacement placement;  // the clip there is the one this element's own graphics use
    bool blocksRaycasts = true;
    bool interactable = true;
    bool hidesOwnGraphic = false;  // a mask that does not show its own graphic
    bool childClip = false;
    Rect childClipRect;
};

class CanvasWalker {
  public:
    // Active, enabled root canvases, back to front.
    static void OrderedCanvases(std::vector<Canvas*>& out);

    // Calls visit(const UiNode&) for the canvas object and every active object below it.
    template <class Visit>
    static void Walk(Canvas* canvas, int screenW, int screenH, Visit&& visit) {
        UiNode root;
        MakeRoot(canvas, screenW, screenH, root);
        WalkFrom(root, visit);
    }

    // The screen-space bounding box of an element's rectangle.
    static Rect ScreenBounds(const UiPlacement& p);

  private:
    static void MakeRoot(Canvas* canvas, int screenW, int screenH, UiNode& out);
    static void MakeChild(const UiNode& parent, GameObject* child, UiNode& out);

    template <class Visit>
    static void WalkFrom(const UiNode& node, Visit& visit) {
        visit(node);
        for (Transform* t : node.go->transform()->children()) {
            GameObject* child = t->gameObject();
            if (!child->activeInHierarchy() || child->isDestroyed()) continue;
            UiNode n;
            MakeChild(node, child, n);
            WalkFrom(n, visit);
        }
    }
};

}  // namespace engine
