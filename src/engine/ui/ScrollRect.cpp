// Scroll view motion: drag with rubber band, spring back, inertia.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
float& Axis(Vector2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float AxisOf(Vector2 v, int a) {
    return a == 0 ? v.x : v.y;
}

// A critically damped spring toward `target` (the usual game-programming form).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps omega finite when elasticity is set to zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True once the step has passed the target. The value is then set on the target and the speed
    // becomes zero, so the spring never swings past it.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / dt;
    }
    return output;
}

// How far the content follows the finger past an edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

// Measures both boxes in the viewport's space, so canvas scale and any scaling of ancestors cancel
// out. The result is a snapshot: callers that move the content afterwards pass the move as delta
// to CalculateOffset.
bool ScrollRect::UpdateBounds(Bounds& view, Bounds& cb) const {
    RectTransform* v = ViewRect();
    RectTransform* c = content.get();
    view = {};
    cb = {};
    if (!v || !c) return false;
    Matrix4x4 viewToCanvas = v->LocalToCanvasMatrix();
    float det = viewToCanvas.at(0, 0) * viewToCanvas.at(1, 1) - viewToCanvas.at(0, 1) * viewToCanvas.at(1, 0);
    // Written as a negated comparison so that a NaN determinant is rejected too, before the matrix
    // is inverted.
    if (!(std::fabs(det) > 1e-8f)) return false;
    Rect vr = v->rect();
    view = {{vr.x, vr.y}, {vr.x + vr.width, vr.y + vr.height}};
    Matrix4x4 toView = viewToCanvas.inverse() * c->LocalToCanvasMatrix();
    Rect r = c->rect();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-lo.x, -lo.y};
    // All four corners are taken because rotated content needs the box around them, not just two
    // opposite corners.
    for (Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x, r.y + r.height},
                           Vector2{r.x + r.width, r.y + r.height}, Vector2{r.x + r.width, r.y}}) {
        Vector3 p = toView.MultiplyPoint({corner.x, corner.y, 0});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    cb = {lo, hi};
    // Content smaller than the view counts as view-sized, placed by its pivot (a short list
    // pivoted at its top stays at the top).
    for (int a = 0; a < 2; ++a) {
        // A view of 400 and content of 100 leave an excess of 300. With pivot 1 all of it is added
        // below the content, so its top edge is the one that gets aligned.
        float excess = AxisOf(view.size(), a) - AxisOf(cb.size(), a);
        if (excess > 0) {
            float pivot = AxisOf(c->pivot, a);
            Axis(cb.min, a) -= excess * pivot;
            Axis(cb.max, a) += excess * (1 - pivot);
        }
    }
    return true;
}

