// RotateParticleSpeed: yaw from the screen's aspect, held between -145 and -110 degrees.
#include "run/scenery/RotateParticleSpeed.h"

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

using namespace engine;

float RotateParticleSpeed::YawFor(int width, int height) const {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float yaw = -140 - numChange + numChange * aspect * 1.6666666f;
    return Mathf::Clamp(yaw, -145.0f, -110.0f);
}

void RotateParticleSpeed::Update() {
    // A window with no height yet (minimised) has no shape to lean with.
    if (Screen::height() <= 0) return;
    transform()->SetEulerAngles({0, YawFor(Screen::width(), Screen::height()), 0});
}
