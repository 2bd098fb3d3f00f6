// BarrierInformation: fills in the obstacle a collider belongs to when none was set.
#include "run/hero/BarrierInformation.h"

void BarrierInformation::Awake() {
    if (!parentBarrier) parentBarrier = gameObject();
}
