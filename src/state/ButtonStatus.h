// ButtonStatus: the enabled and disabled look of a button: whether it takes presses, and the
// colours of its background, text and icon.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class ButtonStatus : public engine::Behaviour<ButtonStatus> {
  public:
    engine::Ref<engine::Image> myBackground;
    engine::Ref<engine::Label> myText;
    engine::Ref<engine::Image> myIcon;
    engine::Color enableColorBackground{1, 1, 1, 1}, disableColorBackground{0.6f, 0.6f, 0.6f, 1};
    engine::Color enableColorText{1, 1, 1, 1}, disableColorText{0.75f, 0.75f, 0.75f, 1};

    static void BindOperations(engine::Operations<ButtonStatus>& ops) {
        ops.Bind("Enable", &ButtonStatus::Enable);
        ops.Bind("Disable", &ButtonStatus::Disable);
    }
    void Enable();
    void Disable();

  private:
    void Apply(bool on);
};
