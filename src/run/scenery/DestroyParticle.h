// DestroyParticle: a one-shot effect or praise text that plays its sound, lives as long as its
// particles (plus a margin) and removes itself; when it is told to, it asks other display
// elements to step aside while it shows and to come back once it is gone.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "run/track/TrackNeighbours.h"

class DestroyParticle : public engine::Behaviour<DestroyParticle>, public TrackTextEffect {
  public:
    engine::AudioClipPtr sound;
    std::vector<engine::AudioClipPtr> listSound;
    // A negative margin keeps the effect until something else removes it.
    float timeMore = 0;
    engine::Ref<engine::GameObject> hideObjects;

    static void BindOperations(engine::Operations<DestroyParticle>& ops);

    void Start() override;
    void OnDestroy() override;
    void ShowPanelHide();
    void SetHideObjects(const engine::Ref<engine::GameObject>& objects) override { hideObjects = objects; }
};
