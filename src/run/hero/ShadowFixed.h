// ShadowFixed: a flat fake shadow under a hero, kept on the ground below it each frame (a ray
// straight down, at most 50 units) while the main page or the new-best page shows.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

class ShadowFixed : public engine::Behaviour<ShadowFixed> {
  public:
    engine::Ref<engine::GameObject> fakeShadow;    // template of the shadow
    engine::Ref<engine::GameObject> pointRaycast;  // where the ground test starts
    uint32_t colliderAllow = 0;                    // layers of the ground

    void Update() override;
    void OnDestroy() override;
    void RemoveShadow();
    void SetActiveShadow(bool value);
    engine::GameObject* shadow() const { return shadowShow_.get(); }

  private:
    engine::Ref<engine::GameObject> shadowShow_;
    engine::RaycastHit hit_;
};
