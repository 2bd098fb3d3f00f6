// A message box's show sound and its end of closing (see DeactiveMessageBox.h).
#include "menus/boxes/DeactiveMessageBox.h"

#include "engine/core/GameObject.h"
#include "state/Modules.h"

void DeactiveMessageBox::PlayAudioShow() {
    Modules::PlayAudioClipFree(Modules::audioShowMessage);
}

void DeactiveMessageBox::DeactiveBox() {
    gameObject()->SetActive(false);
}
