// ScrollRect: a scroll view. Dragging moves its content inside the viewport; past the edges
// the content follows the finger with a rubber band and springs back on release (Elastic),
// stops at the edges (Clamped) or goes anywhere (Unrestricted); a flick keeps moving and
// slows down by decelerationRate per second. Motion runs in real time, so a list still
// scrolls while the game's time is stopped.
#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Behaviour<ScrollRect>,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
  public:
    Ref<RectTransform> content;
    // The visible window; none: this object's own rectangle. The content should be its child.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    Vector2 velocity;                 // canvas units per second
    UiEvent<Vector2> onValueChanged;  // the normalized position after the content moved

    // 0 at the left/bottom end, 1 at the right/top end of the scroll range.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }
    void StopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* ViewRect() const;
    // The view and the content's bounds in the viewport's space; false while the viewport is
    // flattened (a box scaling in from zero), when nothing can be measured.
    bool UpdateBounds(Bounds& view, Bounds& contentBounds) const;
    Vector2 CalculateOffset(const Bounds& view, const Bounds& contentBounds, Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalizedAxis(float v, int axis);

    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
