// AnimatorPlayback: state times, transitions, cross-fades and the events a step passes.
#include "engine/anim/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Runs a state machine on normalized time, where 1 is one full length of a state. Advance moves
// the current state, or both states of a fade, collects the events passed and then looks for a
// transition to take. Play, CrossFade and CheckTransitions change the state through the same
// indices: cur_ is the source and next_ the fade target, with -1 meaning none. The fresh flags
// mark a state whose start has not been stepped yet, so that an event lying exactly on its start
// time still fires once.
constexpr float kMinLength = 1e-4f;
constexpr int kMaxLoopsPerStep = 100;  // a huge step does not fire a looping event forever
}  // namespace

void AnimatorPlayback::SetController(AnimatorControllerPtr c) {
    controller_ = std::move(c);
    Reset();
}

void AnimatorPlayback::Reset() {
    params_.clear();
    cur_ = next_ = -1;
    curTime_ = nextTime_ = 0;
    transElapsed_ = transDuration_ = 0;
    curFresh_ = nextFresh_ = false;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) {
        Param q{p.name, p.type};
        q.f = p.defaultFloat;
        q.i = p.defaultInt;
        // Only a Bool takes its declared default here, so a Trigger starts unset whatever
        // defaultBool says.
        q.b = p.type == AnimatorParameterType::Bool && p.defaultBool;
        params_.push_back(q);
    }
    cur_ = controller_->DefaultStateIndex();
    curFresh_ = cur_ >= 0;
}

// Matches on the name alone; `type` counts only when the parameter is created, so the declaration
// or the first setter fixes it, and ConditionsHold goes by that type. The pointer holds only until
// params_ next grows, so callers use it at once.
AnimatorPlayback::Param* AnimatorPlayback::FindParam(std::string_view name, AnimatorParameterType type) {
    for (Param& p : params_)
        if (p.name == name) return &p;
    params_.push_back(Param{std::string(name), type});
    return &params_.back();
}

