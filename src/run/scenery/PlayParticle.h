// PlayParticle: one pooled pick-up or explosion effect. Playing it sounds its clip once (coin
// sounds ride the coin pitch streak), plays its particles and briefly hides a HUD element.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PlayParticle : public engine::Behaviour<PlayParticle> {
  public:
    engine::AudioClipPtr audioPlay;
    engine::Ref<engine::GameObject> hideObjects;
    float timeParticle = 3;

    bool IsPlay() const;
    void Play(bool isCoins, bool playAudio);
    void ShowPanelHide();

    static void BindOperations(engine::Operations<PlayParticle>& ops);
};
