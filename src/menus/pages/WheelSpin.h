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
    // The draws of a turn, made before the wheel moves: the spin length factor (timeSpin + 1)
    // and the slot; the turn lasts randomTime × 5 s and ends at randomTime whole turns plus the
    // slot's angle.
    struct Turn {
        int randomTime = 0, itemNumber = 0;
        float seconds() const { return static_cast<float>(randomTime) * 5; }
        float maxAngle(float anglePerItem) const {
            return static_cast<float>(randomTime) * 360 + anglePerItem * static_cast<float>(itemNumber);
        }
    };
    static Turn DrawTurn(int timeSpin, int slots);
    // Sets the face's rotation about the z axis, degrees.
    static void TurnFace(engine::GameObject* face, float degrees);

  private:
    engine::Routine SpinTheWheel(float time, float maxAngle);

    bool spinning_ = false;
    float anglePerItem_ = 0;
    int randomTime_ = 0;
    int itemNumber_ = 0;
};
