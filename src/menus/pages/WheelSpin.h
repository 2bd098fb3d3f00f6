// WheelSpin: a stand-alone wheel with the prize wheel's spin and no prizes: it turns its own
// object to a randomly drawn slot and writes the curve and the slot's code to the debug log.
// The prize wheel shares its turning steps.
#pragma once

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class WheelSpin : public engine::Behaviour<WheelSpin> {
  public:
    std::vector<int> prize;
    std::vector<engine::AnimationCurve> animationCurves;

    static void BindOperations(engine::Operations<WheelSpin>& ops) {
        ops.Bind("CallStart", &WheelSpin::CallStart);
        ops.Bind("ClickSpin", &WheelSpin::ClickSpin);
    }
    void CallStart();
    void ClickSpin(int timeSpin);
    bool spinning() const { return spinning_; }

    // The turned fraction at an elapsed fraction (0 to 1): the curve's, or the fraction itself.
    static float Eased(const engine::AnimationCurve* curve, float t);
    // Sets the face's rotation about the z axis, degrees.
    static void Turn(engine::GameObject* face, float degrees);

  private:
    engine::Routine SpinTheWheel(float time, float maxAngle);

    bool spinning_ = false;
    float anglePerItem_ = 0;
    int randomTime_ = 0;
    int itemNumber_ = 0;
};
