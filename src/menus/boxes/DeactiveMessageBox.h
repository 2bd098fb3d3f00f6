// DeactiveMessageBox: on a message box's animated object; its box animation calls it by name
// to play the box's show sound as it opens and to hide the box once its closing has played.
#pragma once

#include "engine/core/Component.h"

class DeactiveMessageBox : public engine::Behaviour<DeactiveMessageBox> {
  public:
    static void BindOperations(engine::Operations<DeactiveMessageBox>& ops) {
        ops.Bind("PlayAudioShow", &DeactiveMessageBox::PlayAudioShow);
        ops.Bind("DeactiveBox", &DeactiveMessageBox::DeactiveBox);
    }
    void PlayAudioShow();
    void DeactiveBox();
};
