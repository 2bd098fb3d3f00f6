// AutoHideText: a label that hides itself while its rectangle is too narrow to read.
#pragma once

#include "engine/core/Component.h"

class AutoHideText : public engine::Behaviour<AutoHideText> {
  public:
    int minWidth = 70;
    void Update() override;
};
