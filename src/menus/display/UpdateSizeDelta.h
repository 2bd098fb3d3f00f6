// UpdateSizeDelta: keeps an element a little wider (3 units) than the element it follows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class UpdateSizeDelta : public engine::Behaviour<UpdateSizeDelta> {
  public:
    engine::Ref<engine::GameObject> objFollow;
    float oldWith = 0;
    void LateUpdate() override;
};
