// What the track hands to its neighbours when it switches scenes: the camera's height fog and
// sky rotation (both on the main camera's object, beside the track) and the praise text that
// steps other display elements aside while it shows. Each neighbour implements its interface;
// the track does without any that is missing.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The height fog of the main camera: its distances back to the scene's values.
class TrackHeightFog {
  public:
    virtual ~TrackHeightFog() = default;
    virtual void ResetValue(bool resetColorTemple) = 0;
};

// The sky's slow turn: it turns whichever sky material the scene now uses.
class TrackSkyRotation {
  public:
    virtual ~TrackSkyRotation() = default;
    virtual void SetSkyMaterial(const engine::MaterialPtr& material) = 0;
};

// A praise text that hides `hideObjects` while it shows and brings it back when it is gone.
class TrackTextEffect {
  public:
    virtual ~TrackTextEffect() = default;
    virtual void SetHideObjects(const engine::Ref<engine::GameObject>& hideObjects) = 0;
};