const AnimatorPlayback::Param* AnimatorPlayback::FindParam(std::string_view name) const {
    for (const Param& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

void AnimatorPlayback::SetTrigger(std::string_view n) {
    FindParam(n, AnimatorParameterType::Trigger)->b = true;
}
void AnimatorPlayback::ResetTrigger(std::string_view n) {
    FindParam(n, AnimatorParameterType::Trigger)->b = false;
}
void AnimatorPlayback::SetBool(std::string_view n, bool v) {
    FindParam(n, AnimatorParameterType::Bool)->b = v;
}
bool AnimatorPlayback::GetBool(std::string_view n) const {
    const Param* p = FindParam(n);
    return p && p->b;
}
void AnimatorPlayback::SetInteger(std::string_view n, int v) {
    FindParam(n, AnimatorParameterType::Int)->i = v;
}
int AnimatorPlayback::GetInteger(std::string_view n) const {
    const Param* p = FindParam(n);
    return p ? p->i : 0;
}
void AnimatorPlayback::SetFloat(std::string_view n, float v) {
    FindParam(n, AnimatorParameterType::Float)->f = v;
}
float AnimatorPlayback::GetFloat(std::string_view n) const {
    const Param* p = FindParam(n);
    return p ? p->f : 0.0f;
}

// Normalized time gained per second: a 2 second state at speed 1 gives 0.5. The minimum length
// keeps a zero length from dividing by zero. A negative speed gives a negative rate and runs the
// state backwards, in which case CollectEvents reports nothing.
float AnimatorPlayback::Rate(int state) const {
    const AnimatorState& s = controller_->states[static_cast<size_t>(state)];
    return s.speed / std::max(s.length, kMinLength);
}

// Drops a running fade by clearing next_, and marks the state fresh so that the next Advance fires
// an event placed exactly at the start time. Parameters and set triggers are kept.
bool AnimatorPlayback::Play(std::string_view state, float normalizedTime) {
    int i = controller_ ? controller_->FindState(state) : -1;
    if (i < 0) return false;
    cur_ = i;
    curTime_ = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    curFresh_ = true;
    next_ = -1;
    return true;
}

bool AnimatorPlayback::CrossFade(std::string_view state, float normalizedDuration, float offset,
                                 float transitionTime) {
    int i = controller_ ? controller_->FindState(state) : -1;
    if (i < 0) return false;
    if (cur_ < 0) return Play(state, offset);
    // The fraction is measured against the state that will be the source: during a fade that is
    // the present target, which StartTransition is about to make current.
    const AnimatorState& from = controller_->states[static_cast<size_t>(next_ >= 0 ? next_ : cur_)];
    float seconds = std::max(0.0f, normalizedDuration) * std::max(from.length, kMinLength);
    StartTransition(i, seconds, offset, transitionTime);
    return true;
}

void AnimatorPlayback::StartTransition(int target, float seconds, float offset, float transitionTime) {
    // A new fade during a fade starts from the state being faded into.
    if (next_ >= 0) {
        cur_ = next_;
        curTime_ = nextTime_;
        next_ = -1;
    }
    float start = std::isfinite(offset) ? offset : 0.0f;
    float skip = std::clamp(std::isfinite(transitionTime) ? transitionTime : 0.0f, 0.0f, 1.0f);
    // Written as a negated test so that a NaN duration also cuts straight to the target instead of
    // starting a fade that could not end.
    if (!(seconds > 0) || skip >= 1.0f) {
        cur_ = target;
        curTime_ = start;
        curFresh_ = true;
        return;
    }
    next_ = target;
    nextTime_ = start;
    nextFresh_ = true;
    transDuration_ = seconds;
    // Beginning partway in only sets the elapsed time ahead: a skip of 0.5 on a 0.4 second fade
    // starts at 0.2 seconds, so the weight starts at 0.5.
    transElapsed_ = seconds * skip;
}

// A parameter that does not exist reads as false and 0, so IfNot holds for it, and so does Less
// with a positive threshold. Equals and NotEqual compare floats exactly.
bool AnimatorPlayback::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Param* p = FindParam(c.parameter);
        float v = 0;
        bool flag = false;
        if (p) {
            flag = p->b;
            v = p->type == AnimatorParameterType::Int ? static_cast<float>(p->i) : p->f;
        }
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (!flag) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (flag) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (!(v > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(v < c.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                if (v != c.threshold) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (v == c.threshold) return false;
                break;
        }
    }
    return true;
}

// Goes through the transitions in the order they were added and takes the first that qualifies, at
// most one a call, so order is priority. `prevTime` is the current state's time before this step
// and is used only for looping exit times.
void AnimatorPlayback::CheckTransitions(float prevTime) {
    if (!controller_ || cur_ < 0 || next_ >= 0) return;
    const AnimatorState& st = controller_->states[static_cast<size_t>(cur_)];
    for (const AnimatorTransition& t : controller_->transitions) {
        bool any = t.from.empty();
        if (!any && t.from != st.name) continue;
        int target = controller_->FindState(t.to);
        if (target < 0) continue;
        if (any && target == cur_ && !t.canTransitionToSelf) continue;
        if (t.hasExitTime) {
            bool reached;
            if (st.loop && t.exitTime < 1.0f) {
                // Each loop passes the exit time once.
                float k = std::floor(prevTime - t.exitTime) + 1.0f;
                // k picks the first pass of the exit time strictly after prevTime. With exit time
                // 0.75, a step from 1.5 to 1.8 gives k = 1 and 1.75 is reached; a step from 1.8 to
                // 2.1 gives k = 2, and 2.75 is not.
                reached = k + t.exitTime <= curTime_;
            } else {
                // Stays true once the time is passed, so a condition that becomes true later can
                // still take the transition.
                reached = curTime_ >= t.exitTime;
            }
            if (!reached) continue;
        }
        if (t.conditions.empty() && !t.hasExitTime) continue;  // would fire forever
        if (!ConditionsHold(t)) continue;
        // Only the triggers named by the transition taken are used up; others stay set for a later
        // check.
        for (const AnimatorCondition& c : t.conditions)
            for (Param& p : params_)
                if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) p.b = false;
        float seconds = t.fixedDuration ? t.duration : t.duration * std::max(st.length, kMinLength);
        StartTransition(target, seconds, t.offset, 0.0f);
        return;
    }
}

// The window excludes `from` and includes `to`, so an event on the boundary between two steps
// fires in the first of them only. `inclusiveStart` adds `from` itself for a state that has just
// begun.
void AnimatorPlayback::CollectEvents(int state, float from, float to, bool inclusiveStart,
                                     std::vector<AnimationEvent>& out) const {
    const AnimatorState& st = controller_->states[static_cast<size_t>(state)];
    if (st.events.empty() || to < from) return;
    std::vector<std::pair<float, size_t>> due;
    for (size_t i = 0; i < st.events.size(); ++i) {
        float t = std::clamp(st.events[i].normalizedTime, 0.0f, 1.0f);
        if (!st.loop) {
            if ((inclusiveStart ? from <= t : from < t) && t <= to) due.push_back({t, i});
            continue;
        }
        // k is the loop in which the event next falls due. For an event at 0.25 and a step from
        // 1.5 to 3.3, floor(1.25) is 1 and moves on to 2, so the event is due at 2.25 and 3.25.
        float k = std::floor(from - t);
        if (!(inclusiveStart && k + t == from)) k += 1.0f;
        for (int n = 0; k + t <= to && n < kMaxLoopsPerStep; ++n, k += 1.0f) due.push_back({k + t, i});
    }
    // Looping events are gathered one event at a time, so they need sorting into time order; the
    // stable sort keeps events due at the same time in the order they were added.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& d : due) out.push_back(st.events[d.second]);
}

void AnimatorPlayback::Advance(float dt, std::vector<AnimationEvent>& fired) {
    if (!controller_ || cur_ < 0) return;
    // A bad or negative step counts as zero but still runs, so start events and transitions that
    // are due are handled.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    float prevCur = curTime_;
    if (next_ >= 0) {
        // The source keeps moving for the blend, silently; the target fires its events.
        curTime_ += dt * Rate(cur_);
        float prev = nextTime_;
        nextTime_ += dt * Rate(next_);
        CollectEvents(next_, prev, nextTime_, nextFresh_, fired);
        nextFresh_ = false;
        transElapsed_ += dt;
        if (transElapsed_ >= transDuration_) {
            cur_ = next_;
            curTime_ = nextTime_;
            // The target's start was already covered by the collection above; leaving the flag set
            // could fire an event at its present time twice.
            curFresh_ = false;
            next_ = -1;
            // The source's old time means nothing for the new state. With an empty window, a
            // looping exit time passed during the fade waits for the next loop.
            prevCur = curTime_;
        } else {
            // No transition is looked for while a fade runs, so a trigger set meanwhile stays set
            // until the fade is over.
            return;
        }
    } else {
        curTime_ += dt * Rate(cur_);
        CollectEvents(cur_, prevCur, curTime_, curFresh_, fired);
        curFresh_ = false;
    }
    // Comes after the events, so the state being left still fires those passed in this step. A
    // target entered here begins at its offset; its own events wait for the next Advance.
    CheckTransitions(prevCur);
}

AnimatorStateInfo AnimatorPlayback::CurrentInfo() const {
    AnimatorStateInfo info;
    if (const AnimatorState* s = currentState()) {
        info.name = s->name;
        info.normalizedTime = curTime_;
        info.speed = s->speed;
        info.loop = s->loop;
        // A 2 second state at speed 2 or -2 reports 1 second. At speed 0 the plain length is
        // given, which avoids dividing by zero.
        info.length = s->speed != 0 ? s->length / std::fabs(s->speed) : s->length;
    }
    return info;
}

AnimatorStateInfo AnimatorPlayback::NextInfo() const {
    AnimatorStateInfo info;
    if (const AnimatorState* s = nextState()) {
        info.name = s->name;
        info.normalizedTime = nextTime_;
        info.speed = s->speed;
        info.loop = s->loop;
        info.length = s->speed != 0 ? s->length / std::fabs(s->speed) : s->length;
    }
    return info;
}

float AnimatorPlayback::transitionWeight() const {
    if (next_ < 0 || transDuration_ <= 0) return 0.0f;
    return std::clamp(transElapsed_ / transDuration_, 0.0f, 1.0f);
}

const AnimatorState* AnimatorPlayback::currentState() const {
    return controller_ && cur_ >= 0 ? &controller_->states[static_cast<size_t>(cur_)] : nullptr;
}

const AnimatorState* AnimatorPlayback::nextState() const {
    return controller_ && next_ >= 0 ? &controller_->states[static_cast<size_t>(next_)] : nullptr;
}

}  // namespace engine
