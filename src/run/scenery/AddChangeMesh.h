// AddChangeMesh: puts a copy of a look template under its own object when first active, so one
// piece of scenery can carry a look chosen elsewhere.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class AddChangeMesh : public engine::Behaviour<AddChangeMesh> {
  public:
    engine::Ref<engine::GameObject> objectCheck;

    void Start() override;
};
