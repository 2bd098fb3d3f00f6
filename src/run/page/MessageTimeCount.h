// MessageTimeCount: the resume countdown box ("Resume in" over a big number). StartCount puts a
// fresh copy of the counting number into the box; the copy counts down in real time and lets
// the run go on at the end. The pause box and both in-run buy boxes count through this box.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "run/page/UpdateCountTime.h"

class MessageTimeCount : public engine::Behaviour<MessageTimeCount> {
  public:
    // Set by the opener before each count.
    engine::Ref<engine::GameObject> effectTimeShow;
    engine::Vector3 pointShow{0, -55, 0};
    int numberBegin = 3;
    engine::Ref<engine::Label> textStartIn;

    static void BindOperations(engine::Operations<MessageTimeCount>& ops);

    void Awake() override;
    void StartCount();

    // The number the count shows while the box shows, else none.
    std::optional<int> NumberShown() const;

  private:
    engine::Ref<UpdateCountTime> counting;
};
