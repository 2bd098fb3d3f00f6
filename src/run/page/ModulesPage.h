// The state holder's step that reaches the main page, defined with the page (ModulesPage.cpp).
#pragma once

#include "state/Modules.h"

namespace Modules {

// The main page's swipe thresholds from the stored sensitivity (a higher setting gives
// shorter swipes); called at the page's creation and by the settings box's slider.
void UpdateValueSensitivity();

}  // namespace Modules
