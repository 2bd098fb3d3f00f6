// A parcel bag's random look (see BagAddHero.h).
#include "run/scenes/BagAddHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

MaterialPtr BagAddHero::RandomMaterial() {
    if (listMater.empty()) return nullptr;
    MaterialPtr look = listMater[static_cast<size_t>(Random::Range(0, static_cast<int>(listMater.size())))];
    // The bag's cloth is its first renderer; straps and buckles keep their own colours.
    if (auto* cloth = GetComponentInChildren<MeshRenderer>(true)) cloth->SetMaterial(look);
    return look;
}
