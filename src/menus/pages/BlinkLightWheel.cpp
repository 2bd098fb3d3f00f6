// The prize wheel's lamps (see BlinkLightWheel.h).
#include "menus/pages/BlinkLightWheel.h"

#include "engine/core/GameObject.h"

using namespace engine;

// Awake collects the lamps' lights, and CallStart darkens them and schedules a step that
// reschedules itself. codeType_ is the phase: 0 and 1 sweep the ring with runBlink_, 2 and 3
// alternate its halves, counted by timeEvenOdd_. Awake has to run first, or there are no lamps to
// switch.
void BlinkLightWheel::Awake() {
    lightOn_.clear();
    if (GameObject* ring = containLight.get())
        for (Transform* lamp : ring->transform()->children())
            if (lamp->childCount() > 1) lightOn_.emplace_back(lamp->GetChild(1)->gameObject());
}

void BlinkLightWheel::Set(size_t lamp, bool on) {
    if (lamp < lightOn_.size())
        if (GameObject* light = lightOn_[lamp].get()) light->SetActive(on);
}

std::vector<bool> BlinkLightWheel::Lit() const {
    std::vector<bool> lit;
    // An empty reference reads as dark but keeps its place, so positions still match the ring.
    for (const auto& light : lightOn_) lit.push_back(light && light->activeSelf());
    return lit;
}

void BlinkLightWheel::CallStart() {
    for (size_t i = 0; i < lightOn_.size(); ++i) Set(i, false);
    codeType_ = runBlink_ = timeEvenOdd_ = 0;
    // Without this, a second CallStart would leave two chains of steps running and the lamps would
    // change too fast.
    CancelInvoke("BlinkStepLight");
    Invoke("BlinkStepLight", timeBlink);
}

void BlinkLightWheel::BlinkStepLight() {
    const int lamps = static_cast<int>(lightOn_.size());
    switch (codeType_) {
        case 0:
        case 1:
            // Lamp by lamp on (phase 0), then off (phase 1); the step after the last moves on.
            if (runBlink_ < lamps) {
                Set(static_cast<size_t>(runBlink_), codeType_ == 0);
                ++runBlink_;
            } else {
                runBlink_ = 0;
                ++codeType_;
            }
            break;
        case 2:
            for (int i = 0; i < lamps; ++i) Set(static_cast<size_t>(i), i % 2 == 0);
            codeType_ = 3;
            break;
        case 3:
            for (int i = 0; i < lamps; ++i) Set(static_cast<size_t>(i), i % 2 == 1);
            // Ten returns to phase 2 make the even and odd pair show eleven times, 22 steps in
            // all, before the sweep starts again.
            if (timeEvenOdd_ < 10) {
                ++timeEvenOdd_;
                codeType_ = 2;
            } else {
                timeEvenOdd_ = 0;
                codeType_ = 0;
            }
            break;
        default:
            break;
    }
    Invoke("BlinkStepLight", timeBlink);
}
