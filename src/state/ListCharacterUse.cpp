// The gear-template registry's publication (see ListCharacterUse.h).
#include "state/ListCharacterUse.h"

#include "engine/core/World.h"

using namespace engine;

void ListCharacterUse::Awake() {
    DontDestroyOnLoad(gameObject());
}

// Until this step has run, the Modules lists lack these templates and icons, so code that picks
// gear must come after it.
void ListCharacterUse::Start() {
    Modules::listHeroUse = listHeroUse;
    Modules::listSkisUse = listSkisUse;
    Modules::listJetpackUse = listJetpackUse;
    Modules::listBoatUse = listBoatUse;
    Modules::listIcon = listIcon;
    Modules::listIconJetpacks = listIconJetpacks;
}
