// Arming a piece slot: one roll of its chance to show for each pass of its piece.
#include "run/track/PieceSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void PieceSlot::CallStart() {
    ++armCount;
    gameObject()->SetActive(engine::Random::Range(0, 100) < percentShow);
}

void PieceSlot::BindOperations(engine::Operations<PieceSlot>& ops) {
    ops.Bind("CallStart", &PieceSlot::CallStart);
}
