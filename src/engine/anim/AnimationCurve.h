// AnimationCurve: a value over time given by keys with tangents, evaluated as cubic Hermite
// segments and held flat before the first key and after the last.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
  public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> k);

    float Evaluate(float time) const;
    int length() const { return static_cast<int>(keys.size()); }
    // Inserts in time order; returns the key's index.
    int AddKey(float time, float value);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
};

}  // namespace engine
