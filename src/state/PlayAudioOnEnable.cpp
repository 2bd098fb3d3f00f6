// The bonus-text sound on enable (see PlayAudioOnEnable.h).
#include "state/PlayAudioOnEnable.h"

#include "state/Modules.h"

void PlayAudioOnEnable::OnEnable() {
    Modules::PlayAudioClipFree(Modules::audioBonusText, false);
}
