// Animator: the per-frame drive of a state machine and the delivery of its events.
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

// Each frame picks game time or real time and passes it to Tick, which runs the whole step. Tick
// lets the playback move its clocks and collect the events passed, then writes the scale curve and
// poses to transforms, and sends the events last, so that handlers see the transforms of this
// step. Bone is the name lookup that the pose code goes through for each track.
void Animator::Update() {
    float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Tick(dt);
}

void Animator::Tick(float dt) {
    if (!playback_.controller()) return;
    fired_.clear();
    playback_.Advance(dt * speed, fired_);
    ApplyCurvesAndPoses();
    if (fired_.empty()) return;
    // Events may change this animator (a new cross-fade) or deactivate the object: deliver a
    // copy, and stop once the object is gone or inactive.
    std::vector<AnimationEvent> events;
    events.swap(fired_);
    Ref<GameObject> self(gameObject());
    for (const AnimationEvent& e : events) {
        GameObject* go = self.get();
        if (!go || !go->activeInHierarchy()) break;
        go->SendMessage(e.function, e.arg);
    }
}

// Searches the cached pairs by name and falls back to a deep search from this transform. A cached
// reference that yields null is searched for again, so a bone that was missing or destroyed is
// picked up once one with that name exists.
Transform* Animator::Bone(const std::string& name) {
    for (auto& [n, ref] : bones_)
        if (n == name) {
            if (Transform* t = ref.get()) return t;
            ref = Ref<Transform>(transform()->FindDeep(name));
            return ref.get();
        }
    Transform* t = transform()->FindDeep(name);
    bones_.emplace_back(name, Ref<Transform>(t));
    return t;
}

void Animator::ApplyCurvesAndPoses() {
    const AnimatorState* cur = playback_.currentState();
    const AnimatorState* next = playback_.nextState();
    // During a cross-fade the target's scale curve takes over at once, without blending. A shown
    // state that has no curve leaves the scale as it was last written.
    const AnimatorState* shown = next ? next : cur;
    if (shown && shown->scaleCurve) {
        float t = next ? playback_.nextTime() : playback_.currentTime();
        // Looping time keeps its fraction, so 2.25 samples at 0.25; otherwise 2.25 holds at 1.
        t = shown->loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
        float s = shown->scaleCurve->Evaluate(t);
        transform()->localScale = {s, s, s};
    }
    if (!applyPoses) return;
    auto timeOf = [](const AnimatorState* s, float t) {
        return s->loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    };
    float w = playback_.transitionWeight();
    if (cur && cur->pose) {
        for (const BoneTrack& track : cur->pose->tracks) {
            Transform* bone = Bone(track.bone);
            if (!bone) continue;
            PoseClip::Sample(track, timeOf(cur, playback_.currentTime()), bone->localPosition,
                             bone->localRotation);
        }
    }
    if (next && next->pose) {
        for (const BoneTrack& track : next->pose->tracks) {
            Transform* bone = Bone(track.bone);
            if (!bone) continue;
            // Starting from the bone's present values matters for a track without keys: Sample
            // then writes nothing, and the blend below leaves the bone in place.
            Vector3 p = bone->localPosition;
            Quaternion r = bone->localRotation;
            PoseClip::Sample(track, timeOf(next, playback_.nextTime()), p, r);
            bone->localPosition = Vector3::LerpUnclamped(bone->localPosition, p, w);
            bone->localRotation = Quaternion::Slerp(bone->localRotation, r, w);
        }
    }
}

}  // namespace engine
