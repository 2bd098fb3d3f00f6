// AnimatorController: building and looking up states and parameters.
#include "engine/anim/AnimatorController.h"

namespace engine {

// Appends states, transitions and parameters to plain vectors and finds them by a linear search on
// the name. The returned references let content chain further settings, but they hold only until
// the next call that appends to the same vector, which may move its elements. State names are not
// checked for duplicates, and a lookup finds the first.
AnimatorState& AnimatorController::AddState(std::string stateName, float length, bool loop, float speed) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.length = length;
    s.loop = loop;
    s.speed = speed;
    states.push_back(std::move(s));
    return states.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return transitions.back();
}

void AnimatorController::AddParameter(std::string paramName, AnimatorParameterType type) {
    // A second declaration of a name is ignored, so the first type stays.
    if (FindParameter(paramName) >= 0) return;
    AnimatorParameter p;
    p.name = std::move(paramName);
    p.type = type;
    parameters.push_back(std::move(p));
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view paramName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == paramName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    int i = defaultState.empty() ? 0 : FindState(defaultState);
    // A default name that matches no state falls back to the first state; -1 comes back only for
    // an empty controller.
    return i >= 0 ? i : 0;
}

}  // namespace engine
