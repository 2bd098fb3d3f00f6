// HeroAnimator: the hero's animator state machine. Every clip the hero plays is a state named
// exactly like the clip; clips that end an action report their end to the hero by the event
// "SetFinishAnimation", the sneaker runs call the footstep operations, and every state carries
// a pose of the hero model's bones.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

class HeroAnimator {
  public:
    // The same machine for every hero model (built once, shared).
    static engine::AnimatorControllerPtr Build();
    // The names of every state, in the machine's order.
    static std::vector<std::string> StateNames();
};
