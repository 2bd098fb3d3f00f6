// CurvedController: the random sweeps of the curved world's bend and bias.
#include "run/chaser/CurvedController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "state/Modules.h"

using namespace engine;

// Moves the xBend, yBend, xBias and yBias of the CurvedWorld on the same object, one fixed step at
// a time and only in the play state. Each value has its own bounds, rate and running flag, which
// FixedUpdate passes to the shared Sweep.
void CurvedController::Awake() {
    curvedWorld = GetComponent<CurvedWorld>();
    if (Modules::curvedWorld == 0) gameObject()->SetActive(false);
}

void CurvedController::Sweep(float& value, float minValue, float maxValue, Vector2 speed, bool& running,
                             float& rate) {
    if (!running) {
        // This step only draws the rate, which keeps the speedGame of this moment for the whole
        // sweep. A rate pointing out of a bound is clamped on the next step and drawn again.
        rate = Random::Range(speed.x, speed.y) * Modules::speedGame;
        running = true;
        return;
    }
    value += rate;
    // Only passing a bound turns the sweep; resting exactly on it does not.
    if (value > maxValue) {
        value = maxValue;
        running = false;
    } else if (value < minValue) {
        value = minValue;
        running = false;
    }
}

void CurvedController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play) return;
    CurvedWorld* curved = curvedWorld.get();
    if (!curved) return;
    Sweep(curved->xBend, minXBend, maxXBend, speedXBend, mesRunXBend, valueXBend);
    Sweep(curved->yBend, minYBend, maxYBend, speedYBend, mesRunYBend, valueYBend);
    Sweep(curved->xBias, minXBias, maxXBias, speedXBias, mesRunXBias, valueXBias);
    Sweep(curved->yBias, minYBias, maxYBias, speedYBias, mesRunYBias, valueYBias);
}
