// The slot's drop into its row (see MoveSlotToRow.h).
#include "run/items/MoveSlotToRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "run/items/PanelShowUseItem.h"

using namespace engine;

// Integer division puts a left and a right slot on the same row: slots 4 and 5 both give 2 * 90 =
// 180. Without a slot component the target is the bottom row.
float MoveSlotToRow::TargetY() const {
    const auto* slot = GetComponent<PanelShowUseItem>();
    const int row = slot ? slot->numberSlot / 2 : 0;
    return static_cast<float>(row) * rowHeight;
}

void MoveSlotToRow::Push() {
    moving = true;
    // A push during a fall starts again from rest.
    speed = 0;
}

void MoveSlotToRow::Update() {
    if (!moving) return;
    Transform* t = transform();
    const float target = TargetY();
    Vector3 p = t->localPosition;
    if (p.y <= target) {
        p.y = target;
        t->localPosition = p;
        moving = false;
        return;
    }
    const float dt = Time::deltaTime();
    speed += gravity * dt;
    p.y -= speed * dt;
    // A long frame can overshoot the row, so the position is clamped to it.
    if (p.y <= target) {
        p.y = target;
        moving = false;
    }
    t->localPosition = p;
}
