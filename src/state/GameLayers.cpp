/*
 * Gives the engine the names of layers 8 to 11, so that they can be looked up by name.
 */
#include "state/GameLayers.h"

#include "engine/core/Layers.h"

namespace GameLayers {

void Register() {
    engine::LayerMask::SetLayerName(kTerrain, "KLT-Terrain");
    engine::LayerMask::SetLayerName(kBarrier, "KLT-Barrier");
    engine::LayerMask::SetLayerName(kHero, "KLT-Hero");
    engine::LayerMask::SetLayerName(kNight, "KLT-Night");
}

}  // namespace GameLayers
