// Animation: legacy clip playback and wrap modes.
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/time/Time.h"

namespace engine {

// Keeps a list of named clip states and moves the enabled ones on in time. Play picks one state
// and rewinds the others, Update feeds the frame time to Advance, and Advance applies the wrap
// mode once a clip runs past its end. The `enabled` flag of a state is what counts as playing.
AnimationState& Animation::AddClip(std::string name, float length, WrapMode mode) {
    // A known name is updated in place and keeps its speed, time and playing state.
    if (AnimationState* s = Find(name)) {
        s->length = length;
        s->wrapMode = mode;
        return *s;
    }
    AnimationState s;
    s.name = std::move(name);
    s.length = length;
    s.wrapMode = mode;
    // Growing the vector can move the states, so references handed out earlier may dangle.
    states.push_back(std::move(s));
    if (clip.empty()) clip = states.back().name;
    return states.back();
}

AnimationState* Animation::Find(std::string_view name) {
    for (AnimationState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimationState* Animation::Find(std::string_view name) const {
    for (const AnimationState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

AnimationState& Animation::operator[](std::string_view name) {
    if (AnimationState* s = Find(name)) return *s;
    // Cleared on each miss, so values written through one unknown name do not show up under the
    // next.
    spare_ = AnimationState{};
    return spare_;
}

bool Animation::Play() {
    return Play(clip);
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = Find(name);
    if (!target) return false;
    for (AnimationState& s : states)
        if (&s != target) {
            s.enabled = false;
            s.time = 0;
        }
    target->enabled = true;
    // A clip with negative speed starts at its end and runs towards 0.
    target->time = target->speed < 0 ? target->length : 0.0f;
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Find(name)) {
        s->enabled = false;
        s->time = 0;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : states)
        if (s.enabled) return true;
    return false;
}

void Animation::Start() {
    // A clip already started by other code is not restarted.
    if (playAutomatically && !clip.empty() && !isPlaying()) Play(clip);
}

void Animation::Update() {
    Advance(Time::deltaTime());
}

void Animation::Advance(float dt) {
    for (AnimationState& s : states) {
        if (!s.enabled) continue;
        s.time += dt * s.speed;
        float len = s.length > 0 ? s.length : 0.0f;
        WrapMode mode = s.wrapMode == WrapMode::Default ? wrapMode : s.wrapMode;
        bool past = s.speed >= 0 ? s.time >= len : s.time <= 0;
        if (!past) continue;
        switch (mode) {
            case WrapMode::Loop:
                // With length 2, a time of 2.5 wraps to 0.5, and -0.5 in reverse wraps to 1.5.
                s.time = len > 0 ? s.time - std::floor(s.time / len) * len : 0.0f;
                break;
            case WrapMode::PingPong:
                // Kept playing; the sampled time folds back and forth.
                if (len <= 0) s.time = 0;
                break;
            case WrapMode::ClampForever:
                // Stays enabled, so the clip still counts as playing.
                s.time = s.speed >= 0 ? len : 0.0f;
                break;
            case WrapMode::Default:
            case WrapMode::Once:
                s.enabled = false;
                s.time = 0;
                break;
        }
    }
}

}  // namespace engine
