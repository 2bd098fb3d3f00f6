// LayoutElement: the sizes an element asks of the layout group it sits in (a shop row's
// height that grows while it opens). A negative value leaves the size to the element's own
// content; ignoreLayout takes it out of the group altogether.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class LayoutElement final : public Behaviour<LayoutElement> {
  public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace engine
