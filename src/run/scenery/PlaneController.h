// PlaneController: now and then sends one of its idle planes across the sky while the main page
// is shown and no temple run is on.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "run/scenery/PlaneFly.h"

class PlaneController : public engine::Behaviour<PlaneController> {
  public:
    std::vector<engine::Ref<PlaneFly>> listPlane;
    float timeCheck = 10;
    int percentShow = 100;

    static void BindOperations(engine::Operations<PlaneController>& ops);

    void CallPlane();
    void RemoveAllPlane();
    void CallPlaneStart();
    void RemoveCallPlane();
};
