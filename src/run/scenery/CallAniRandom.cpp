// CallAniRandom: the trigger and its next random time.
#include "run/scenery/CallAniRandom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "state/Modules.h"

using namespace engine;

// Fires an animator trigger again and again, with a fresh random wait in seconds before each try.
// Start only schedules the first; after that PlayAnimation schedules itself.
void CallAniRandom::BindOperations(Operations<CallAniRandom>& ops) {
    ops.Bind("PlayAnimation", &CallAniRandom::PlayAnimation);
}

void CallAniRandom::Start() {
    Invoke("PlayAnimation", Random::Range(timeRandom.x, timeRandom.y));
}

void CallAniRandom::PlayAnimation() {
    const Transform* parent = transform()->parent();
    const bool shown = gameObject()->activeSelf() && (!parent || parent->gameObject()->activeSelf()) &&
                       Modules::containMainGame && Modules::containMainGame->activeSelf();
    if (shown && myAnimator) myAnimator->SetTrigger(nameTrigger);
    // Scheduled even when nothing was shown; otherwise one hidden moment would end the chain for
    // good.
    Invoke("PlayAnimation", Random::Range(timeRandom.x, timeRandom.y));
}
