// Gear icons by code (see GearIcons.h).
#include "state/gear/GearIcons.h"

#include "state/Modules.h"

namespace {

// Finds a gear icon by scanning one of the state holder's lists from the front, so the first entry
// wins on a duplicate code and an unknown code gives null.
engine::SpritePtr Find(const Modules::IconList& list, const std::string& code) {
    for (const IconHoverBuy& entry : list)
        if (entry.code == code) return entry.icon;
    return nullptr;
}

}  // namespace

engine::SpritePtr GearIcons::ChangeIconHoverboard(const std::string& code) {
    if (!code.empty()) return Find(Modules::listIcon, code);
    // With codeSkisTrying "009" and codeSkisUse "001", the empty code looks up "009".
    return Find(Modules::listIcon,
                Modules::codeSkisTrying.empty() ? Modules::codeSkisUse : Modules::codeSkisTrying);
}

engine::SpritePtr GearIcons::ChangeIconJetpack(const std::string& code) {
    if (!code.empty()) return Find(Modules::listIconJetpacks, code);
    return Find(Modules::listIconJetpacks,
                Modules::codeJetpackTrying.empty() ? Modules::codeJetpackUse : Modules::codeJetpackTrying);
}
