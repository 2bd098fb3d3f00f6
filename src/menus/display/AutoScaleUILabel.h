// AutoScaleUILabel: a label whose background grows with its text, a fixed width per character.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

class AutoScaleUILabel : public engine::Behaviour<AutoScaleUILabel> {
  public:
    float widthStart = 100;
    float widthPerUnit = 7;
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::Label> myText;
    float deltaWidth = 0;

    void Awake() override;
    void Update() override;
};
