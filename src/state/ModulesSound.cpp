// The state holder's sound helpers: one-shots through the shared pool of sources (with the
// rising pitch of a coin streak) and loops on an object's own source.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "state/Modules.h"

using namespace engine;

void Modules::PlayAudioClipFree(const AudioClipPtr& clip, bool isCoins) {
    if (!clip) return;
    if (volumeAction < 1) return;
    const float now = Time::time();
    if (isCoins) {
        // At most ten coin sounds a second; a dropped request leaves the streak as it was.
        if (now - oldTimePlayCoin < 0.1f) return;
        if (oldTime == 0) {
            oldTime = now;
            pitchCoin = minPitchCoin;
        } else {
            const float gap = now - oldTime;
            oldTime = now;
            if (gap >= 0.5f) {
                pitchCoin = minPitchCoin;
            } else {
                pitchCoin += numChangePith;
                if (pitchCoin > maxPitchCoin) pitchCoin = maxPitchCoin;
            }
        }
    }
    // The first idle source, else the first one, cut off and reused. No allocation here:
    // this runs many times a second during a run.
    AudioSource* chosen = nullptr;
    AudioSource* first = nullptr;
    for (const auto& ref : audioSource) {
        AudioSource* s = ref.get();
        if (!s) continue;
        if (!first) first = s;
        if (!s->isPlaying()) {
            chosen = s;
            break;
        }
    }
    if (!chosen) chosen = first;
    if (!chosen) return;
    chosen->clip = clip;
    if (isCoins) {
        chosen->pitch = pitchCoin;
        oldTimePlayCoin = now;
    } else {
        chosen->pitch = 1.0f;
    }
    chosen->Play();
}

void Modules::PlayAudioClipLoop(const AudioClipPtr& clip, GameObject* target, bool isMusic,
                                bool playOnAwake) {
    if (!target) return;
    AudioSource* source = target->GetComponent<AudioSource>();
    if (!source) {
        // A fresh source must not start on its own before its clip and volume are set.
        source = target->AddComponent<AudioSource>();
    }
    source->clip = clip;
    source->volume = static_cast<float>(isMusic ? volumeBackground : volumeAction);
    source->loop = true;
    source->playOnAwake = playOnAwake;
    source->Play();
}

void Modules::StopAudioClipLoop(GameObject* target) {
    if (!target) return;
    if (AudioSource* source = target->GetComponent<AudioSource>()) source->Stop();
}
