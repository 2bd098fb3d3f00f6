// PoseClip: keyframed local positions and rotations of named bones over a state's normalized
// time, so a hero built from primitive parts moves its limbs per animation state. Cosmetic:
// the Animator applies poses only when asked to (the window backend asks).
//
// Text form, one item a line, `#` starts a comment:
//   bone NAME
//   key T PX PY PZ RX RY RZ      (T normalized 0..1, position, Euler angles in degrees)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct BoneKey {
    float time = 0;
    Vector3 position;
    Quaternion rotation;
};

struct BoneTrack {
    std::string bone;
    std::vector<BoneKey> keys;  // in time order
};

class PoseClip {
  public:
    std::vector<BoneTrack> tracks;

    // The pose of one track at a normalized time (held at the ends).
    static void Sample(const BoneTrack& track, float normalizedTime, Vector3& position, Quaternion& rotation);
    // Reads the text form; on a bad line returns false and says which line and why.
    static bool Parse(std::string_view text, PoseClip& out, std::string& error);
};

}  // namespace engine
