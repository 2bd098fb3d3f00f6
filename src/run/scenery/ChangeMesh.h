// ChangeMesh: shows one of several looks at a time, moving on to the next at random intervals.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ChangeMesh : public engine::Behaviour<ChangeMesh> {
  public:
    std::vector<engine::Ref<engine::GameObject>> listMesh;
    engine::Vector2 timeChange{1, 3};
    int indexNow = 0;

    static void BindOperations(engine::Operations<ChangeMesh>& ops);

    void Start() override;
    void ChangeMeshNow();
};
