// RunAnimationWings: a menu model that plays its list of clips one after another in a loop,
// while the main page shows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
}

class RunAnimationWings : public engine::Behaviour<RunAnimationWings> {
  public:
    std::vector<std::string> listAnimations;
    std::vector<int> listIndex;
    float speedAni = 1;
    engine::Ref<engine::Animation> myAnimation;
    int indexRun = 0;
    bool mesRun = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void PlayNow();
};
