// AnimatorStateInfo: what an animator reports about the state it plays on layer 0.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    // 0 at the start, 1 at the end; keeps growing past 1 (a looping state counts its loops).
    float normalizedTime = 0;
    float length = 0;  // seconds the state lasts at its own speed
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

}  // namespace engine
