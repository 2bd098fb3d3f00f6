// HeroGiveBag: the courier of a parcel delivery, another hero who runs up from behind, hands
// the playing hero the bag and runs off again.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class BagController;

class HeroGiveBag : public engine::Behaviour<HeroGiveBag> {
  public:
    std::string idHero = "001";
    engine::Ref<engine::GameObject> bagObject;
    float speedRunStart = 7, speedRunEnd = 10;
    float distanceMax = 1.5f;
    float farToDeactive = -7;
    float speedNow = 0;
    bool startGive = false;
    bool runForward = true;
    engine::Ref<BagController> bagController;

    void CallStart(engine::GameObject* controller);
    void Update() override;

  private:
    void TurnBack();
    engine::MaterialPtr bagLook;
};
