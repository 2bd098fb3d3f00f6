// MoveSlotToRow: settles a HUD power-up slot into the row its number gives. A push starts the
// slot falling from where it is; it speeds up like a dropped card and stops on its row, so the
// slots above a closed one slide down one row. Scaled time: a paused run freezes it too.
#pragma once

#include "engine/core/Component.h"

class MoveSlotToRow : public engine::Behaviour<MoveSlotToRow> {
  public:
    float rowHeight = 90;  // local units between two rows
    float gravity = 6000;  // local units per second squared

    // Starts the fall toward the slot's row (a slot already on or below its row stays).
    void Push();
    bool Moving() const { return moving; }
    // The local y of the row the slot's number gives.
    float TargetY() const;
    void Update() override;

  private:
    bool moving = false;
    float speed = 0;
};
