// MessageInviteFB: the invitation box (see MessageRate.h for the three small boxes).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

class MessageInviteFB : public engine::Behaviour<MessageInviteFB> {
  public:
    engine::Ref<engine::Label> textTitle, textNote, textButton;

    static void BindOperations(engine::Operations<MessageInviteFB>& ops) {
        ops.Bind("StartShowMessage", &MessageInviteFB::StartShowMessage);
        ops.Bind("ButtonCloseClick", &MessageInviteFB::ButtonCloseClick);
        ops.Bind("ButtonInviteClick", &MessageInviteFB::ButtonInviteClick);
    }
    void OnEnable() override;
    void Update() override;
    void StartShowMessage();
    void ButtonCloseClick();
    void ButtonInviteClick();

  private:
    // The back key that opened the box is not also the one that closes it.
    uint64_t openedFrame_ = 0;
};
