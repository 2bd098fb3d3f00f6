// RotateQuads: the spin and the pulse between -2 and +2 around the remembered scale.
#include "run/scenery/RotateQuads.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

using namespace engine;

// Awake stores the starting scale, and Update spins the object and adds numScale to that stored
// value, so the pulse doesn't build up.
void RotateQuads::Awake() {
    originScale = transform()->localScale;
}

void RotateQuads::Update() {
    const float dt = Time::deltaTime();
    transform()->Rotate({0, 0, speedRotate * dt}, Space::Self);
    if (!scaleEffect) return;
    if (grow) {
        numScale += speedScale * dt;
        // The direction flips after the limit is reached, so numScale can pass 2 by part of a
        // frame's step.
        if (numScale >= 2) grow = false;
    } else {
        numScale -= speedScale * dt;
        if (numScale <= -2) grow = true;
    }
    transform()->localScale = originScale + Vector3{numScale, numScale, numScale};
}
