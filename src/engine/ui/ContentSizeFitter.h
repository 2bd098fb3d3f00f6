// ContentSizeFitter: sizes its own element to its content (a list's content to the rows a
// layout group stacks in it, a label's background to its text).
#pragma once

#include "engine/core/Component.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Behaviour<ContentSizeFitter> {
  public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
