// AnimationState: one clip of a legacy Animation component, with its own speed, wrap mode and time.
#pragma once

#include <string>

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

struct AnimationState {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Default;  // Default: the component's wrap mode
    float time = 0;                         // seconds into the clip
    bool enabled = false;                   // playing

    float normalizedTime() const { return length > 0 ? time / length : 0.0f; }
};

}  // namespace engine
