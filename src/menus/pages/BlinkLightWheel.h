// BlinkLightWheel: the ring of lamps around the prize wheel. It lights the ring lamp by lamp,
// darkens it lamp by lamp, then alternates the even and the odd lamps, over and over, one step
// every timeBlink seconds.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class BlinkLightWheel : public engine::Behaviour<BlinkLightWheel> {
  public:
    engine::Ref<engine::GameObject> containLight;  // its children are the lamps; child 1 of each is its light
    float timeBlink = 0.1f;

    static void BindOperations(engine::Operations<BlinkLightWheel>& ops) {
        ops.Bind("CallStart", &BlinkLightWheel::CallStart);
        ops.Bind("BlinkStepLight", &BlinkLightWheel::BlinkStepLight);
    }

    void Awake() override;
    void CallStart();
    void BlinkStepLight();

    int codeType() const { return codeType_; }
    // Which lamps are lit now, in ring order.
    std::vector<bool> Lit() const;

  private:
    void Set(size_t lamp, bool on);

    std::vector<engine::Ref<engine::GameObject>> lightOn_;
    int codeType_ = 0;
    int runBlink_ = 0;
    int timeEvenOdd_ = 0;
};
