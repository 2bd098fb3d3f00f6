// The trap's explosion on the hero (see DestroyTrap.h).
#include "run/scenes/DestroyTrap.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "run/scenes/ModulesTraps.h"
#include "state/Modules.h"

using namespace engine;

void DestroyTrap::BindOperations(Operations<DestroyTrap>& ops) {
    ops.Bind("DestroyMyTrap", &DestroyTrap::DestroyMyTrap);
}

void DestroyTrap::DestroyMyTrap() {
    GameObject* trap = parentTrap.get();
    // Only a trap that closed on the hero explodes; a parked one has nothing to take.
    if (!trap || !trap->activeInHierarchy()) return;
    Modules::ExploTrapBoom(Random::Range(10, 30));
    Transform* bone = trap->transform()->parent();
    if (GameObject* fx = effectDestroy.get()) {
        GameObject* copy = Instantiate(fx, bone, false);
        copy->transform()->localPosition = {};
        copy->SetActive(true);
        World::Get().Destroy(copy, 2.0f);
    }
    trap->SetActive(false);
}
