// Tweens: the UI box animator preset.
#include "engine/anim/Tweens.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BoxCloser.h"
#include "engine/core/GameObject.h"

namespace engine::Tweens {

// Builds and drives the show and hide animation of UI boxes. MakeBoxAnimator prepares a box once;
// after that OpenBox and CloseBox only set triggers on its animator, and do nothing visible to a
// box without one. The two curves mirror each other between kClosedScale and 1.
AnimatorControllerPtr MakeBoxController(float openSeconds, float closeSeconds) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Box";
    c->AddParameter("TriOpen", AnimatorParameterType::Trigger);
    c->AddParameter("TriClose", AnimatorParameterType::Trigger);
    AnimatorState& open = c->AddState("Open", openSeconds);
    open.scaleCurve = AnimationCurve::EaseInOut(0, kClosedScale, 1, 1);
    AnimatorState& close = c->AddState("Close", closeSeconds);
    close.scaleCurve = AnimationCurve::EaseInOut(0, 1, 1, kClosedScale);
    close.Event(1.0f, "OffBox");
    c->defaultState = "Open";
    c->AddAnyStateTransition("Open").When("TriOpen").canTransitionToSelf = true;
    c->AddAnyStateTransition("Close").When("TriClose").canTransitionToSelf = true;
    return c;
}

Animator* MakeBoxAnimator(GameObject* box, float openSeconds, float closeSeconds) {
    // Reusing existing components lets this run again on the same box without doubling them; the
    // controller is still replaced by a new one.
    if (!box->GetComponent<BoxCloser>()) box->AddComponent<BoxCloser>();
    Animator* a = box->GetComponent<Animator>();
    if (!a) a = box->AddComponent<Animator>();
    a->updateMode = AnimatorUpdateMode::UnscaledTime;  // boxes open while the game is paused
    a->SetController(MakeBoxController(openSeconds, closeSeconds));
    return a;
}

void OpenBox(GameObject* box) {
    if (!box) return;
    box->SetActive(true);
    if (Animator* a = box->GetComponent<Animator>()) a->SetTrigger("TriOpen");
}

void CloseBox(GameObject* box) {
    // A box hidden itself or through a parent has no closing to show, so no trigger is set.
    if (!box || !box->activeInHierarchy()) return;
    if (Animator* a = box->GetComponent<Animator>()) a->SetTrigger("TriClose");
}

}  // namespace engine::Tweens
