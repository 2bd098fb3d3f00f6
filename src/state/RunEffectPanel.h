// RunEffectPanel: a full-screen transition overlay. Opening plays at its first step and the
// overlay then removes itself; closing is played on request (the loading screen's end).
#pragma once

#include "engine/core/Component.h"

class RunEffectPanel : public engine::Behaviour<RunEffectPanel> {
  public:
    bool startOpen = true;
    float timeRun = 1.1f;  // seconds until an opening overlay destroys its object

    void Start() override;
    void CallClose();

    static void BindOperations(engine::Operations<RunEffectPanel>& ops) {
        ops.Bind("CallClose", &RunEffectPanel::CallClose);
    }
};
