// Animator: plays a state machine (AnimatorController) on its object. Each Update moves time on
// (game time, or real time in UnscaledTime mode, times `speed`), takes transitions, sends the
// events passed as operations by name to the object (SendMessage), scales the transform by the
// state's scale curve and, when poses are on, moves named bones. Deactivating the object puts
// the machine back to its default state with default parameters.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorPlayback.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour<Animator> {
  public:
    // Poses are cosmetic: the window backend turns them on; headless runs leave them off.
    static inline bool applyPoses = false;

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1.0f;

    void SetController(AnimatorControllerPtr c) { playback_.SetController(std::move(c)); }
    const AnimatorControllerPtr& runtimeAnimatorController() const { return playback_.controller(); }

    void SetTrigger(std::string_view name) { playback_.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { playback_.ResetTrigger(name); }
    void SetBool(std::string_view name, bool v) { playback_.SetBool(name, v); }
    bool GetBool(std::string_view name) const { return playback_.GetBool(name); }
    void SetInteger(std::string_view name, int v) { playback_.SetInteger(name, v); }
    int GetInteger(std::string_view name) const { return playback_.GetInteger(name); }
    void SetFloat(std::string_view name, float v) { playback_.SetFloat(name, v); }
    float GetFloat(std::string_view name) const { return playback_.GetFloat(name); }

    // Plays a state from `normalizedTime` at once. False for an unknown state (nothing changes).
    bool Play(std::string_view state, float normalizedTime = 0) {
        return playback_.Play(state, normalizedTime);
    }
    bool Play(std::string_view state, int layer, float normalizedTime) {
        return playback_.Play(state, normalizedTime);
    }
    // Fades into a state over `normalizedDuration` of the current state's length, the target
    // starting at `normalizedTimeOffset`.
    bool CrossFade(std::string_view state, float normalizedDuration, float normalizedTimeOffset = 0) {
        return playback_.CrossFade(state, normalizedDuration, normalizedTimeOffset, 0.0f);
    }
    // The layered form; `normalizedTransitionTime` is how far into the blend it begins.
    bool CrossFade(std::string_view state, float normalizedDuration, int layer,
                   float normalizedTimeOffset = 0, float normalizedTransitionTime = 0) {
        return playback_.CrossFade(state, normalizedDuration, normalizedTimeOffset, normalizedTransitionTime);
    }

    // One layer only: every layer index reads layer 0.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const { return playback_.CurrentInfo(); }
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const { return playback_.NextInfo(); }
    bool IsInTransition(int layer = 0) const { return playback_.inTransition(); }
    bool HasState(int layer, std::string_view state) const {
        return playback_.controller() && playback_.controller()->FindState(state) >= 0;
    }

    // Moves time on by `dt` seconds (before `speed`) and does everything an Update does.
    void Tick(float dt);

    void Update() override;
    void OnDisable() override { playback_.Reset(); }

    AnimatorPlayback& playback() { return playback_; }

  private:
    void ApplyCurvesAndPoses();
    Transform* Bone(const std::string& name);

    AnimatorPlayback playback_;
    std::vector<AnimationEvent> fired_;
    std::vector<std::pair<std::string, Ref<Transform>>> bones_;
};

}  // namespace engine
