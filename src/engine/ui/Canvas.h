// Canvas: the root of a UI tree, drawn over the 3D scene. It is laid out in canvas units
// against a reference resolution of 480 x 800 (portrait) and scaled to the screen:
//   Expand (the default): scale = min(w / 480, h / 800), so the whole reference area stays
//     visible and the canvas grows along the longer side (a 540 x 960 window gives a
//     480 x 853.3 canvas at scale 1.125);
//   MatchWidthOrHeight: the scale blends the width and height ratios logarithmically by
//     matchWidthOrHeight (0 width, 1 height, 0.5 both equally).
// Canvases draw in sortingOrder, then hierarchy order; later ones are on top.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay };
enum class ScreenMatchMode { Expand, MatchWidthOrHeight };

class Canvas final : public Behaviour<Canvas> {
  public:
    static constexpr float kReferenceWidth = 480.0f;
    static constexpr float kReferenceHeight = 800.0f;

    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vector2 referenceResolution{kReferenceWidth, kReferenceHeight};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.0f;

    Canvas();
    Canvas(const Canvas& o);

    // Screen pixels per canvas unit, and the canvas size in canvas units, for a screen size.
    float ScaleFactorFor(int screenW, int screenH) const;
    Vector2 CanvasSizeFor(int screenW, int screenH) const;
    // At the current screen size.
    float scaleFactor() const;
    Vector2 canvasSize() const;

    // Not inside another canvas.
    bool isRootCanvas() const;

    // Every canvas component alive, active or not (the UI system filters and orders them).
    static void CollectAll(std::vector<Canvas*>& out);

    // The default rule with the reference resolution, as used where no canvas is at hand.
    static float DefaultScaleFactor(int screenW, int screenH);
    // The current screen size, or the reference size while no screen size is known.
    static void CurrentScreen(int& w, int& h);

  private:
    void Register();
};

}  // namespace engine
