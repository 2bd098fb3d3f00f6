// CallAniRandom: fires an animator trigger at random intervals (idle scenery that moves now and
// then), only while the main page's content is shown.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

class CallAniRandom : public engine::Behaviour<CallAniRandom> {
  public:
    engine::Ref<engine::Animator> myAnimator;
    std::string nameTrigger = "TriPlay";
    engine::Vector2 timeRandom{1, 5};

    static void BindOperations(engine::Operations<CallAniRandom>& ops);

    void Start() override;
    void PlayAnimation();
};
