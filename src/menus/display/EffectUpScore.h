// EffectUpScore: counts a number up in a text label over a few physics steps, with a pulse of
// colour and size, and settles on the number (menu and results pages).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

class EffectUpScore : public engine::Behaviour<EffectUpScore> {
  public:
    int timeEffect = 10;
    int runTime = 0;
    int timeHalfEffect = 5;
    engine::Color colorEffect{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};
    int addSizeFont = 5;
    engine::Ref<engine::Label> myText;
    bool mesEffect = false;
    engine::Color oldColor{1, 1, 1, 1};
    float oldSize = 20;
    float stepScore = 0;
    engine::Color stepColor{1, 1, 1, 1};
    float stepSize = 0;
    bool runUp = true;
    float scoreNew = 0;
    float scoreRun = 0;

    static void BindOperations(engine::Operations<EffectUpScore>& ops) {
        ops.Bind("StartEffect", &EffectUpScore::StartEffect);
    }

    void Awake() override;
    void FixedUpdate() override;
    void StartEffect(float score);
};
