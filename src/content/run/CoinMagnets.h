// CoinMagnets: puts the coin pull on the models that carry one (the horseshoe, the sneakers and
// every board), with the reach and the flight speed a pulled coin has in the shipped game.
#pragma once

#include "engine/core/GameObject.h"
#include "run/items/MagnetController.h"

namespace CoinMagnets {

// Adds a pull of the given kind to `model` (a template, so every copy worn carries it).
MagnetController* Add(engine::GameObject* model, TypeMagnet kind);

}  // namespace CoinMagnets
