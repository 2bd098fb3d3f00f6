// AnimatorPlayback: the running state of one animator's state machine, apart from any scene
// object: parameters, the current state and its time, a cross-fade in progress, and which
// events a step of time passes. The Animator component drives it and delivers the events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class AnimatorPlayback {
  public:
    void SetController(AnimatorControllerPtr c);
    const AnimatorControllerPtr& controller() const { return controller_; }
    // The default state from its start, every parameter at its default, no trigger set.
    void Reset();

    // Parameters not declared by the controller are made on first use.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;

    // Both return false (and change nothing) for a state the controller does not have.
    bool Play(std::string_view state, float normalizedTime = 0);
    // `normalizedDuration` is a fraction of the current state's length; the target starts at
    // `normalizedOffset`; `transitionTime` (0..1) is how far into the blend it begins.
    bool CrossFade(std::string_view state, float normalizedDuration, float normalizedOffset = 0,
                   float transitionTime = 0);

    // Moves time on by `dt` seconds (already scaled by the animator's speed) and appends the
    // events passed, in time order. During a cross-fade only the target state's events fire.
    void Advance(float dt, std::vector<AnimationEvent>& fired);

    AnimatorStateInfo CurrentInfo() const;
    AnimatorStateInfo NextInfo() const;
    bool inTransition() const { return next_ >= 0; }
    // The target's share of the blend, 0..1 (0 when no cross-fade runs).
    float transitionWeight() const;
    const AnimatorState* currentState() const;
    const AnimatorState* nextState() const;
    float currentTime() const { return curTime_; }
    float nextTime() const { return nextTime_; }

  private:
    struct Param {
        std::string name;
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;  // bools and triggers
    };
    Param* FindParam(std::string_view name, AnimatorParameterType type);
    const Param* FindParam(std::string_view name) const;
    float Rate(int state) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void StartTransition(int target, float seconds, float offset, float transitionTime);
    void CheckTransitions(float prevTime);
    void CollectEvents(int state, float from, float to, bool inclusiveStart,
                       std::vector<AnimationEvent>& out) const;

    AnimatorControllerPtr controller_;
    std::vector<Param> params_;
    int cur_ = -1;
    float curTime_ = 0;
    bool curFresh_ = false;
    int next_ = -1;
    float nextTime_ = 0;
    bool nextFresh_ = false;
    float transElapsed_ = 0, transDuration_ = 0;
};

}  // namespace engine
