// AudioSource: the component that plays a clip on its object. Playback advances with real time
// (a sound goes on while the game's time scale is 0) and ends after the clip's length divided
// by the pitch unless it loops. The device behind it is chosen by Audio::Init.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
  public:
    AudioClipPtr clip;
    float pitch = 1.0f;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  // plays `clip` each time the component becomes enabled

    AudioSource();
    AudioSource(const AudioSource& o);  // a copy keeps the settings, not the playback
    ~AudioSource() override;

    // Plays `clip` from its start, cutting off whatever this source was playing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShot` once on top of the source's own sound, at volume * volumeScale.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

    // True while the clip (or a one-shot) is sounding; false while paused.
    bool isPlaying() const;
    // The play position within `clip`, in seconds.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine internals: Audio::Update advances every source by the real frame time.
    void Advance(double realDelta);
    uint32_t voiceId() const { return voice_; }

  private:
    struct OneShot {
        uint32_t voice;
        AudioClipPtr clip;
        double time;
        float volumeScale;
    };
    float EffectiveVolume(float scale) const;

    uint32_t voice_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    AudioClipPtr playingClip_;
    std::vector<OneShot> oneShots_;
    float sentPitch_ = 1.0f, sentVolume_ = 1.0f;
    bool sentLoop_ = false;
};

}  // namespace engine
