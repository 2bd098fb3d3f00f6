// Anchored rectangles: a child's rectangle follows from its parent's, up to the root canvas.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRoles.h"

namespace engine {

namespace {
// Climbs to the top of the tree without stopping at the first hit. Each canvas met on the way
// replaces the one before, so with canvases nested inside each other the outermost is returned,
// and null when there is none.
const Canvas* RootCanvasOf(const GameObject* go) {
    const Canvas* found = nullptr;
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (auto* c = UiRoles::Find<Canvas>(t->gameObject())) found = c;
    return found;
}
}  // namespace

// Core layout step shared by Resolve and RectFromLinks. It writes to the element as well as to its
// outputs: anchoredPosition, localPosition and laidOutLocal_ can all change here. The parent must
// be resolved first, as parentRect has to be current.
void RectTransform::Place(RectTransform* rt, Transform* t, const Rect& parentRect, Rect& rect,
                          Vector2& pivotInParent) {
    if (!rt) {
        rect = parentRect;
        pivotInParent = {t->localPosition.x, t->localPosition.y};
        return;
    }
    Vector2 local{t->localPosition.x, t->localPosition.y};
    // Whatever localPosition differs by from the last written value is an outside move. If layout
    // wrote (10, 20) and code then set (15, 20), anchoredPosition.x grows by 5. This has to happen
    // before the pivot is computed, or the move would be overwritten below.
    if (local != rt->laidOutLocal_) rt->anchoredPosition += local - rt->laidOutLocal_;
    Vector2 amin{parentRect.x + parentRect.width * rt->anchorMin.x,
                 parentRect.y + parentRect.height * rt->anchorMin.y};
    Vector2 amax{parentRect.x + parentRect.width * rt->anchorMax.x,
                 parentRect.y + parentRect.height * rt->anchorMax.y};
    // In a parent 480 wide starting at x = -240, anchors 0 and 1 give amin.x = -240 and amax.x =
    // 240. A sizeDelta.x of -20 then makes the width 460, and with pivot 0.5 the pivot lands at 0
    // and the rectangle starts at -230.
    Vector2 size{amax.x - amin.x + rt->sizeDelta.x, amax.y - amin.y + rt->sizeDelta.y};
    pivotInParent = {amin.x + (amax.x - amin.x) * rt->pivot.x + rt->anchoredPosition.x,
                     amin.y + (amax.y - amin.y) * rt->pivot.y + rt->anchoredPosition.y};
    rect = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
    t->localPosition.x = pivotInParent.x;
    t->localPosition.y = pivotInParent.y;
    // Must record exactly what was written to localPosition, otherwise the next layout would take
    // the difference for an outside move and shift the element again.
    rt->laidOutLocal_ = pivotInParent;
}

// Only x and y come from the layout; depth, rotation and scale are read from the Transform, and
// act around the pivot because that is the origin of the element's space.
Matrix4x4 RectTransform::PlacementMatrix(const Transform* t, Vector2 pivotInParent) {
    return Matrix4x4::TRS({pivotInParent.x, pivotInParent.y, t->localPosition.z}, t->localRotation,
                          t->localScale);
}

// Gives screen y = screenH - scale * y. With scale 2 and a screen 1600 high, canvas y 100 becomes
// pixel row 1400.
Matrix4x4 RectTransform::CanvasToScreenMatrix(float scale, int screenH) {
    Matrix4x4 m;
    m.at(0, 0) = scale;
    m.at(1, 1) = -scale;
    m.at(1, 3) = static_cast<float>(screenH);
    return m;
}

// Recurses up to the root canvas and places elements on the way back down, so each parent is laid
// out before its child. The scale is set once, where the climb ends, and passed through unchanged.
void RectTransform::Resolve(const GameObject* go, int screenW, int screenH, Rect& rect, Matrix4x4& toCanvas,
                            float& scale) {
    auto* rt = UiRoles::Find<RectTransform>(go);
    const auto* canvas = UiRoles::Find<Canvas>(go);
    const Transform* parent = go->transform()->parent();
    // A canvas that is not the root falls through and is laid out like an ordinary element.
    if (canvas && canvas->isRootCanvas()) {
        Vector2 size = canvas->CanvasSizeFor(screenW, screenH);
        Vector2 p = rt ? rt->pivot : Vector2{0.5f, 0.5f};
        rect = {-p.x * size.x, -p.y * size.y, size.x, size.y};
        // Moves the pivot so that the rectangle's bottom left corner becomes (0, 0) in canvas
        // units. For 480 x 800 and pivot 0.5 the rectangle starts at (-240, -400) and the shift is
        // (240, 400).
        toCanvas = Matrix4x4::TRS({p.x * size.x, p.y * size.y, 0}, Quaternion::identity(), Vector3::one());
        scale = canvas->ScaleFactorFor(screenW, screenH);
        return;
    }
    Rect parentRect;
    Matrix4x4 parentToCanvas;
    if (parent) {
        Resolve(parent->gameObject(), screenW, screenH, parentRect, parentToCanvas, scale);
    } else {
        // Not under a canvas: a reference canvas centred on the screen stands in.
        scale = Canvas::DefaultScaleFactor(screenW, screenH);
        Vector2 size{screenW / scale, screenH / scale};
        parentRect = {-size.x / 2, -size.y / 2, size.x, size.y};
        parentToCanvas = Matrix4x4::TRS({size.x / 2, size.y / 2, 0}, Quaternion::identity(), Vector3::one());
    }
    Vector2 pivotInParent;
    Place(rt, go->transform(), parentRect, rect, pivotInParent);
    // The parent's matrix stands on the left: a point goes first into the parent's space, then on
    // to the canvas.
    toCanvas = parentToCanvas * PlacementMatrix(go->transform(), pivotInParent);
}

namespace {
// The rectangle a tree without a canvas is laid out in: a reference canvas centred on the screen.
Rect ReferenceRect(int screenW, int screenH) {
    float scale = Canvas::DefaultScaleFactor(screenW, screenH);
    Vector2 size{screenW / scale, screenH / scale};
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

// Has to agree with the root canvas case in Resolve, or rect() and the matrices would describe
// different rectangles.
Rect RootCanvasRect(const Canvas* canvas, const RectTransform* rt, int screenW, int screenH) {
    Vector2 size = canvas->CanvasSizeFor(screenW, screenH);
    Vector2 p = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    return {-p.x * size.x, -p.y * size.y, size.x, size.y};
}
}  // namespace

// Leaves out the matrices. Objects with a RectTransform take the route through cached links;
// others hand back their parent's rectangle, which is also what Place gives them.
void RectTransform::ResolveRect(const GameObject* go, int screenW, int screenH, Rect& rect) {
    if (auto* rt = UiRoles::Find<RectTransform>(go)) {
        rt->RectFromLinks(screenW, screenH, rect);
        return;
    }
    // An object without a RectTransform fills its parent (or is the root canvas).
    const auto* canvas = UiRoles::Find<Canvas>(go);
    const Transform* parent = go->transform()->parent();
    if (canvas && canvas->isRootCanvas()) {
        rect = RootCanvasRect(canvas, nullptr, screenW, screenH);
        return;
    }
    if (parent)
        ResolveRect(parent->gameObject(), screenW, screenH, rect);
    else
        rect = ReferenceRect(screenW, screenH);
}

void RectTransform::RectFromLinks(int screenW, int screenH, Rect& rect) {
    Links& l = links_;
    // The cached pointers are used only while the stamp equals the world's. After a change, the
    // canvas, parent and parent RectTransform are looked up again together, so they never come
    // from different hierarchies.
    if (l.stamp != World::hierarchyStamp()) {
        const GameObject* go = gameObject();
        const auto* canvas = UiRoles::Find<Canvas>(go);
        l.rootCanvas = canvas && canvas->isRootCanvas() ? canvas : nullptr;
        const Transform* parent = go->transform()->parent();
        l.parent = parent ? parent->gameObject() : nullptr;
        l.parentRt = l.parent ? UiRoles::Find<RectTransform>(l.parent) : nullptr;
        l.stamp = World::hierarchyStamp();
    }
    if (l.rootCanvas) {
        rect = RootCanvasRect(l.rootCanvas, this, screenW, screenH);
        return;
    }
    Rect parentRect;
    // A parent with a RectTransform continues through its own cache. One without goes through
    // ResolveRect, which climbs further until it meets a RectTransform, the root canvas or the
    // top.
    if (l.parentRt)
        l.parentRt->RectFromLinks(screenW, screenH, parentRect);
    else if (l.parent)
        ResolveRect(l.parent, screenW, screenH, parentRect);
    else
        parentRect = ReferenceRect(screenW, screenH);
    Vector2 pivotInParent;
    Place(this, transform(), parentRect, rect, pivotInParent);
}

// Although const, this runs a layout of the element and its ancestors, so it can update
// localPosition and take over outside moves into anchoredPosition.
Rect RectTransform::rect() const {
    int w, h;
    Canvas::CurrentScreen(w, h);
    Rect r;
    ResolveRect(gameObject(), w, h, r);
    return r;
}

Vector2 RectTransform::size() const {
    Rect r = rect();
    return {r.width, r.height};
}

Matrix4x4 RectTransform::LocalToCanvasMatrix() const {
    int w, h;
    Canvas::CurrentScreen(w, h);
    Rect r;
    Matrix4x4 m;
    float s;
    Resolve(gameObject(), w, h, r, m, s);
    return m;
}

// The height used to flip y must be the one the layout was resolved with, so both come from the
// same CurrentScreen call.
Matrix4x4 RectTransform::LocalToScreenMatrix() const {
    int w, h;
    Canvas::CurrentScreen(w, h);
    Rect r;
    Matrix4x4 m;
    float s;
    Resolve(gameObject(), w, h, r, m, s);
    return CanvasToScreenMatrix(s, h) * m;
}

// The matrix carries the rotation and scale of the ancestors too, so the corners need not form an
// upright box.
void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    int w, h;
    Canvas::CurrentScreen(w, h);
    Rect r;
    Matrix4x4 m;
    float s;
    Resolve(gameObject(), w, h, r, m, s);
    corners[0] = m.MultiplyPoint({r.x, r.y, 0});
    corners[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    corners[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

// The pivot is the origin of the element's own space, so mapping (0, 0, 0) yields its place.
Vector2 RectTransform::canvasPosition() const {
    Vector3 p = LocalToCanvasMatrix().MultiplyPoint({0, 0, 0});
    return {p.x, p.y};
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
    Matrix4x4 m = LocalToScreenMatrix();
    // The element's plane seen flat on the screen: a 2D affine inverse. A flattened element
    // (scaled to zero) has none, and no point of the screen lies on it.
    float a = m.at(0, 0), b = m.at(0, 1), c = m.at(1, 0), d = m.at(1, 1);
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    float px = screen.x - m.at(0, 3), py = screen.y - m.at(1, 3);
    // Inverse of the 2 x 2 part after the translation is removed. With a = 2, d = -2 and b = c =
    // 0, a pixel offset of (20, -40) gives local (10, 20).
    local = {(d * px - b * py) / det, (-c * px + a * py) / det};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenPointToLocal(screen, local) && rect().Contains(local);
}

Canvas* RectTransform::rootCanvas() const {
    return const_cast<Canvas*>(RootCanvasOf(gameObject()));
}

float RectTransform::canvasScale() const {
    int w, h;
    Canvas::CurrentScreen(w, h);
    const Canvas* c = RootCanvasOf(gameObject());
    return c ? c->ScaleFactorFor(w, h) : Canvas::DefaultScaleFactor(w, h);
}

// Distance of the lower left corner from the lower left anchor: sizeDelta 100, pivot 0.5 and
// anchoredPosition 0 give -50, and offsetMax gives 50.
Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Moves the lower left edges and leaves the upper right ones in place. Going from -50 to -30 with
// pivot 0.5 makes sizeDelta 80 instead of 100 and adds 10 to anchoredPosition, so offsetMax stays
// 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta -= d;
    anchoredPosition += Vector2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
}

// Mirror of SetOffsetMin: the growth is shared out by the pivot so that offsetMin does not move.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta += d;
    anchoredPosition += Vector2{d.x * pivot.x, d.y * pivot.y};
}

// Solves the size formula in Place for sizeDelta. In a parent 480 wide with anchors 0 and 1, a
// size of 300 needs sizeDelta.x = -180. anchoredPosition is untouched, so the element grows or
// shrinks around its pivot.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Transform* parent = transform()->parent();
    Rect parentRect;
    if (parent) {
        int w, h;
        Canvas::CurrentScreen(w, h);
        ResolveRect(parent->gameObject(), w, h, parentRect);
    }
    if (axis == RectAxis::Horizontal)
        sizeDelta.x = size - parentRect.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentRect.height * (anchorMax.y - anchorMin.y);
}

}  // namespace engine
