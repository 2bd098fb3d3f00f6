// DestroyMe: the end of an animated object.
#include "run/scenery/DestroyMe.h"

#include "engine/core/World.h"

using namespace engine;

void DestroyMe::BindOperations(Operations<DestroyMe>& ops) {
    ops.Bind("DestroyObjects", &DestroyMe::DestroyObjects);
}

void DestroyMe::DestroyObjects() {
    Destroy(gameObject());
}
