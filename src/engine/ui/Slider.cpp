// Slider value, dragging and the placement of its fill and handle.
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
float& Axis(Vector2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float AxisOf(Vector2 v, int a) {
    return a == 0 ? v.x : v.y;
}
}  // namespace

// The limits are ordered first because minValue may be the larger one and std::clamp needs lo <=
// hi. Whole numbers round halves to the even neighbour: 2.5 becomes 2, 3.5 becomes 4.
float Slider::ClampValue(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = static_cast<float>(Mathf::RoundHalfEven(v));
    return v;
}

void Slider::SetValue(float v) {
    v = ClampValue(v);
    // Compared after clamping, so pushing further against an end raises no event.
    if (v == value_) return;
    value_ = v;
    // Before the event, so listeners see the fill and handle in their new place.
    UpdateVisuals();
    onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = ClampValue(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction and counts as the start.
    if (maxValue == minValue) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(minValue, maxValue, t));
}

void Slider::ApplyState() {
    Selectable::ApplyState();
    // Keeps the look right when a field was written directly.
    UpdateVisuals();
}

// Sets only anchors; the rectangles follow at the next layout. With t = 0.25 reversed, the fill
// spans 0.75 to 1 and both handle anchors sit at 0.75.
void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Axis(fill->anchorMin, a) = reversed() ? 1.0f - t : 0.0f;
        Axis(fill->anchorMax, a) = reversed() ? 1.0f : t;
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reversed() ? 1.0f - t : t;
        Axis(handle->anchorMin, a) = at;
        Axis(handle->anchorMax, a) = at;
    }
}

// The parent of the handle, or of the fill without a handle, is the rectangle their anchors are
// fractions of, so a pointer position measured in it translates directly into a value.
RectTransform* Slider::Track() const {
    RectTransform* inner = handleRect.get() ? handleRect.get() : fillRect.get();
    if (!inner) return nullptr;
    Transform* parent = inner->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* track = Track();
    if (!track) return;
    Vector2 local;
    if (!track->ScreenPointToLocal(e.position, local)) return;
    local -= offset_;
    Rect r = track->rect();
    int a = axis();
    float size = a == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    // On a track from -100 with size 200, local 50 gives 150 / 200 = 0.75. Positions beyond the
    // ends stick to 0 or 1.
    float t = std::clamp((AxisOf(local, a) - (a == 0 ? r.x : r.y)) / size, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    NotePointerDown();
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Cleared on each press, so a press on the bare track does not inherit the offset of an
    // earlier grab.
    offset_ = {};
    RectTransform* handle = handleRect.get();
    RectTransform* track = Track();
    if (handle && track && handle->ContainsScreenPoint(e.position)) {
        // Grabbing the handle keeps it under the finger instead of jumping its centre there.
        Vector2 press, centre;
        Matrix4x4 toScreen = handle->LocalToScreenMatrix();
        Rect hr = handle->rect();
        // The handle's centre goes through screen pixels because handle and track have different
        // spaces, and the offset must be in the track's.
        Vector3 s = toScreen.MultiplyPoint({hr.x + hr.width / 2, hr.y + hr.height / 2, 0});
        if (track->ScreenPointToLocal(e.position, press) && track->ScreenPointToLocal({s.x, s.y}, centre))
            offset_ = press - centre;
        // Grabbing the handle leaves the value alone until the first drag event.
        return;
    }
    UpdateDrag(e);
}

void Slider::OnPointerUp(PointerEventData&) {
    NotePointerUp();
}
void Slider::OnPointerEnter(PointerEventData&) {
    NotePointerEnter();
}
void Slider::OnPointerExit(PointerEventData&) {
    NotePointerExit();
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // Without the threshold the handle follows small movements at once.
    e.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& e) {
    // Checked on each move, since the slider can be disabled in the middle of a drag.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

}  // namespace engine
