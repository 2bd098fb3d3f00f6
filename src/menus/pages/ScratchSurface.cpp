// The scratch-off cover (see ScratchSurface.h).
#include "menus/pages/ScratchSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

// Rubs out a private copy of the cover by setting alpha to zero under a round brush. A pointer
// event goes through ToSurface to Scratch, which lays Stamps along the stroke, publishes the
// pixels to the mask and reports the share. Rearm sizes mask_, pixels_ and erased_ together, and
// strokes do nothing until it has run with a cover.
void ScratchSurface::Awake() {
    Rearm();
}

void ScratchSurface::Rearm() {
    if (!cover) return;
    mask_ = std::make_shared<Texture>(*cover);
    // The copy also took the cover's GPU fields; clearing them keeps the mask from passing for the
    // cover's own texture.
    mask_->gpuHandle = 0;
    mask_->gpuVersion = 0;
    mask_->version = cover->version + 1;
    // The window frees a texture's own pixels once they are on the GPU: the mask keeps its own.
    pixels_ = mask_->rgba;
    erased_.assign(static_cast<size_t>(mask_->width) * mask_->height, 0);
    erasedCount_ = 0;
    progress_ = 0;
    if (auto* image = GetComponent<RawImage>()) image->texture = mask_;
}

// Leaves uv untouched on failure. A point outside the rectangle still succeeds, with values below
// 0 or above 1, which Stamp clips.
bool ScratchSurface::ToSurface(Vector2 screen, Vector2& uv) const {
    auto* rt = GetComponent<RectTransform>();
    Vector2 local;
    if (!rt || !rt->ScreenPointToLocal(screen, local)) return false;
    const Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return false;
    uv = {(local.x - r.x) / r.width, (local.y - r.y) / r.height};
    return true;
}

void ScratchSurface::Stamp(Vector2 uv) {
    const int w = mask_->width, h = mask_->height;
    // Pixel rows run from the top while uv.y runs from the bottom, hence 1 - uv.y. The radius is
    // in pixels of width on both axes, which keeps the brush round.
    const float cx = uv.x * w, cy = (1 - uv.y) * h, radius = brushRadius * w;
    // Clipped to the mask; a brush wholly outside leaves an empty range, so the loops do not run.
    const int x0 = std::max(0, static_cast<int>(cx - radius)),
              x1 = std::min(w - 1, static_cast<int>(cx + radius));
    const int y0 = std::max(0, static_cast<int>(cy - radius)),
              y1 = std::min(h - 1, static_cast<int>(cy + radius));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) > radius) continue;
            const size_t i = static_cast<size_t>(y) * w + x;
            // Counts each pixel once however often it is rubbed, so the share cannot pass 1.
            if (erased_[i]) continue;
            erased_[i] = 1;
            ++erasedCount_;
            pixels_[i * 4 + 3] = 0;
        }
}

void ScratchSurface::Scratch(Vector2 from, Vector2 to) {
    // Also stops here when the cover had no pixels left to copy at Rearm, as pixels_ is then too
    // short to index.
    if (!mask_ || mask_->width <= 0 || mask_->height <= 0 ||
        pixels_.size() != static_cast<size_t>(mask_->width) * mask_->height * 4)
        return;
    // Brush stamps a third of the brush apart along the stroke, so a fast rub leaves no gaps.
    const float length = std::hypot((to.x - from.x) * mask_->width, (to.y - from.y) * mask_->width);
    // At least one pixel, so the division below is never by zero. With a width of 200 and a radius
    // of 18 the step is 6, and a stroke of 32 pixels gives 6 intervals, or 7 stamps.
    const float step = std::max(1.0f, brushRadius * mask_->width / 3);
    const int stamps = std::max(1, static_cast<int>(std::ceil(length / step)));
    for (int s = 0; s <= stamps; ++s) {
        const float t = static_cast<float>(s) / stamps;
        Stamp({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    mask_->rgba = pixels_;
    ++mask_->version;
    progress_ = static_cast<float>(erasedCount_) / static_cast<float>(erased_.size());
    onProgress.Invoke(progress_);
}

void ScratchSurface::OnPointerDown(PointerEventData& e) {
    Vector2 uv;
    if (!ToSurface(e.position, uv)) return;
    last_ = uv;
    Scratch(uv, uv);
}

// The stroke starts at last_, set by the press, so movement made before the drag was recognised is
// rubbed too.
void ScratchSurface::OnBeginDrag(PointerEventData& e) {
    OnDrag(e);
}

void ScratchSurface::OnDrag(PointerEventData& e) {
    Vector2 uv;
    if (!ToSurface(e.position, uv)) return;
    Scratch(last_, uv);
    last_ = uv;
}
