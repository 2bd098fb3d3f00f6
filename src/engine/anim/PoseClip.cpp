// PoseClip: sampling between keys and the reader of the text form.
#include "engine/anim/PoseClip.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

// Turns keyframe text into bone tracks and reads a pose back from them at a given time. Parse
// keeps the keys of each track in time order, and Sample depends on that order for its binary
// search. Sample holds the first and last keys outside their range, blends between neighbours
// inside it, and leaves both outputs untouched for a track without keys.
void PoseClip::Sample(const BoneTrack& track, float t, Vector3& position, Quaternion& rotation) {
    const auto& k = track.keys;
    if (k.empty()) return;
    if (k.size() == 1 || !(t > k.front().time)) {
        position = k.front().position;
        rotation = k.front().rotation;
        return;
    }
    if (t >= k.back().time) {
        position = k.back().position;
        rotation = k.back().rotation;
        return;
    }
    // Finds the first key later than t. The returns above guarantee that it has a key before it
    // and is not the end. With keys at 0.2 and 0.6 and t = 0.5, s is 0.75.
    auto it =
        std::upper_bound(k.begin(), k.end(), t, [](float v, const BoneKey& key) { return v < key.time; });
    const BoneKey& b = *it;
    const BoneKey& a = *(it - 1);
    float span = b.time - a.time;
    float s = span > 0 ? (t - a.time) / span : 1.0f;
    position = Vector3::LerpUnclamped(a.position, b.position, s);
    rotation = Quaternion::Slerp(a.rotation, b.rotation, s);
}

// Clears the old tracks first and stops at the first bad line, so after a failure `out` holds
// whatever was read before it.
bool PoseClip::Parse(std::string_view text, PoseClip& out, std::string& error) {
    out.tracks.clear();
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word)) continue;
        if (word == "bone") {
            std::string name;
            if (!(ls >> name)) {
                error = "line " + std::to_string(number) + ": a bone needs a name";
                return false;
            }
            out.tracks.push_back({name, {}});
        } else if (word == "key") {
            float v[7];
            for (float& f : v)
                if (!(ls >> f) || !std::isfinite(f)) {
                    error =
                        "line " + std::to_string(number) + ": a key needs 7 numbers (time, position, angles)";
                    return false;
                }
            // A key belongs to the latest bone line, so there must be one already.
            if (out.tracks.empty()) {
                error = "line " + std::to_string(number) + ": a key before any bone";
                return false;
            }
            auto& keys = out.tracks.back().keys;
            BoneKey key{
                std::clamp(v[0], 0.0f, 1.0f), {v[1], v[2], v[3]}, Quaternion::Euler(v[4], v[5], v[6])};
            // Keys may be written in any order; inserting after those with an equal time keeps the
            // track sorted and equal times in text order.
            auto it = std::upper_bound(keys.begin(), keys.end(), key.time,
                                       [](float t, const BoneKey& k) { return t < k.time; });
            keys.insert(it, key);
        } else {
            error = "line " + std::to_string(number) + ": unknown word \"" + word + "\"";
            return false;
        }
        std::string extra;
        if (ls >> extra) {
            error = "line " + std::to_string(number) + ": unexpected \"" + extra + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace engine
