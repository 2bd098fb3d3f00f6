// MessageShareFB: the share box (see MessageRate.h for the three small boxes).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

class MessageShareFB : public engine::Behaviour<MessageShareFB> {
  public:
    engine::Ref<engine::Label> textTitle, textNote, textButton;

    static void BindOperations(engine::Operations<MessageShareFB>& ops) {
        ops.Bind("StartShowMessage", &MessageShareFB::StartShowMessage);
        ops.Bind("ButtonCloseClick", &MessageShareFB::ButtonCloseClick);
        ops.Bind("ButtonShareClick", &MessageShareFB::ButtonShareClick);
    }
    void OnEnable() override;
    void Update() override;
    void StartShowMessage();
    void ButtonCloseClick();
    void ButtonShareClick();

  private:
    // The back key that opened the box is not also the one that closes it.
    uint64_t openedFrame_ = 0;
};
