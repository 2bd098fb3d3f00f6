// The count-up of a number in a label (see EffectUpScore.h).
#include "menus/display/EffectUpScore.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

// The running count is usually fractional, so it is rounded for display, halves to the even
// neighbour: 2.5 shows "2" and 3.5 shows "4".
std::string Whole(float v) {
    return std::to_string(static_cast<long long>(Mathf::RoundHalfEven(static_cast<double>(v))));
}

Color Add(Color a, Color b, float sign) {
    return {a.r + b.r * sign, a.g + b.g * sign, a.b + b.b * sign, a.a + b.a * sign};
}

}  // namespace

void EffectUpScore::Awake() {
    // Integer division, done once: 10 gives 5 and 7 gives 3. A timeEffect changed later doesn't
    // alter the pulse length.
    timeHalfEffect = timeEffect / 2;
    myText = GetComponent<Label>();
    if (Label* label = myText.get()) {
        // The resting look is read here and not in StartEffect, so an effect restarted in
        // mid-pulse still settles on the original colour and size.
        oldColor = label->color;
        oldSize = static_cast<float>(label->fontSize);
    }
}

void EffectUpScore::StartEffect(float score) {
    scoreNew = score;
    scoreRun = 0;
    // A score of 250 over 10 steps adds 25 a step. The zero checks here and below avoid dividing
    // by zero.
    stepScore = timeEffect != 0 ? score / static_cast<float>(timeEffect) : score;
    const float half = timeHalfEffect != 0 ? static_cast<float>(timeHalfEffect) : 1.0f;
    stepColor = {(colorEffect.r - oldColor.r) / half, (colorEffect.g - oldColor.g) / half,
                 (colorEffect.b - oldColor.b) / half, (colorEffect.a - oldColor.a) / half};
    stepSize = static_cast<float>(addSizeFont) / half;
    runUp = true;
    runTime = 0;
    mesEffect = true;
}

// With a half of 5, calls 1 to 5 grow the label, call 6 turns the pulse round, calls 7 to 11
// shrink it and call 12 settles it.
void EffectUpScore::FixedUpdate() {
    if (!mesEffect) return;
    Label* label = myText.get();
    scoreRun += stepScore;
    if (label) label->text = Whole(scoreRun);
    if (runTime >= timeHalfEffect) {
        if (runUp) {
            runTime = 0;
            runUp = false;
            return;
        }
        mesEffect = false;
        if (label) {
            // Exact values are written at the end, so rounding gathered over the steps leaves no
            // trace.
            label->text = Whole(scoreNew);
            label->color = oldColor;
            label->fontSize = static_cast<int>(Mathf::RoundHalfEven(oldSize));
        }
        return;
    }
    runTime += 1;
    if (!label) return;
    const float sign = runUp ? 1.0f : -1.0f;
    label->color = Add(label->color, stepColor, sign);
    label->fontSize =
        static_cast<int>(Mathf::RoundHalfEven(static_cast<double>(label->fontSize) + sign * stepSize));
}
