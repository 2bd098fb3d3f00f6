// CheckUsingDouble: on a coin model; it wears the double-coin look while double coins run.
#pragma once

#include "engine/core/Component.h"

class CheckUsingDouble : public engine::Behaviour<CheckUsingDouble> {
  public:
    void FixedUpdate() override;

  private:
    bool oldStatus = false;
};
