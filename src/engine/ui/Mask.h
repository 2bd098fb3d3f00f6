// Mask: clips the element's children to its rectangle (the batches below it carry a clip
// rectangle); its own graphic is drawn unless showMaskGraphic is off.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Mask final : public Behaviour<Mask> {
  public:
    bool showMaskGraphic = true;
};

}  // namespace engine
