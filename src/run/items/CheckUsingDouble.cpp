// Switching the coin's mesh and material when double coins start or end.
#include "run/items/CheckUsingDouble.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "state/Modules.h"

using namespace engine;

void CheckUsingDouble::FixedUpdate() {
    if (Modules::useDouble == oldStatus) return;
    oldStatus = Modules::useDouble;
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    renderer->mesh = oldStatus ? Modules::mesCoinDouble : Modules::mesCoinNormal;
    renderer->SetMaterial(oldStatus ? Modules::matCoinDouble : Modules::matCoinNormal);
}
