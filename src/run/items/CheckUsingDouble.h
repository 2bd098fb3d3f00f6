// CheckUsingDouble: on a coin model; it wears the double-coin look while double coins run, and
// the scene's plain coin look otherwise (from its first step, so every coin looks alike).
#pragma once

#include "engine/core/Component.h"

class CheckUsingDouble : public engine::Behaviour<CheckUsingDouble> {
  public:
    void FixedUpdate() override;

  private:
    bool oldStatus = false;
    bool dressed_ = false;
};
