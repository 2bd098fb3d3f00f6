// ChangeLightFence: a signal light that changes from red to green (and through yellow, when it
// has one) back to red at random intervals.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"

class ChangeLightFence : public engine::Behaviour<ChangeLightFence> {
  public:
    engine::MaterialPtr lightRed, lightGreen, lightYellow;
    engine::Vector2 timeChange{5, 10};
    bool lightRedNow = true;
    int indexMat = 0;
    bool lightYellowNow = false;
    engine::Ref<engine::MeshRenderer> myRenderer;

    static void BindOperations(engine::Operations<ChangeLightFence>& ops);

    void Start() override;
    void UpdateNewLight();
};
