// MessageBonusFirst: the first-decline bonus box.
#include "run/life/MessageBonusFirst.h"

#include "engine/core/GameObject.h"
#include "run/life/ModulesLife.h"
#include "state/Modules.h"

using namespace engine;

void MessageBonusFirst::BindOperations(Operations<MessageBonusFirst>& ops) {
    ops.Bind("ButtonCloseBox", &MessageBonusFirst::ButtonCloseBox);
}

void MessageBonusFirst::OnEnable() {
    // Armed at each showing, so the same box can be used again.
    armed = true;
}

void MessageBonusFirst::ButtonCloseBox() {
    if (!armed) return;
    // Disarmed before anything else, so a second press cannot end the run twice in one showing.
    armed = false;
    gameObject()->SetActive(false);
    Modules::PlayAudioClipFree(Modules::audioButton);
    Modules::HandleGameOver();
}
