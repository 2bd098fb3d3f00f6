// The state holder's trap step, defined with the run's drones (ModulesTraps.cpp).
#pragma once

#include "state/Modules.h"

namespace Modules {

// A trap exploded on the hero: the run loses n coins (never below 0), the coin tasks lose them
// too, and a "-n" message shows.
void ExploTrapBoom(int n);

}  // namespace Modules
