// Saves the settings as the app goes to the background (see SaveOnPause.h).
#include "engine/platform/SaveOnPause.h"

#include "engine/platform/Settings.h"

namespace engine {

void SaveOnPause::OnApplicationPause(bool paused) {
    // A failure is logged by the store and the values stay in memory for the save at exit.
    if (paused) Settings::Save();
}

}  // namespace engine
