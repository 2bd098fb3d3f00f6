// DestroyTrap: on a trap's model; the trap's closing animation calls DestroyMyTrap at its end,
// which explodes the trap on the hero.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DestroyTrap : public engine::Behaviour<DestroyTrap> {
  public:
    engine::Ref<engine::GameObject> effectDestroy, parentTrap;

    static void BindOperations(engine::Operations<DestroyTrap>& ops);
    void DestroyMyTrap();
};
