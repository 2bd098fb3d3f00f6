// The stand-alone wheel and the turning steps of the wheels (see WheelSpin.h).
#include "menus/pages/WheelSpin.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"

using namespace engine;

// Draws the slot and the length of a turn first, then moves the object to that settled angle over
// many frames. ClickSpin starts the SpinTheWheel routine, which passes elapsed time through Eased
// to TurnFace; spinning_ refuses another turn until it ends.
float WheelSpin::Eased(const AnimationCurve* curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return curve && curve->length() > 0 ? curve->Evaluate(t) : t;
}

// The upper end of Range is exclusive, so the factor is timeSpin + 1 and the slot is at most slots
// - 1. For timeSpin 2 and slot 3 of 8, the turn lasts 15 s and ends at 3 × 360 + 3 × 45 = 1215
// degrees.
WheelSpin::Turn WheelSpin::DrawTurn(int timeSpin, int slots) {
    Turn turn;
    turn.randomTime = Random::Range(timeSpin + 1, timeSpin + 2);
    turn.itemNumber = Random::Range(0, slots);
    return turn;
}

void WheelSpin::TurnFace(GameObject* face, float degrees) {
    if (!face) return;
    Vector3 e = face->transform()->localEulerAngles();
    e.z = degrees;
    face->transform()->SetLocalEulerAngles(e);
}

void WheelSpin::CallStart() {
    spinning_ = false;
    anglePerItem_ = prize.empty() ? 0.0f : static_cast<float>(360 / static_cast<int>(prize.size()));
}

void WheelSpin::ClickSpin(int timeSpin) {
    if (spinning_ || prize.empty()) return;
    // Covers a click that comes before CallStart has worked out the slot angle.
    if (anglePerItem_ <= 0) CallStart();
    const Turn turn = DrawTurn(timeSpin, static_cast<int>(prize.size()));
    randomTime_ = turn.randomTime;
    itemNumber_ = turn.itemNumber;
    spinning_ = true;
    StartRoutine(SpinTheWheel(turn.seconds(), turn.maxAngle(anglePerItem_)));
}

Routine WheelSpin::SpinTheWheel(float time, float maxAngle) {
    float elapsed = 0;
    const float start = transform()->localEulerAngles().z;
    // Measured from the present angle, so the turn ends at maxAngle wherever the last one stopped:
    // from 135 to 1215 the span is 1080.
    const float span = maxAngle - start;
    const int pick =
        animationCurves.empty() ? -1 : Random::Range(0, static_cast<int>(animationCurves.size()));
    Debug::Log("Animation Curve No. : " + std::to_string(pick));
    const AnimationCurve* curve = pick >= 0 ? &animationCurves[static_cast<size_t>(pick)] : nullptr;
    while (elapsed < time) {
        TurnFace(gameObject(), start + span * Eased(curve, elapsed / time));
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
    // Lands exactly on the drawn slot, whatever the last frame's time or the curve's end value.
    TurnFace(gameObject(), start + span);
    spinning_ = false;
    Debug::Log("Prize: " + std::to_string(prize[static_cast<size_t>(itemNumber_)]));
}
