// ListCharacterUse: the registry of gear templates (heroes, hoverboards, jetpacks, boats) and of
// the hoverboard and jetpack icon records; it keeps its object across scene loads.
#pragma once

#include "engine/core/Component.h"
#include "state/Modules.h"

class ListCharacterUse : public engine::Behaviour<ListCharacterUse> {
  public:
    Modules::ObjectList listHeroUse;
    Modules::ObjectList listSkisUse;
    Modules::ObjectList listJetpackUse;
    Modules::ObjectList listBoatUse;
    Modules::IconList listIcon;
    Modules::IconList listIconJetpacks;

    void Awake() override;
    void Start() override;
};
