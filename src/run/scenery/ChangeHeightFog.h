// ChangeHeightFog: thins the fog as the hero climbs during a balloon or drone ride, and fades in
// the sky-change picture with the height; puts the fog back to the scene's distances on request.
// It sits on the main camera beside the track and works only while it is switched on.
#pragma once

#include "engine/core/Component.h"
#include "run/track/TrackNeighbours.h"

class ChangeHeightFog : public engine::Behaviour<ChangeHeightFog>, public TrackHeightFog {
  public:
    float maxHeight = 50;
    engine::Vector2 fogOrigin{70, 130};
    engine::Vector2 fogMinValue{0, 30};

    static void BindOperations(engine::Operations<ChangeHeightFog>& ops);

    void FixedUpdate() override;
    void ResetValue(bool resetColorTemple) override;
};
