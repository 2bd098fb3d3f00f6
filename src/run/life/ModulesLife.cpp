// The state holder's run-end steps: the revive and game over that the revive box, the reward
// dispatch and a fall out of the world call.
#include "state/Modules.h"

void Modules::RebornNow() {}

void Modules::HandleGameOver() {}

void Modules::RebornVideoNotEarned() {}
