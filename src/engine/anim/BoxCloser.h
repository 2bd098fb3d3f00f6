// BoxCloser: on a UI box with the box animator, publishes "OffBox", which the end event of the
// "Close" state calls to deactivate the box once it has played out.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class BoxCloser : public Behaviour<BoxCloser> {
  public:
    void OffBox();
    static void BindOperations(Operations<BoxCloser>& ops) { ops.Bind("OffBox", &BoxCloser::OffBox); }
};

}  // namespace engine
