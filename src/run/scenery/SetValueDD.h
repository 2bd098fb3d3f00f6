// SetValueDD: a message that shows a signed amount, such as the coins a crate cost.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

class SetValueDD : public engine::Behaviour<SetValueDD> {
  public:
    engine::Ref<engine::Label> textValue;

    void SetValue(int valueSet, bool negative);
};
