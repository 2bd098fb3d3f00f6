// SaveOnPause: saves the settings when the app goes to the background (the window is minimised
// or loses focus), since a phone may end a background app without another word.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class SaveOnPause : public Behaviour<SaveOnPause> {
  public:
    void OnApplicationPause(bool paused) override;
};

}  // namespace engine
