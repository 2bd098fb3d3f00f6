// BoardCountUp: how the board pages show a score or a coin count: counted up by the label's
// EffectUpScore, or shown at once on a label without one.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Label;
}

class BoardCountUp {
  public:
    BoardCountUp() = delete;
    static void Show(const engine::Ref<engine::Label>& label, long long value);
};
