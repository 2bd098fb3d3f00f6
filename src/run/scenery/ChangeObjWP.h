// ChangeObjWP: holds a default look and an alternative one for the scene data; it changes
// nothing by itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ChangeObjWP : public engine::Behaviour<ChangeObjWP> {
  public:
    engine::Ref<engine::GameObject> objDefault, objWP;
};
