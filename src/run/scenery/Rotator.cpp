// Rotator: a yaw turn by the curve's value at the time run so far.
#include "run/scenery/Rotator.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

using namespace engine;

void Rotator::Update() {
    time += Time::deltaTime();
    const float yaw = transform()->eulerAngles().y + curve.Evaluate(time) * speed;
    transform()->SetEulerAngles({0, yaw, 0});
}
