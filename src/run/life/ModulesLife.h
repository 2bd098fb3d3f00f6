// The state holder's run-end steps, defined with the run's life cycle (ModulesLife.cpp): the
// revive and game over that the revive box, the reward dispatch and a fall out of the world
// call, the first-decline bonus, and the order of the pages after a run.
#pragma once

#include "state/Modules.h"

namespace Modules {

// The run's end and its revive.
void RebornNow();
void HandleGameOver();
// A revive video that will not pay (failed to open, closed early, no longer loaded): the
// revive box's decline runs as if the player had closed it.
void RebornVideoNotEarned();
// The next key revive's price: 2 to the power of this run's revives, held wide.
long long KeyPriceReborn();
// Pays the price in keys and revives; false, changing nothing, when keys are short.
bool HandleReborn();
// The player let the revive box go: the first decline ever pays its bonus, later ones end.
void RebornDeclined();
void ShowBonusFirst();
// Each kind's gear on trial in this run goes back: a trial lasts one run.
void ResetTrialItems();
// Hides objectHide and opens the next page after a run (or the menu when none is due).
void CheckNextPageGameOver(engine::GameObject* objectHide);
void ShowNewStuff();
void ShowNewHoverboard();
// A scratch card won on the menu opens its page once the reward effect has played.
void ShowScratchCardPage();

}  // namespace Modules
