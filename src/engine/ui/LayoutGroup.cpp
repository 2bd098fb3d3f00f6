// Row and column layout: sizes asked for, room shared out, children placed from the top left.
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoles.h"

namespace engine {

namespace {
float& Axis(Vector2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float AxisOf(Vector2 v, int a) {
    return a == 0 ? v.x : v.y;
}

struct ChildSizes {
    float min, preferred, flexible;
};

// A child whose size the group does not control reports its current size as both minimum and
// preferred, so shrinking the group never changes its share. Force expand raises flexible to at
// least 1, which can still give such a child a slot larger than itself.
ChildSizes SizesOf(RectTransform* child, int axis, bool control, bool forceExpand) {
    ChildSizes s{};
    if (!control) {
        Rect r = child->rect();
        s.min = s.preferred = axis == 0 ? r.width : r.height;
        s.flexible = 0;
    } else {
        s.min = LayoutSystem::MinSize(child->gameObject(), axis);
        s.preferred = LayoutSystem::PreferredSize(child->gameObject(), axis);
        s.flexible = LayoutSystem::FlexibleSize(child->gameObject(), axis);
    }
    if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

// Anchored at the group's top left on both axes, as every laid-out child is.
void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    // With both anchors on one point, sizeDelta is the child's whole size; with stretched anchors
    // it would be added to the span between them.
    child->anchorMin = {0, 1};
    child->anchorMax = {0, 1};
    Axis(child->sizeDelta, axis) = size;
    // The position refers to the pivot, and y runs upwards while pos counts down from the top.
    // With pos 10, size 40 and a centred pivot, x becomes 30 and y becomes -30.
    if (axis == 0)
        child->anchoredPosition.x = pos + size * child->pivot.x;
    else
        child->anchoredPosition.y = -pos - size * (1 - child->pivot.y);
}

// Calls f(RectTransform*) for each child that takes part in layout, in order.
template <class F>
void ForEachChild(const Component* group, F&& f) {
    for (Transform* t : group->transform()->children()) {
        GameObject* g = t->gameObject();
        // TakesPart has already required a RectTransform, so f can use the pointer without a null
        // check.
        if (LayoutSystem::TakesPart(g)) f(UiRoles::Find<RectTransform>(g));
    }
}
}  // namespace

void LayoutGroup::CalcAlongAxis(int axis, float& totalMin, float& totalPreferred,
                                float& totalFlexible) const {
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // True when the axis runs across the stacking direction: widths in a column, heights in a row.
    bool alongOther = isVertical() != (axis == 1);
    totalMin = totalPreferred = pad;
    totalFlexible = 0;
    int count = 0;
    ForEachChild(layoutComponent(), [&](RectTransform* c) {
        ++count;
        ChildSizes s = SizesOf(c, axis, control, expand);
        // Across the stack the children share the same room, so the largest request counts; along
        // it their requests add up.
        if (alongOther) {
            totalMin = std::max(s.min + pad, totalMin);
            totalPreferred = std::max(s.preferred + pad, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    });
    // The loop adds a gap after each child, so the last one is taken off. Three children of 50
    // with spacing 10 and padding 20 give 20 + 180 - 10 = 190.
    if (!alongOther && count > 0) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
}

void LayoutGroup::SetChildrenAlongAxis(int axis) const {
    const auto* own = UiRoles::Find<RectTransform>(layoutComponent()->gameObject());
    if (!own) return;
    // The group's own size on this axis must be settled before this call, since the children are
    // fitted into it.
    Rect r = own->rect();
    float size = axis == 0 ? r.width : r.height;
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float padStart = axis == 0 ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    bool alongOther = isVertical() != (axis == 1);
    int column = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    // Alignment becomes a fraction of the spare room before the child: 0, 0.5 or 1.
    float align = (axis == 0 ? column : row) * 0.5f;
    auto startOffset = [&](float required) { return padStart + (size - (required + pad)) * align; };

    float totalMin, totalPreferred, totalFlexible;
    CalcAlongAxis(axis, totalMin, totalPreferred, totalFlexible);
    if (alongOther) {
        float inner = size - pad;
        ForEachChild(layoutComponent(), [&](RectTransform* c) {
            ChildSizes s = SizesOf(c, axis, control, expand);
            // The room there is, within what the child asks for; its minimum wins over everything.
            float required = std::max(s.min, std::min(inner, s.flexible > 0 ? size : s.preferred));
            float start = startOffset(required);
            if (control) {
                SetChildAlongAxis(c, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is aligned inside its slot: 100 in a
                // slot of 180, centred, starts 40 further in.
                float own = AxisOf(c->sizeDelta, axis);
                SetChildAlongAxis(c, axis, start + (required - own) * align, own);
            }
        });
        return;
    }

    float pos = padStart;
    float flexMultiplier = 0;
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        // With nobody to take the surplus, the children move as a block. The padding is subtracted
        // because startOffset adds it again.
        if (totalFlexible == 0)
            pos = startOffset(totalPreferred - pad);
        else
            flexMultiplier = surplus / totalFlexible;
    }
    float lerp = 0;
    // Between the two totals, each child gets the same fraction of its way from minimum to
    // preferred: totals 100 and 200 in a size of 150 give 0.5. Equal totals would divide by zero.
    // Below the minimum total, children keep their minimums and run past the end.
    if (totalMin != totalPreferred)
        lerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    ForEachChild(layoutComponent(), [&](RectTransform* c) {
        ChildSizes s = SizesOf(c, axis, control, expand);
        // The flexible part is nonzero only when there is surplus: 60 left over for weights 1 and
        // 2 adds 20 and 40.
        float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            float own = AxisOf(c->sizeDelta, axis);
            SetChildAlongAxis(c, axis, pos + (childSize - own) * align, own);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay evenly
        // shared out.
        pos += childSize + spacing;
    });
}

}  // namespace engine
