// RectTransform: the rectangle of a UI element, placed by anchors in its parent's rectangle.
// Units are canvas units (480 x 800 reference, see Canvas), y pointing up. The element's
// Transform adds its localRotation, localScale and localPosition.z (tweens scale boxes that
// way). Its localPosition x and y mirror the pivot's place in the parent's space (relative
// to the parent's pivot): whenever the UI lays elements out it writes them there, and a
// change made to them in between (code placing an element, a reparenting that keeps the
// world placement) moves anchoredPosition by the same amount.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {

class Canvas;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Behaviour<RectTransform> {
  public:
    // Anchor corners as fractions of the parent's rectangle, (0,0) bottom left.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    // The point of this rectangle, as a fraction of it, that anchoredPosition places.
    Vector2 pivot{0.5f, 0.5f};
    // The pivot's offset from the anchor reference point (the pivot-weighted point between the anchors).
    Vector2 anchoredPosition;
    // Size minus the distance between the anchors.
    Vector2 sizeDelta{100.0f, 100.0f};

    // This element's rectangle in its own space: the pivot is at (0,0).
    Rect rect() const;
    Vector2 size() const;
    // Corners in canvas units (origin at the canvas's bottom left): bottom left, top left,
    // top right, bottom right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The pivot in canvas units.
    Vector2 canvasPosition() const;

    // Edges relative to the anchors, as an editor shows them.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Keeps the anchors and sets the size along one axis.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // This element's own space to canvas units, and to screen pixels (origin top left).
    Matrix4x4 LocalToCanvasMatrix() const;
    Matrix4x4 LocalToScreenMatrix() const;
    // A screen position (pixels, top left origin) in this element's own space; false when the
    // element is degenerate (scaled to zero).
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // The outermost canvas above this element (or on it); none when it is not under a canvas.
    Canvas* rootCanvas() const;
    // Screen pixels per canvas unit of that canvas at the current screen size.
    float canvasScale() const;

    // Where an element sits in its parent's rectangle: its own rectangle and the translation
    // of its pivot in the parent's space. Takes over a localPosition that was moved since the
    // last layout (see above). Without a RectTransform the element fills its parent, offset by
    // its localPosition.
    static void Place(RectTransform* rt, Transform* t, const Rect& parentRect, Rect& rect,
                      Vector2& pivotInParent);
    // An element's space to its parent's space, from its pivot position and its Transform.
    static Matrix4x4 PlacementMatrix(const Transform* t, Vector2 pivotInParent);
    // Canvas units (y up) to screen pixels (y down) for a canvas scale and screen height.
    static Matrix4x4 CanvasToScreenMatrix(float scale, int screenH);
    // The rectangle and canvas matrix of any object, through its parents up to the root canvas
    // (objects without a RectTransform fill their parent; a tree without a canvas is laid out
    // in a reference canvas). `scale` receives the root canvas's scale.
    static void Resolve(const GameObject* go, int screenW, int screenH, Rect& rect, Matrix4x4& toCanvas,
                        float& scale);
    // The rectangle alone, as Resolve gives it (and placing the same elements on the way up).
    static void ResolveRect(const GameObject* go, int screenW, int screenH, Rect& rect);

  private:
    // ResolveRect for this element (the first RectTransform on its object).
    void RectFromLinks(int screenW, int screenH, Rect& rect);

    Vector2 laidOutLocal_;  // the localPosition x and y the last layout wrote
    // Where this element's rectangle comes from: the root canvas on its object, or its parent's
    // object and the RectTransform there. Worked out again when the hierarchy changed; a copy
    // starts without.
    struct Links {
        uint64_t stamp = 0;
        const Canvas* rootCanvas = nullptr;
        const GameObject* parent = nullptr;
        RectTransform* parentRt = nullptr;
        Links() = default;
        Links(const Links&) {}
        Links& operator=(const Links&) {
            stamp = 0;
            return *this;
        }
    };
    Links links_;
};

}  // namespace engine
