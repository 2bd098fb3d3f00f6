// The transition overlay's two animations (see RunEffectPanel.h).
#include "state/RunEffectPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

using namespace engine;

void RunEffectPanel::Start() {
    // With startOpen false no destruction is scheduled either, so the overlay remains for a later
    // CallClose.
    if (!startOpen) return;
    if (auto* a = GetComponent<Animator>()) a->SetTrigger("TriOpen");
    Destroy(gameObject(), timeRun);
}

void RunEffectPanel::CallClose() {
    // Closing schedules no Destroy, so the object outlives its animation.
    if (auto* a = GetComponent<Animator>()) a->SetTrigger("TriClose");
}
