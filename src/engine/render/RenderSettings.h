// Scene-wide look: linear fog, the ambient light and the gradient sky. Game code sets these
// when a scene or a special run changes the mood; the renderer reads them every frame.
#pragma once

#include "engine/core/Assets.h"

namespace engine {

class RenderSettings {
  public:
    // Linear fog by distance from the camera: none before fogStartDistance, full at fogEndDistance.
    static bool fog;
    static Color fogColor;
    static float fogStartDistance;
    static float fogEndDistance;

    static Color ambientLight;

    // The sky behind everything for cameras that clear to the sky: a gradient from the bottom
    // through the horizon to the top, optionally multiplied by a panorama picture (longitude
    // along u, the top row straight up). skyRotation (degrees) turns it about the vertical axis.
    static Color skyTopColor;
    static Color skyHorizonColor;
    static Color skyBottomColor;
    static TexturePtr skyTexture;
    static float skyRotation;

    // Back to the defaults (tests and scene loads that want a clean slate).
    static void Reset();

    // How much of an object's own colour is left at `distance` (1 before the fog, 0 beyond it).
    static float FogFactor(float distance);
};

}  // namespace engine
