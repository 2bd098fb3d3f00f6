// RotateSkyBox: turns the sky slowly with game time, unless effects are reduced. The track hands
// it the sky material of each scene as the scene changes.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "run/track/TrackNeighbours.h"

class RotateSkyBox : public engine::Behaviour<RotateSkyBox>, public TrackSkyRotation {
  public:
    engine::MaterialPtr myMatSky;
    float speed = 1;

    void Update() override;
    void SetSkyMaterial(const engine::MaterialPtr& material) override { myMatSky = material; }
};
