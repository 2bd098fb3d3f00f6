// An animator in real time (see AnimatorIgnoreStopTime.h).
#include "menus/display/AnimatorIgnoreStopTime.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void AnimatorIgnoreStopTime::Awake() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
}
