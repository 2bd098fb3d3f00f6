// Crossroads: sits on the trigger collider of a crossroads piece and names the piece it belongs
// to, so the hero's sideways ray can start the world's turn there.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Crossroads : public engine::Behaviour<Crossroads> {
  public:
    engine::Ref<engine::GameObject> terrainCrossroads;
};
