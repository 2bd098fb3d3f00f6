// CheckActiveMain: shows and hides the terrain-pool object (Modules.poolTerrains) together with
// the main scene's content it sits on, so the pooled pieces vanish with the run's world.
#pragma once

#include "engine/core/Component.h"

class CheckActiveMain : public engine::Behaviour<CheckActiveMain> {
  public:
    void OnEnable() override;
    void OnDisable() override;
};
