// Placement, fades and clipping of the elements of a canvas, and the order of canvases.
#include "engine/ui/CanvasWalker.h"

#include <algorithm>
#include <array>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoles.h"

namespace engine {

namespace {
constexpr int kMaxDepth = 64;

// Sibling indices from the scene root down to the object (the root's own index first).
int HierarchyPath(const GameObject* go, std::array<int, kMaxDepth>& path) {
    std::array<const Transform*, kMaxDepth> chain{};
    int n = 0;
    for (const Transform* t = go->transform(); t && n < kMaxDepth; t = t->parent()) chain[n++] = t;
    for (int i = 0; i < n; ++i) {
        const Transform* t = chain[n - 1 - i];
        if (t->parent()) {
            path[i] = t->GetSiblingIndex();
        } else {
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
    return std::lexicographical_compare(pa.begin(), pa.begin() + na, pb.begin(), pb.begin() + nb);
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What an object's own components add: canvas groups and masks.
void ApplyOwn(UiNode& out) {
    bool masks = false;
    for (const auto& c : out.go->components()) {
        Component* comp = c.get();
        if (!comp->enabled() || !UiRoles::IsAny<CanvasGroup, Mask, RectMask2D>(comp)) continue;
        if (auto* g = UiRoles::As<CanvasGroup>(comp)) {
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
    out.childClip = out.placement.clip;
    out.childClipRect = out.placement.clipRect;
    if (masks) {
        Rect r = CanvasWalker::ScreenBounds(out.placement);
        out.childClipRect = out.childClip ? Intersect(out.childClipRect, r) : r;
        out.childClip = true;
    }
}
}  // namespace

void CanvasWalker::OrderedCanvases(std::vector<Canvas*>& out) {
    Canvas::CollectAll(out);
    std::erase_if(out, [](Canvas* c) {
        return !c->isActiveAndEnabled() || c->gameObject()->isDestroyed() || !c->isRootCanvas();
    });
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return HierarchyBefore(a->gameObject(), b->gameObject());
    });
}

Rect CanvasWalker::ScreenBounds(const UiPlacement& p) {
    const Rect& r = p.rect;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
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

void CanvasWalker::MakeRoot(Canvas* canvas, int screenW, int screenH, UiNode& out) {
    out.go = canvas->gameObject();
    float s = canvas->ScaleFactorFor(screenW, screenH);
    Vector2 size = canvas->CanvasSizeFor(screenW, screenH);
    const auto* rt = UiRoles::Find<RectTransform>(out.go);
    Vector2 p = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    out.placement.rect = {-p.x * size.x, -p.y * size.y, size.x, size.y};
    out.placement.toScreen =
        RectTransform::CanvasToScreenMatrix(s, screenH) *
        Matrix4x4::TRS({p.x * size.x, p.y * size.y, 0}, Quaternion::identity(), Vector3::one());
    out.placement.canvasScale = s;
    ApplyOwn(out);
}

void CanvasWalker::MakeChild(const UiNode& parent, GameObject* child, UiNode& out) {
    out.go = child;
    Vector2 pivot;
    RectTransform::Place(UiRoles::Find<RectTransform>(child), child->transform(), parent.placement.rect,
                         out.placement.rect, pivot);
    out.placement.toScreen =
        parent.placement.toScreen * RectTransform::PlacementMatrix(child->transform(), pivot);
    out.placement.canvasScale = parent.placement.canvasScale;
    out.placement.alpha = parent.placement.alpha;
    out.placement.clip = parent.childClip;
    out.placement.clipRect = parent.childClipRect;
    out.blocksRaycasts = parent.blocksRaycasts;
    out.interactable = parent.interactable;
    ApplyOwn(out);
}

}  // namespace engine
