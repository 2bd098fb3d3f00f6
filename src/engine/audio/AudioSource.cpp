// AudioSource playback: the source keeps its own clock in real time and tells the backend when a
// voice starts, changes, pauses and stops, so every backend agrees on what is sounding.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipSynthesis.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// A clip made on first use gets its samples here, the first time its length matters.
double ClipLength(const AudioClipPtr& c) {
    ClipSynthesis::Ensure(c);
    return c ? static_cast<double>(c->length()) : 0.0;
}

bool Playable(const AudioClipPtr& c) {
    ClipSynthesis::Ensure(c);
    return c && c->sampleCount() > 0 && c->length() > 0.0f;
}

// A pitch of 0 or below (or NaN) would never end a clip; such a sound stands still instead.
double Rate(float pitch) {
    return pitch > 0.0f ? pitch : 0.0;
}

}  // namespace

AudioSource::AudioSource() {
    Audio::Register(this);
}

AudioSource::AudioSource(const AudioSource& o)
    : Behaviour<AudioSource>(o),
      clip(o.clip),
      pitch(o.pitch),
      volume(o.volume),
      loop(o.loop),
      mute(o.mute),
      playOnAwake(o.playOnAwake) {
    Audio::Register(this);
}

AudioSource::~AudioSource() {
    if (!Audio::alive()) return;
    Stop();
    Audio::Unregister(this);
}

float AudioSource::EffectiveVolume(float scale) const {
    if (mute) return 0.0f;
    float v = volume * scale;
    return v > 0.0f ? std::min(v, 1.0f) : 0.0f;
}

void AudioSource::Play() {
    if (!Playable(clip)) return;
    // Like the engines game code is written for: a source on an inactive object or a disabled
    // source does not start.
    if (gameObject() && !isActiveAndEnabled()) return;
    double start = 0.0;
    if (playing_) {
        Audio::device().Stop(voice_, false);
    } else {
        start = std::clamp(time_, 0.0, ClipLength(clip));
        if (start >= ClipLength(clip)) start = 0.0;
    }
    if (voice_ == 0) voice_ = Audio::NewVoiceId();
    playing_ = true;
    paused_ = false;
    time_ = start;
    playingClip_ = clip;
    sentPitch_ = pitch;
    sentVolume_ = EffectiveVolume(1.0f);
    sentLoop_ = loop;
    Audio::device().Start(voice_, playingClip_, VoiceParams{sentPitch_, sentVolume_, sentLoop_}, start,
                          gameObject() ? gameObject()->name() : std::string());
}

void AudioSource::Stop() {
    if (playing_) Audio::device().Stop(voice_, false);
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    playingClip_.reset();
    for (const auto& s : oneShots_) Audio::device().Stop(s.voice, false);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (paused_ || (!playing_ && oneShots_.empty())) return;
    paused_ = true;
    if (playing_) Audio::device().Pause(voice_, true);
    for (const auto& s : oneShots_) Audio::device().Pause(s.voice, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (playing_) Audio::device().Pause(voice_, false);
    for (const auto& s : oneShots_) Audio::device().Pause(s.voice, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!Playable(oneShot)) return;
    if (gameObject() && !isActiveAndEnabled()) return;
    OneShot s{Audio::NewVoiceId(), oneShot, 0.0, volumeScale};
    oneShots_.push_back(s);
    Audio::device().Start(s.voice, oneShot, VoiceParams{pitch, EffectiveVolume(volumeScale), false}, 0.0,
                          gameObject() ? gameObject()->name() : std::string());
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    double len = ClipLength(playing_ ? playingClip_ : clip);
    double t = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, len) : 0.0;
    time_ = t;
    if (playing_) {
        // Restart the voice at the new place; backends take positions only at the start.
        Audio::device().Start(voice_, playingClip_, VoiceParams{sentPitch_, sentVolume_, sentLoop_}, t,
                              gameObject() ? gameObject()->name() : std::string());
        if (paused_) Audio::device().Pause(voice_, true);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Advance(double realDelta) {
    if (paused_) return;
    if (playing_) {
        time_ += realDelta * Rate(pitch);
        double len = ClipLength(playingClip_);
        if (time_ >= len) {
            if (loop && len > 0.0) {
                time_ = std::fmod(time_, len);
            } else {
                playing_ = false;
                time_ = 0.0;
                playingClip_.reset();
                Audio::device().Stop(voice_, true);
            }
        }
        if (playing_) {
            float v = EffectiveVolume(1.0f);
            if (pitch != sentPitch_ || v != sentVolume_ || loop != sentLoop_) {
                sentPitch_ = pitch;
                sentVolume_ = v;
                sentLoop_ = loop;
                Audio::device().Change(voice_, VoiceParams{pitch, v, loop});
            }
        }
    }
    for (size_t i = 0; i < oneShots_.size();) {
        OneShot& s = oneShots_[i];
        s.time += realDelta * Rate(pitch);
        if (s.time >= ClipLength(s.clip)) {
            Audio::device().Stop(s.voice, true);
            oneShots_.erase(oneShots_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace engine
