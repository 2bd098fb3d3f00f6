// The turntable of a gear model (see RotateModels.h).
#include "menus/pages/RotateModels.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;

// Turns the object by speedRotate times the fixed step while startStatus is set, so 100 degrees
// per second at a step of 0.02 s adds 2 degrees a call.
void RotateModels::FixedUpdate() {
    if (!startStatus) return;
    const float step = speedRotate * Time::fixedDeltaTime();
    switch (axisRotate) {
        case AxisRotate::axisX:
            transform()->Rotate({step, 0, 0});
            break;
        case AxisRotate::axisY:
            transform()->Rotate({0, step, 0});
            break;
        case AxisRotate::axisZ:
            transform()->Rotate({0, 0, step});
            break;
    }
}

void RotateModels::StartRotate() {
    startStatus = true;
}

// StartRotate records no angles, so the object returns to originAngle, not to where it stood when
// it was started.
void RotateModels::StopRotate() {
    startStatus = false;
    transform()->SetLocalEulerAngles(originAngle);
}
