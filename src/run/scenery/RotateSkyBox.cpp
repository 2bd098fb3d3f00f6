// RotateSkyBox: the sky's turn. The sky material's rotation is the renderer's one sky rotation.
#include "run/scenery/RotateSkyBox.h"

#include "engine/render/RenderSettings.h"
#include "engine/time/Time.h"
#include "state/Modules.h"

using namespace engine;

void RotateSkyBox::Update() {
    if (Modules::reducedEffect >= 2 || !myMatSky) return;
    RenderSettings::skyRotation = Time::time() * speed;
}
