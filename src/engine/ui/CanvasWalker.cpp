// Placement, fades and clipping of the elements of a canvas, and the order of canvases.
#include "engine/ui/CanvasWalker.h"

#include <algorithm>
#include <array>
#include <deque>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoles.h"

namespace engine {

namespace {
// Flattens the hierarchy under a canvas into a list with parents before children, and derives
// rectangles, matrices, fades and clips from it. OrderedCanvases gives the root canvases in
// drawing order, and TreeOf gives the list for one canvas; both reuse their last result while
// World::hierarchyStamp stays the same. MakeRoot builds the first node of a walk, and MakeChild
// needs a finished parent node, because ApplyOwn settles there what children inherit. Place goes
// through the same list for the rectangles alone.
constexpr int kMaxDepth = 64;

// Sibling indices from the scene root down to the object (the root's own index first).
int HierarchyPath(const GameObject* go, std::array<int, kMaxDepth>& path) {
    std::array<const Transform*, kMaxDepth> chain{};
    int n = 0;
    for (const Transform* t = go->transform(); t && n < kMaxDepth; t = t->parent()) chain[n++] = t;
    for (int i = 0; i < n; ++i) {
        // The chain was collected from the object upwards, so it is read backwards to put the root
        // first.
        const Transform* t = chain[n - 1 - i];
        if (t->parent()) {
            path[i] = t->GetSiblingIndex();
        } else {
            // A root has no parent to be indexed under, so its position in the world's list of
            // roots stands in.
            const auto& roots = World::Get().roots();
            auto it = std::find(roots.begin(), roots.end(), t);
            path[i] = static_cast<int>(it - roots.begin());
        }
    }
    return n;
}

bool HierarchyBefore(const GameObject* a, const GameObject* b) {
    std::array<int, kMaxDepth> pa{}, pb{};
    int na = HierarchyPath(a, pa), nb = HierarchyPath(b, pb);
    // A path that is a prefix of another sorts first, so a parent comes before its descendants:
    // {0, 2}, then {0, 2, 1}, then {1}.
    return std::lexicographical_compare(pa.begin(), pa.begin() + na, pb.begin(), pb.begin() + nb);
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a size of zero, not a negative one: spans 0 to 10 and 20 to
    // 30 give x1 - x0 = -10, which becomes 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What the canvas groups and masks on an object add; whether it has a mask.
bool ApplyGroupsAndMasks(UiNode& out) {
    bool masks = false;
    for (const auto& c : out.go->components()) {
        Component* comp = c.get();
        // Enabled is tested on every walk because the tree's own-parts flag ignores it; switching
        // a group or mask on or off thus needs no new tree.
        if (!comp->enabled() || !UiRoles::IsAny<CanvasGroup, Mask, RectMask2D>(comp)) continue;
        if (auto* g = UiRoles::As<CanvasGroup>(comp)) {
            // Replaces the inherited values instead of combining with them: under a parent alpha
            // of 0.5, a group alpha of 0.5 gives 0.5 here and 0.25 in the other branch.
            if (g->ignoreParentGroups) {
                out.placement.alpha = g->alpha;
                out.blocksRaycasts = g->blocksRaycasts;
                out.interactable = g->interactable;
            } else {
                out.placement.alpha *= g->alpha;
                out.blocksRaycasts = out.blocksRaycasts && g->blocksRaycasts;
                out.interactable = out.interactable && g->interactable;
            }
        } else if (auto* m = UiRoles::As<Mask>(comp)) {
            masks = true;
            if (!m->showMaskGraphic) out.hidesOwnGraphic = true;
        } else if (UiRoles::Is<RectMask2D>(comp)) {
            masks = true;
        }
    }
    return masks;
}

// What an object's own components add (`any`: it has canvas groups or masks).
void ApplyOwn(UiNode& out, bool any) {
    const bool masks = any && ApplyGroupsAndMasks(out);
    // The object's own clip stays as inherited; a mask on it narrows only what its children get.
    out.childClip = out.placement.clip;
    out.childClipRect = out.placement.clipRect;
    if (masks) {
        // The clip is an upright screen rectangle, so a rotated mask clips to its bounding box.
        Rect r = CanvasWalker::ScreenBounds(out.placement);
        out.childClipRect = out.childClip ? Intersect(out.childClipRect, r) : r;
        out.childClip = true;
    }
}

// The ordered canvases as last worked out, with the sorting orders they were sorted by.
struct CanvasOrder {
    uint64_t stamp = 0;
    std::vector<Canvas*> canvases;
    // sortingOrder is a plain field, and assigning it does not move the hierarchy stamp, so the
    // values are kept for comparison.
    std::vector<int> sortingOrders;
};

CanvasOrder& Order() {
    static CanvasOrder o;
    return o;
}

// The trees of this hierarchy stamp. A walk keeps its tree alive while it goes, whatever
// happens to this table meanwhile.
struct Trees {
    uint64_t stamp = 0;
    std::vector<std::pair<Canvas*, std::shared_ptr<UiTree>>> byCanvas;
};

Trees& TreeTable() {
    static Trees t;
    return t;
}

// Goes depth first and adds an object before its children, so a parent's index is always lower
// than its child's. An inactive or destroyed child is left out with everything below it.
void Gather(UiTree& tree, GameObject* go, int parent) {
    const int at = static_cast<int>(tree.entries.size());
    bool own = false, layout = false;
    for (const auto& c : go->components()) {
        own = own || UiRoles::IsAny<CanvasGroup, Mask, RectMask2D>(c.get());
        layout = layout || UiRoles::IsAny<ContentSizeFitter, LayoutGroup>(c.get());
    }
    tree.entries.push_back({go, UiRoles::Find<RectTransform>(go), parent, own});
    if (layout) tree.layout.push_back(go);
    for (Transform* t : go->transform()->children()) {
        GameObject* child = t->gameObject();
        if (!child->activeInHierarchy() || child->isDestroyed()) continue;
        Gather(tree, child, at);
    }
}

// Lists of nodes for walks, one per depth of walks inside walks (a deque keeps them in place).
struct NodePool {
    std::deque<std::vector<UiNode>> lists;
    size_t depth = 0;
};

NodePool& Nodes() {
    static NodePool p;
    return p;
}
}  // namespace

// Takes the list for the current depth, adding one the first time walks nest this deep, then
// raises the depth so that a walk started inside this one gets another list. The list may still
// hold nodes from an earlier walk.
CanvasWalker::NodeLease::NodeLease()
    : nodes(Nodes().depth < Nodes().lists.size() ? Nodes().lists[Nodes().depth]
                                                 : Nodes().lists.emplace_back()) {
    ++Nodes().depth;
}

// The list stays in the pool for reuse. Leases must end in reverse order: if the outer of two
// ended first, the next lease would get the list the inner one is still using.
CanvasWalker::NodeLease::~NodeLease() {
    --Nodes().depth;
}

void CanvasWalker::OrderedCanvases(std::vector<Canvas*>& out) {
    CanvasOrder& o = Order();
    bool current = o.stamp == World::hierarchyStamp();
    // The cached pointers are followed only while the stamp matches, so canvases from an older
    // hierarchy are not touched.
    for (size_t i = 0; current && i < o.canvases.size(); ++i)
        current = o.canvases[i]->sortingOrder == o.sortingOrders[i];
    if (!current) {
        Canvas::CollectAll(o.canvases);
        // Nested canvases are dropped because Gather already includes their objects in the tree of
        // the canvas around them.
        std::erase_if(o.canvases, [](Canvas* c) {
            return !c->isActiveAndEnabled() || c->gameObject()->isDestroyed() || !c->isRootCanvas();
        });
        std::sort(o.canvases.begin(), o.canvases.end(), [](const Canvas* a, const Canvas* b) {
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            return HierarchyBefore(a->gameObject(), b->gameObject());
        });
        o.sortingOrders.clear();
        for (const Canvas* c : o.canvases) o.sortingOrders.push_back(c->sortingOrder);
        o.stamp = World::hierarchyStamp();
    }
    out = o.canvases;
}

std::shared_ptr<const UiTree> CanvasWalker::TreeOf(Canvas* canvas) {
    Trees& trees = TreeTable();
    // A new stamp drops the trees of all canvases, and they are rebuilt one by one as they are
    // asked for.
    if (trees.stamp != World::hierarchyStamp()) {
        trees.byCanvas.clear();
        trees.stamp = World::hierarchyStamp();
    }
    for (const auto& [c, tree] : trees.byCanvas)
        if (c == canvas) return tree;
    auto tree = std::make_shared<UiTree>();
    Gather(*tree, canvas->gameObject(), -1);
    trees.byCanvas.emplace_back(canvas, tree);
    return tree;
}

void CanvasWalker::Place(Canvas* canvas, int screenW, int screenH) {
    const std::shared_ptr<const UiTree> tree = TreeOf(canvas);
    static std::vector<Rect> rects;  // nothing runs while it is in use
    rects.resize(tree->entries.size());
    const UiTree::Entry& root = tree->entries[0];
    Vector2 size = canvas->CanvasSizeFor(screenW, screenH);
    Vector2 p = root.rt ? root.rt->pivot : Vector2{0.5f, 0.5f};
    // The rectangle is relative to the pivot: a 480 x 800 canvas with a centred pivot gives (-240,
    // -400, 480, 800).
    rects[0] = {-p.x * size.x, -p.y * size.y, size.x, size.y};
    Vector2 pivot;
    // Parents come first in the list, so the parent's rectangle is ready when a child needs it.
    for (size_t i = 1; i < tree->entries.size(); ++i) {
        const UiTree::Entry& e = tree->entries[i];
        RectTransform::Place(e.rt, e.go->transform(), rects[static_cast<size_t>(e.parent)], rects[i], pivot);
    }
}

Rect CanvasWalker::ScreenBounds(const UiPlacement& p) {
    const Rect& r = p.rect;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // Under rotation any corner may be the outermost one, so all four are transformed.
    for (Vector2 c : {Vector2{r.x, r.y}, Vector2{r.x, r.y + r.height}, Vector2{r.x + r.width, r.y + r.height},
                      Vector2{r.x + r.width, r.y}}) {
        Vector3 s = p.toScreen.MultiplyPoint({c.x, c.y, 0});
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void CanvasWalker::MakeRoot(Canvas* canvas, int screenW, int screenH, const UiTree::Entry& e, UiNode& out) {
    out = UiNode{};
    out.go = canvas->gameObject();
    float s = canvas->ScaleFactorFor(screenW, screenH);
    Vector2 size = canvas->CanvasSizeFor(screenW, screenH);
    Vector2 p = e.rt ? e.rt->pivot : Vector2{0.5f, 0.5f};
    out.placement.rect = {-p.x * size.x, -p.y * size.y, size.x, size.y};
    // The translation moves the origin from the pivot to the canvas corner before the screen
    // matrix applies: with a centred pivot on 480 x 800, the point (-240, -400) becomes (0, 0).
    out.placement.toScreen =
        RectTransform::CanvasToScreenMatrix(s, screenH) *
        Matrix4x4::TRS({p.x * size.x, p.y * size.y, 0}, Quaternion::identity(), Vector3::one());
    out.placement.canvasScale = s;
    ApplyOwn(out, e.ownParts);
}

void CanvasWalker::MakeChild(const UiNode& parent, const UiTree::Entry& e, UiNode& out) {
    GameObject* child = e.go;
    out.go = child;
    // Reset by hand because a reused node may carry it from another element, and
    // ApplyGroupsAndMasks only ever sets it.
    out.hidesOwnGraphic = false;
    Vector2 pivot;
    RectTransform::Place(e.rt, child->transform(), parent.placement.rect, out.placement.rect, pivot);
    out.placement.toScreen =
        parent.placement.toScreen * RectTransform::PlacementMatrix(child->transform(), pivot);
    out.placement.canvasScale = parent.placement.canvasScale;
    out.placement.alpha = parent.placement.alpha;
    // Takes the parent's clip for children, not the parent's own, so a mask on the parent starts
    // to act here.
    out.placement.clip = parent.childClip;
    out.placement.clipRect = parent.childClipRect;
    out.blocksRaycasts = parent.blocksRaycasts;
    out.interactable = parent.interactable;
    // Must come last, as it combines this object's groups and masks with the inherited values and
    // needs the final rectangle and matrix for a mask's bounds.
    ApplyOwn(out, e.ownParts);
}

}  // namespace engine
