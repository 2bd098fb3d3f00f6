// The backdrop's fade and the helpers the bonus road, the temple and their way down share.
#include "run/scenes/BonusBackdrop.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// Each missing part is told once: the switches ask every 0.1 s.
Animator* BackdropAnimator(bool warn) {
    static bool toldNoBackdrop = false, toldNoAnimator = false;
    GameObject* go = Modules::panelBGEffectBonus.get();
    if (!go) {
        if (warn && !toldNoBackdrop)
            Debug::LogWarning("The run has no bonus backdrop; the scene switches at once");
        toldNoBackdrop = toldNoBackdrop || warn;
        return nullptr;
    }
    auto* animator = go->GetComponent<Animator>();
    if (!animator && warn && !toldNoAnimator)
        Debug::LogWarning("The bonus backdrop has no animator; the scene switches at once");
    toldNoAnimator = toldNoAnimator || (warn && !animator);
    return animator;
}

}  // namespace

void BonusBackdrop::BindOperations(Operations<BonusBackdrop>& ops) {
    ops.Bind("HideBackdrop", &BonusBackdrop::HideBackdrop);
}

void BonusBackdrop::Update() {
    auto* animator = GetComponent<Animator>();
    auto* group = GetComponent<CanvasGroup>();
    if (!animator || !group) return;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
    float alpha = 0;
    if (state.IsName(kShow)) {
        alpha = 1;
    } else if (state.IsName(kOpen)) {
        alpha = t;
    } else if (state.IsName(kClose)) {
        alpha = 1 - t;
    }
    group->alpha = alpha;
}

void BonusBackdrop::HideBackdrop() {
    gameObject()->SetActive(false);
}

void BonusBackdrop::Show() {
    if (GameObject* go = Modules::panelBGEffectBonus.get()) go->SetActive(true);
}

void BonusBackdrop::Trigger(std::string_view name) {
    if (Animator* animator = BackdropAnimator(false)) animator->SetTrigger(name);
}

bool BonusBackdrop::Covered() {
    Animator* animator = BackdropAnimator(true);
    if (!animator) return true;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (state.IsName(kShow)) return true;
    // Asked while it is hidden, idle or going away (a switch that ended in this very moment closed
    // it): it comes in again, or the one waiting would wait for ever.
    GameObject* go = animator->gameObject();
    if (!go->activeSelf() || state.IsName(kIdle) || state.IsName(kClose)) {
        go->SetActive(true);
        animator->SetTrigger("TriOpen");
    }
    return false;
}
