// SpawnParticles: a viewer for effect templates: shows one at its own place and steps through
// the list with the up and down arrow keys.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class SpawnParticles : public engine::Behaviour<SpawnParticles> {
  public:
    std::vector<engine::Ref<engine::GameObject>> particles;
    int index = 0;
    engine::Ref<engine::GameObject> currentParticle;

    void Start() override;
    void Update() override;

  private:
    void Show();
};
