// KeyHintMark: on a keycap of the guide's panel. While the cap's animator plays its "Play" state
// (the key the hint asks for) the cap is gold; otherwise it keeps its own colour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class KeyHintMark : public engine::Behaviour<KeyHintMark> {
  public:
    engine::Color gold{1, 0.84f, 0.22f, 1};

    void Awake() override;
    void LateUpdate() override;

  private:
    engine::Color plain_{1, 1, 1, 1};
};
