// DestroyMe: lets an animation event remove the object it plays on.
#pragma once

#include "engine/core/Component.h"

class DestroyMe : public engine::Behaviour<DestroyMe> {
  public:
    static void BindOperations(engine::Operations<DestroyMe>& ops);
    void DestroyObjects();
};
