// Canvas scaling and the registry of canvases the UI system draws and hit-tests.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiRoles.h"

namespace engine {

namespace {
// Slot and generation pairs rather than handles: handles copied while a subtree is being
// copied are retargeted into the copy, which must not happen to this table.
struct Entry {
    uint32_t slot, generation;
};
std::vector<Entry>& Registry() {
    static std::vector<Entry> all;
    return all;
}
Canvas* Resolve(const Entry& e) {
    return static_cast<Canvas*>(ObjectRegistry::Resolve(e.slot, e.generation));
}
}  // namespace

// Registered from construction, so a canvas counts whatever order the life-cycle steps run
// in; dead entries are dropped as new canvases arrive.
void Canvas::Register() {
    auto& all = Registry();
    std::erase_if(all, [](const Entry& e) { return Resolve(e) == nullptr; });
    all.push_back({slot(), generation()});
}

Canvas::Canvas() {
    Register();
}

Canvas::Canvas(const Canvas& o)
    : Behaviour<Canvas>(o),
      sortingOrder(o.sortingOrder),
      renderMode(o.renderMode),
      referenceResolution(o.referenceResolution),
      screenMatchMode(o.screenMatchMode),
      matchWidthOrHeight(o.matchWidthOrHeight) {
    Register();
}

void Canvas::CollectAll(std::vector<Canvas*>& out) {
    out.clear();
    for (const Entry& e : Registry())
        if (Canvas* c = Resolve(e)) out.push_back(c);
}

float Canvas::ScaleFactorFor(int screenW, int screenH) const {
    float rw = referenceResolution.x > 0 ? referenceResolution.x : kReferenceWidth;
    float rh = referenceResolution.y > 0 ? referenceResolution.y : kReferenceHeight;
    float sw = static_cast<float>(std::max(1, screenW)) / rw;
    float sh = static_cast<float>(std::max(1, screenH)) / rh;
    if (screenMatchMode == ScreenMatchMode::MatchWidthOrHeight) {
        float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        return std::exp2(std::log2(sw) * (1 - t) + std::log2(sh) * t);
    }
    return std::min(sw, sh);
}

Vector2 Canvas::CanvasSizeFor(int screenW, int screenH) const {
    float s = ScaleFactorFor(screenW, screenH);
    return {std::max(1, screenW) / s, std::max(1, screenH) / s};
}

float Canvas::scaleFactor() const {
    int w, h;
    CurrentScreen(w, h);
    return ScaleFactorFor(w, h);
}

Vector2 Canvas::canvasSize() const {
    int w, h;
    CurrentScreen(w, h);
    return CanvasSizeFor(w, h);
}

bool Canvas::isRootCanvas() const {
    const Transform* t = transform();
    for (t = t ? t->parent() : nullptr; t; t = t->parent())
        if (UiRoles::Find<Canvas>(t->gameObject())) return false;
    return true;
}

float Canvas::DefaultScaleFactor(int screenW, int screenH) {
    return std::min(static_cast<float>(std::max(1, screenW)) / kReferenceWidth,
                    static_cast<float>(std::max(1, screenH)) / kReferenceHeight);
}

void Canvas::CurrentScreen(int& w, int& h) {
    w = Screen::width();
    h = Screen::height();
    if (w <= 0 || h <= 0) {
        w = static_cast<int>(kReferenceWidth);
        h = static_cast<int>(kReferenceHeight);
    }
}

}  // namespace engine
