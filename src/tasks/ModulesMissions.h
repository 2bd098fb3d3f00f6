// The state holder's reading of the adopted daily mission and challenge, defined with the tasks
// (ModulesMissions.cpp).
#pragma once

#include <string>
#include <vector>

#include "state/Modules.h"

namespace Modules {

// Parse the adopted mission and challenge records into the run's counters (the letters
// collected and the items picked up start again); a record that does not validate is dropped.
void ResetMissions();
void ResetChallenge();
// The letters the challenge catalogue can show on the track.
std::vector<std::string> ChallengeLetters();

}  // namespace Modules
