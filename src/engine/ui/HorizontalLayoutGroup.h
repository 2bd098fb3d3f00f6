// HorizontalLayoutGroup: children side by side, left to right.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public Behaviour<HorizontalLayoutGroup>, public LayoutGroup {
  public:
    const Component* layoutComponent() const override { return this; }
    bool isVertical() const override { return false; }
};

}  // namespace engine
