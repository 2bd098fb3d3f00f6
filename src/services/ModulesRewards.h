// The state holder's free-reward grant, defined with the services (ModulesRewards.cpp).
#pragma once

#include "state/Modules.h"

namespace Modules {

// The free key or hoverboards of the main page's free boxes, by itemBonusViewAds.
void RewardKeysSkis();

}  // namespace Modules
