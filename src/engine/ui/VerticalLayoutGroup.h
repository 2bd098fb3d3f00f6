// VerticalLayoutGroup: children stacked top to bottom.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public Behaviour<VerticalLayoutGroup>, public LayoutGroup {
  public:
    const Component* layoutComponent() const override { return this; }
    bool isVertical() const override { return true; }
};

}  // namespace engine