// Returns the correction that closes a gap between content and view after a move by delta, zero
// while the view is covered. With view 0 to 400 and content 0 to 1000, a delta of 100 opens a gap
// on the left and gives -100; a delta of -700 puts the right end at 300 and gives 100. An axis
// that does not scroll gets no correction.
Vector2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& cb, Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    if (horizontal) {
        float minOffset = view.min.x - (cb.min.x + delta.x);
        float maxOffset = view.max.x - (cb.max.x + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = view.min.y - (cb.min.y + delta.y);
        float maxOffset = view.max.y - (cb.max.y + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Dragging and inertia write through here, which keeps a locked axis at its present position.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    c->anchoredPosition = p;
}

// Moves the content only while no drag holds it; during a drag it just measures speed for the
// flick to come. It ends by comparing with the position remembered from the last call.
void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Bounds view, cb;
    if (dt > 0.0f && UpdateBounds(view, cb)) {
        Vector2 offset = CalculateOffset(view, cb, {});
        if (!dragging_ && (offset != Vector2{} || velocity != Vector2{})) {
            Vector2 pos = c->anchoredPosition;
            for (int a = 0; a < 2; ++a) {
                // The spring runs even with inertia off, as it brings the content back to the
                // edge. It takes over the current velocity, so a flick past the end slows down and
                // returns smoothly.
                if (movementType == MovementType::Elastic && AxisOf(offset, a) != 0.0f) {
                    float speed = AxisOf(velocity, a);
                    float from = AxisOf(c->anchoredPosition, a);
                    Axis(pos, a) = SmoothDamp(from, from + AxisOf(offset, a), speed, elasticity, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    Axis(velocity, a) = speed;
                } else if (inertia) {
                    float& v = Axis(velocity, a);
                    // Raising the rate to dt makes the slowdown independent of frame rate: at
                    // 0.135, a speed of 1000 is about 135 after one second, however many frames
                    // that took.
                    v *= std::pow(decelerationRate, dt);
                    if (std::fabs(v) < 1.0f) v = 0.0f;
                    Axis(pos, a) += v * dt;
                } else {
                    Axis(velocity, a) = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped)
                pos += CalculateOffset(view, cb, pos - c->anchoredPosition);
            SetContentAnchoredPosition(pos);
        }
        if (dragging_ && inertia && hasPrev_) {
            Vector2 v = (c->anchoredPosition - prevPosition_) / dt;
            // Blends in the new reading instead of adopting it, so one uneven frame does not
            // decide the flick. At dt 0.02 a fifth of the difference is taken; from 0.1 on, all of
            // it.
            float k = std::min(1.0f, dt * 10.0f);
            velocity = velocity + (v - velocity) * k;
        }
    }
    // Stands outside the dt check, so moves made by drags or other code are reported too, even
    // when no time has passed. The first call only records the position.
    if (hasPrev_ && c->anchoredPosition != prevPosition_) onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = c->anchoredPosition;
    hasPrev_ = true;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

// A press stops a list that is still gliding, before any drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = ViewRect();
    RectTransform* c = content.get();
    // When any of these checks fails, dragging_ stays as it was and OnDrag ignores the moves that
    // follow.
    if (!v || !c || !isActiveAndEnabled()) return;
    // From the press, not from where the drag threshold was crossed, so the list stays under the finger.
    if (!v->ScreenPointToLocal(e.pressPosition, pointerStartLocal_)) return;
    contentStartPosition_ = c->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = ViewRect();
    RectTransform* c = content.get();
    if (!dragging_ || !v || !c || !isActiveAndEnabled()) return;
    Vector2 local;
    if (!v->ScreenPointToLocal(e.position, local)) return;
    Bounds view, cb;
    if (!UpdateBounds(view, cb)) return;
    // Worked out from the start of the drag each time, not added up from event to event, so
    // rounding and rubber band never build up.
    Vector2 pos = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(view, cb, pos - c->anchoredPosition);
    pos += offset;
    if (movementType == MovementType::Elastic) {
        // After adding offset the content sits exactly at the edge. For an overshoot of 100 in a
        // view of 400, offset is -100 and subtracting about -48 leaves the content 48 past the
        // edge.
        if (offset.x != 0.0f) pos.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0.0f) pos.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds view, cb;
    Vector2 out;
    if (!UpdateBounds(view, cb)) return out;
    for (int a = 0; a < 2; ++a) {
        float hidden = AxisOf(cb.size(), a) - AxisOf(view.size(), a);
        // Nothing is hidden, so there is no range to divide by; the axis reports one end or the
        // other.
        if (hidden <= 0.0f)
            Axis(out, a) = AxisOf(view.min, a) > AxisOf(cb.min, a) ? 1.0f : 0.0f;
        else
            Axis(out, a) = (AxisOf(view.min, a) - AxisOf(cb.min, a)) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}

// Inverse of normalizedPosition for one axis. With hidden 600 and value 0.5 the content must start
// 300 before the view; from 150 before it, delta is -150. The axis's velocity is cleared so that a
// running flick does not carry the content away again.
void ScrollRect::SetNormalizedAxis(float value, int a) {
    RectTransform* c = content.get();
    if (!c) return;
    Bounds view, cb;
    if (!UpdateBounds(view, cb)) return;
    float hidden = AxisOf(cb.size(), a) - AxisOf(view.size(), a);
    float delta = AxisOf(view.min, a) - value * hidden - AxisOf(cb.min, a);
    if (std::fabs(delta) > 0.01f) {
        Axis(c->anchoredPosition, a) += delta;
        Axis(velocity, a) = 0.0f;
    }
}

}  // namespace engine
