// ChangeLightFence: the light cycle and its random timing.
#include "run/scenery/ChangeLightFence.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

using namespace engine;

// Start books the first step, and UpdateNewLight swaps one material slot, then books its successor
// after a fresh random delay from timeChange. The two flags hold the phase between calls.
void ChangeLightFence::BindOperations(Operations<ChangeLightFence>& ops) {
    ops.Bind("UpdateNewLight", &ChangeLightFence::UpdateNewLight);
}

void ChangeLightFence::Start() {
    lightRedNow = true;
    myRenderer = GetComponent<MeshRenderer>();
    Invoke("UpdateNewLight", Random::Range(timeChange.x, timeChange.y));
}

void ChangeLightFence::UpdateNewLight() {
    MaterialPtr next;
    if (lightRedNow) {
        next = lightGreen;
        lightRedNow = false;
    } else if (!lightYellowNow && lightYellow) {
        // The red flag is already down here, so the step after yellow goes to red; without a
        // yellow material, green goes straight to red.
        next = lightYellow;
        lightYellowNow = true;
    } else {
        next = lightRed;
        lightYellowNow = false;
        lightRedNow = true;
    }
    MeshRenderer* r = myRenderer.get();
    // An indexMat outside the slots leaves the materials untouched, yet the cycle goes on.
    if (r && indexMat >= 0 && indexMat < static_cast<int>(r->materials.size()))
        r->materials[static_cast<size_t>(indexMat)] = next;
    Invoke("UpdateNewLight", Random::Range(timeChange.x, timeChange.y));
}
