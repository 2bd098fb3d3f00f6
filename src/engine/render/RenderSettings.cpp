// Storage and defaults of the scene-wide look.
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine {

bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1};
float RenderSettings::fogStartDistance = 0.0f;
float RenderSettings::fogEndDistance = 300.0f;
Color RenderSettings::ambientLight{0.21f, 0.23f, 0.26f, 1};
Color RenderSettings::skyTopColor{0.33f, 0.55f, 0.86f, 1};
Color RenderSettings::skyHorizonColor{0.78f, 0.86f, 0.94f, 1};
Color RenderSettings::skyBottomColor{0.36f, 0.36f, 0.38f, 1};
TexturePtr RenderSettings::skyTexture;
float RenderSettings::skyRotation = 0.0f;

void RenderSettings::Reset() {
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1};
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = {0.21f, 0.23f, 0.26f, 1};
    skyTopColor = {0.33f, 0.55f, 0.86f, 1};
    skyHorizonColor = {0.78f, 0.86f, 0.94f, 1};
    skyBottomColor = {0.36f, 0.36f, 0.38f, 1};
    skyTexture.reset();
    skyRotation = 0.0f;
}

float RenderSettings::FogFactor(float distance) {
    if (!fog) return 1.0f;
    // A start at or past the end is a hard edge at the end rather than a division by zero.
    if (fogEndDistance <= fogStartDistance) return distance < fogEndDistance ? 1.0f : 0.0f;
    return std::clamp((fogEndDistance - distance) / (fogEndDistance - fogStartDistance), 0.0f, 1.0f);
}

}  // namespace engine
