// ScratchSurface: a covered picture the player rubs away with the finger. It keeps a mask of
// the cover (a texture drawn over the card), erases a round brush along each drag, and reports
// the erased share of the cover, from 0 to 1, after every stroke. Re-arming covers it again.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

class ScratchSurface : public engine::Behaviour<ScratchSurface>,
                       public engine::IPointerDownHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler {
  public:
    // The cover as drawn when fully armed; the live mask is a copy of it.
    engine::TexturePtr cover;
    float brushRadius = 0.09f;  // share of the surface's width
    engine::UiEvent<float> onProgress;

    void Awake() override;
    void Rearm();
    float progress() const { return progress_; }
    // Erases the brush along a stroke between two points of the surface, each from (0, 0) at the
    // bottom left to (1, 1) at the top right.
    void Scratch(engine::Vector2 from, engine::Vector2 to);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

  private:
    bool ToSurface(engine::Vector2 screen, engine::Vector2& uv) const;
    void Stamp(engine::Vector2 uv);

    engine::TexturePtr mask_;
    std::vector<uint8_t> pixels_;
    std::vector<uint8_t> erased_;
    int erasedCount_ = 0;
    float progress_ = 0;
    engine::Vector2 last_{};
};
