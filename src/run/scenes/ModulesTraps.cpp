// The state holder's coin loss of a trap that exploded on the hero (see ModulesTraps.h).
#include "run/scenes/ModulesTraps.h"

#include "run/items/RunItems.h"

void Modules::ExploTrapBoom(int n) {
    RunItems::LoseCoins(n);
}
