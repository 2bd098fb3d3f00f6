// AnimatorController: the data of a state machine, as content builds it: named states with a
// length, loop flag, speed, events at normalized times and optional scale curve and pose;
// parameters (trigger, bool, int, float); transitions on conditions or at an exit time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/PoseClip.h"
#include "engine/core/Operations.h"

namespace engine {

// Calls the operation `function` on the animator's object when the state's normalized time
// passes `normalizedTime` (0 fires as the state starts, 1 as it ends).
struct AnimationEvent {
    float normalizedTime = 1.0f;
    std::string function;
    Arg arg;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
    // Scales the animator's own transform uniformly over the state's normalized time (UI boxes).
    std::optional<AnimationCurve> scaleCurve;
    // Moves named bones; applied only while Animator::applyPoses is on.
    std::shared_ptr<const PoseClip> pose;

    AnimatorState& Event(float normalizedTime, std::string function, Arg arg = {}) {
        events.push_back({normalizedTime, std::move(function), std::move(arg)});
        return *this;
    }
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// `If` holds for a set trigger or a true bool; the comparisons are for int and float parameters.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the source state
    float duration = 0.0f;  // seconds when fixedDuration, else a fraction of the source state's length
    bool fixedDuration = true;
    float offset = 0.0f;               // normalized time the target starts at
    bool canTransitionToSelf = false;  // for transitions from any state

    AnimatorTransition& When(std::string param, AnimatorConditionMode mode = AnimatorConditionMode::If,
                             float threshold = 0) {
        conditions.push_back({mode, std::move(param), threshold});
        return *this;
    }
    AnimatorTransition& AtExitTime(float t = 1.0f) {
        hasExitTime = true;
        exitTime = t;
        return *this;
    }
    AnimatorTransition& Over(float seconds) {
        duration = seconds;
        fixedDuration = true;
        return *this;
    }
};

class AnimatorController {
  public:
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;  // empty: the first state

    AnimatorState& AddState(std::string stateName, float length, bool loop = false, float speed = 1.0f);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to) { return AddTransition("", std::move(to)); }
    void AddParameter(std::string paramName, AnimatorParameterType type);

    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view paramName) const;
    int DefaultStateIndex() const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
