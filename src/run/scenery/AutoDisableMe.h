// AutoDisableMe: a placeholder (a loading spinner) that switches itself off as soon as the
// picture it waits for is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class AutoDisableMe : public engine::Behaviour<AutoDisableMe> {
  public:
    engine::Ref<engine::Image> imageCheck;

    void FixedUpdate() override;
};
