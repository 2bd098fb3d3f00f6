// ArrowSpinCollider: the prize wheel's pointer. While a spin runs it reads the slot passing
// under it from the face's angle and copies that slot's text, colour and picture into the
// result display, ticking as each slot passes.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

class ArrowSpinCollider : public engine::Behaviour<ArrowSpinCollider> {
  public:
    engine::AudioClipPtr audioPlay;
    engine::Ref<engine::Label> textResult;
    engine::Ref<engine::Image> imgResult;
    engine::Ref<engine::GameObject> mainPage;  // the object carrying the PageSpinWheel

    void Update() override;

  private:
    int slot_ = -1;
};
