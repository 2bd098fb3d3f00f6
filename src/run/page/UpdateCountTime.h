// UpdateCountTime: the big number of the resume countdown. One copy lives for one count: its
// animation calls UpdateValueCount once a second of real time; the step that reaches 0 lets
// time run again, hides the countdown box, does the work queued for the end of the count and
// removes the copy.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

class UpdateCountTime : public engine::Behaviour<UpdateCountTime> {
  public:
    engine::Ref<engine::GameObject> parentMe;
    int timeBegin = 3;

    static void BindOperations(engine::Operations<UpdateCountTime>& ops);

    void Start() override;
    void UpdateValueCount();

  private:
    void ShowValue();

    engine::Ref<engine::Label> myText;
};
