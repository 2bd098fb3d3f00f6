// Placement look-up of a power-up model (see ItemAddHero.h).
#include "run/items/ItemAddHero.h"

const SetupItemBody* ItemAddHero::Find(const std::string& codeBody) const {
    for (const SetupItemBody& s : setupItem)
        if (s.codeBody == codeBody) return &s;
    return nullptr;
}
