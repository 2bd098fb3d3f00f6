// RotateModels: a turntable. While started it turns its object about one of its own axes at a
// steady speed each physics step; stopped, it puts the object back at its resting angles.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

enum class AxisRotate { axisX = 0, axisY = 1, axisZ = 2 };

class RotateModels : public engine::Behaviour<RotateModels> {
  public:
    float speedRotate = 100;  // degrees per second
    bool startStatus = false;
    engine::Vector3 originAngle;
    AxisRotate axisRotate = AxisRotate::axisX;

    static void BindOperations(engine::Operations<RotateModels>& ops) {
        ops.Bind("StartRotate", &RotateModels::StartRotate);
        ops.Bind("StopRotate", &RotateModels::StopRotate);
    }

    void FixedUpdate() override;
    void StartRotate();
    void StopRotate();
};
