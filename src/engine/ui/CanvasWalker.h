// Walks the UI trees of the active canvases in drawing order (back to front: canvases by
// sortingOrder then hierarchy order, each tree depth first with later siblings on top),
// working out each element's placement on the screen, its fade and its clip rectangle on
// the way down. Drawing and pointer hit-testing both see the UI through it. What a tree holds
// (which objects, their rectangles, which of them have groups, masks or layout parts) is
// gathered once and kept while the hierarchy is unchanged (World::hierarchyStamp), so a walk
// goes down a list rather than searching every object's components again.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiMeshWriter.h"

namespace engine {

class RectTransform;

struct UiNode {
    GameObject* go = nullptr;
    UiPlacement placement;  // the clip there is the one this element's own graphics use
    bool blocksRaycasts = true;
    bool interactable = true;
    bool hidesOwnGraphic = false;  // a mask that does not show its own graphic
    bool childClip = false;
    Rect childClipRect;
};

// One canvas's tree as a walk visits it: the canvas object and every active object below it,
// depth first (parents before their children, siblings in order).
struct UiTree {
    struct Entry {
        GameObject* go;
        RectTransform* rt;  // none: the element fills its parent
        int parent;         // index of the parent's entry; -1 for the canvas
        bool ownParts;      // a canvas group or a mask is on the object
    };
    std::vector<Entry> entries;
    std::vector<GameObject*> layout;  // the objects with layout parts, in the same order
};

class CanvasWalker {
  public:
    // Active, enabled root canvases, back to front.
    static void OrderedCanvases(std::vector<Canvas*>& out);

    // The canvas's tree as the hierarchy stands now.
    static std::shared_ptr<const UiTree> TreeOf(Canvas* canvas);

    // Calls visit(const UiNode&) for the canvas object and every active object below it.
    template <class Visit>
    static void Walk(Canvas* canvas, int screenW, int screenH, Visit&& visit) {
        const std::shared_ptr<const UiTree> tree = TreeOf(canvas);
        NodeLease lease;
        std::vector<UiNode>& nodes = lease.nodes;
        nodes.resize(tree->entries.size());
        MakeRoot(canvas, screenW, screenH, tree->entries[0], nodes[0]);
        visit(nodes[0]);
        for (size_t i = 1; i < tree->entries.size(); ++i) {
            const UiTree::Entry& e = tree->entries[i];
            MakeChild(nodes[static_cast<size_t>(e.parent)], e, nodes[i]);
            visit(nodes[i]);
        }
    }

    // Places every element of the canvas (see RectTransform on localPosition) as a walk does,
    // without working out the rest of the placements.
    static void Place(Canvas* canvas, int screenW, int screenH);

    // The screen-space bounding box of an element's rectangle.
    static Rect ScreenBounds(const UiPlacement& p);

  private:
    // The nodes of one walk; walks inside a visit get lists of their own.
    struct NodeLease {
        NodeLease();
        ~NodeLease();
        NodeLease(const NodeLease&) = delete;
        NodeLease& operator=(const NodeLease&) = delete;
        std::vector<UiNode>& nodes;
    };

    static void MakeRoot(Canvas* canvas, int screenW, int screenH, const UiTree::Entry& e, UiNode& out);
    static void MakeChild(const UiNode& parent, const UiTree::Entry& e, UiNode& out);
};

}  // namespace engine
