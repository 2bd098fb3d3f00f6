// MessageRate, MessageShareFB and MessageInviteFB are the menu's three small boxes: a title, a
// note and one action button. Rating opens the game's store page and remembers that the player
// was asked; sharing and inviting have nothing to do yet, so their buttons only close the box.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

class MessageRate : public engine::Behaviour<MessageRate> {
  public:
    engine::Ref<engine::Label> textTitle, textNote, textButton;

    static void BindOperations(engine::Operations<MessageRate>& ops) {
        ops.Bind("StartShowMessage", &MessageRate::StartShowMessage);
        ops.Bind("ButtonCloseClick", &MessageRate::ButtonCloseClick);
        ops.Bind("ButtonRateClick", &MessageRate::ButtonRateClick);
    }
    void OnEnable() override;
    void Update() override;
    void StartShowMessage();
    void ButtonCloseClick();
    void ButtonRateClick();

  private:
    // The back key that opened the box is not also the one that closes it.
    uint64_t openedFrame_ = 0;
};
