// ETFXRotation: the spin and the timed switch-off.
#include "run/scenery/ETFXRotation.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;

// Update turns the object every frame, while StartEffect books DeactiveMe to switch it off.
void ETFXRotation::BindOperations(Operations<ETFXRotation>& ops) {
    ops.Bind("StartEffect", &ETFXRotation::StartEffect);
    ops.Bind("DeactiveMe", &ETFXRotation::DeactiveMe);
}

void ETFXRotation::Update() {
    transform()->Rotate(rotateVector * Time::deltaTime(),
                        rotateSpace == RotateSpace::World ? Space::World : Space::Self);
}

void ETFXRotation::StartEffect() {
    // Without this, a restart 2 seconds into a 3 second run would be cut off after 1 second by the
    // earlier call.
    CancelInvoke("DeactiveMe");
    Invoke("DeactiveMe", timeDisable);
}

void ETFXRotation::DeactiveMe() {
    gameObject()->SetActive(false);
}
