// The game's named layers, in one table: physics interaction and camera masks go by these names.
#pragma once

namespace GameLayers {
constexpr int kTerrain = 8;   // "KLT-Terrain": the ground the hero stands on
constexpr int kBarrier = 9;   // "KLT-Barrier": obstacles and trains
constexpr int kHero = 10;     // "KLT-Hero": the hero and what rides with it
constexpr int kNight = 11;    // "KLT-Night": scenery lit only at night
// Names the layers with the engine (idempotent).
void Register();
}  // namespace GameLayers
