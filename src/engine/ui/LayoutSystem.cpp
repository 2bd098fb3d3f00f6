// The layout pass over the canvases and the sizes elements ask for.
#include "engine/ui/LayoutSystem.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoles.h"

namespace engine {

namespace {
enum class Kind { Min, Preferred, Flexible };

// The first enabled group wins; a disabled one is passed over, so the element is then measured by
// its other content.
const LayoutGroup* GroupOf(const GameObject* go) {
    for (const auto& c : go->components())
        if (auto* g = UiRoles::As<LayoutGroup>(c.get()); g && c->enabled()) return g;
    return nullptr;
}

// Content is consulted in a fixed order: a group, else a label, else an image with a sprite. A
// group's CalcAlongAxis asks its children for their sizes, which leads back here, so the measuring
// recurses down the tree. An element with none of these asks for zero.
float Size(const GameObject* go, int axis, Kind kind) {
    float min = 0, preferred = 0, flexible = 0;
    if (const LayoutGroup* g = GroupOf(go)) {
        g->CalcAlongAxis(axis, min, preferred, flexible);
    } else if (auto* label = UiRoles::Find<Label>(go); label && label->enabled()) {
        // A label gives only a preferred size, so its minimum stays 0 and a tight group may
        // squeeze it. A wrapped label's height depends on its current rectangle width, so that
        // width must already be set.
        preferred = axis == 0 ? label->preferredWidth() : label->preferredHeight();
    } else if (auto* image = UiRoles::Find<Image>(go); image && image->enabled() && image->sprite) {
        const Sprite& s = *image->sprite;
        if (s.rect.width > 0 && s.rect.height > 0)
            preferred = axis == 0 ? s.rect.width : s.rect.height;
        else if (s.texture)
            preferred = static_cast<float>(axis == 0 ? s.texture->width : s.texture->height);
    }
    if (auto* e = UiRoles::Find<LayoutElement>(go); e && e->enabled()) {
        float m = axis == 0 ? e->minWidth : e->minHeight;
        float p = axis == 0 ? e->preferredWidth : e->preferredHeight;
        float f = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        // Each value overrides on its own: zero counts as a real request, while a negative one
        // keeps what the content gave.
        if (m >= 0) min = m;
        if (p >= 0) preferred = p;
        if (f >= 0) flexible = f;
    }
    switch (kind) {
        case Kind::Min:
            return min;
        case Kind::Preferred:
            // A preferred size never falls below the minimum: a minimum of 50 over a text width of
            // 30 gives 50.
            return std::max(min, preferred);
        case Kind::Flexible:
            return flexible;
    }
    return 0;
}

// The layout parts of one element (one with a fitter or a layout group) along an axis.
void Pass(GameObject* go, int axis) {
    // The fitter goes first because it sets the rectangle that the group on the same object then
    // shares out among its children.
    if (auto* fit = UiRoles::Find<ContentSizeFitter>(go); fit && fit->enabled()) {
        FitMode mode = axis == 0 ? fit->horizontalFit : fit->verticalFit;
        if (mode != FitMode::Unconstrained) {
            if (auto* rt = UiRoles::Find<RectTransform>(go)) {
                float s = mode == FitMode::MinSize ? LayoutSystem::MinSize(go, axis)
                                                   : LayoutSystem::PreferredSize(go, axis);
                rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, s);
            }
        }
    }
    if (const LayoutGroup* g = GroupOf(go)) g->SetChildrenAlongAxis(axis);
}

// One list kept between calls, so its storage can be reused; RebuildSizes has it filled and
// Rebuild reads it again for placing.
std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> v;
    return v;
}
}  // namespace

float LayoutSystem::MinSize(const GameObject* go, int axis) {
    return Size(go, axis, Kind::Min);
}
float LayoutSystem::PreferredSize(const GameObject* go, int axis) {
    return Size(go, axis, Kind::Preferred);
}
float LayoutSystem::FlexibleSize(const GameObject* go, int axis) {
    return Size(go, axis, Kind::Flexible);
}

bool LayoutSystem::TakesPart(const GameObject* child) {
    // Inactive or destroyed children take no slot and no spacing. The RectTransform check is what
    // lets LayoutGroup use its children's rectangles directly.
    if (!child->activeInHierarchy() || child->isDestroyed() || !UiRoles::Find<RectTransform>(child))
        return false;
    auto* e = UiRoles::Find<LayoutElement>(child);
    // ignoreLayout counts only while its LayoutElement is enabled.
    return !(e && e->enabled() && e->ignoreLayout);
}

void LayoutSystem::RebuildSizes() {
    std::vector<Canvas*>& canvases = Canvases();
    CanvasWalker::OrderedCanvases(canvases);
    // Each canvas's elements with layout parts, parents before children, as a walk meets them.
    for (int axis = 0; axis < 2; ++axis)
        for (Canvas* c : canvases)
            for (GameObject* go : CanvasWalker::TreeOf(c)->layout) Pass(go, axis);
}

void LayoutSystem::Rebuild() {
    // Must run first: it refreshes the canvas list used below and settles the sizes that placing
    // depends on.
    RebuildSizes();
    // Placing every element writes its local position back, so world placements read between
    // frames (a reparenting that keeps them) see this frame's layout.
    int w, h;
    Canvas::CurrentScreen(w, h);
    for (Canvas* c : Canvases()) CanvasWalker::Place(c, w, h);
}

}  // namespace engine
