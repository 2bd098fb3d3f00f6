// Switching the coin's mesh and material when double coins start or end.
#include "run/items/CheckUsingDouble.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "state/Modules.h"

using namespace engine;

void CheckUsingDouble::FixedUpdate() {
    if (dressed_ && Modules::useDouble == oldStatus) return;
    dressed_ = true;
    oldStatus = Modules::useDouble;
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    // A scene without coin looks keeps the coin as it was built.
    const MeshPtr& mesh = oldStatus ? Modules::mesCoinDouble : Modules::mesCoinNormal;
    const MaterialPtr& material = oldStatus ? Modules::matCoinDouble : Modules::matCoinNormal;
    if (mesh) renderer->mesh = mesh;
    if (material) renderer->SetMaterial(material);
}
