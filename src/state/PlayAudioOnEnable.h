// PlayAudioOnEnable: plays the bonus-text sound through the shared one-shot pool each time its
// object is enabled, so a praise text or a reward banner sounds whenever it shows.
#pragma once

#include "engine/core/Component.h"

class PlayAudioOnEnable : public engine::Behaviour<PlayAudioOnEnable> {
  public:
    void OnEnable() override;
};
