// RotatingScript: a turn about its own axis each frame.
#include "run/scenery/RotatingScript.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

using namespace engine;

void RotatingScript::Update() {
    const Vector3 axis{xRotation, yRotation, zRotation};
    // No axis, no turn (a zero axis has no direction to turn about).
    if (axis.sqrMagnitude() == 0) return;
    Transform* t = transform();
    t->localRotation =
        (t->localRotation * Quaternion::AngleAxis(SpeedRotation * Time::deltaTime(), axis)).normalized();
}
