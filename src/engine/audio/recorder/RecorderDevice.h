// The headless audio backend: makes no sound and keeps a log of every start, change of state
// and stop, which tests read through Audio::recorder()->events().
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

struct AudioEvent {
    enum class Kind { Play, Pause, UnPause, Stop, Ended };
    Kind kind = Kind::Play;
    uint32_t voice = 0;
    std::string clip;   // the clip's name
    std::string owner;  // the playing object's name
    float pitch = 1.0f;
    float volume = 1.0f;
    bool loop = false;
    double offset = 0;  // start position within the clip (Play)
    double time = 0;    // Audio::clock() when it happened
};

class RecorderDevice final : public AudioDevice {
  public:
    std::string name() const override { return "Recorder"; }
    void Start(uint32_t id, const AudioClipPtr& clip, const VoiceParams& p, double offset,
               const std::string& owner) override;
    void Change(uint32_t id, const VoiceParams& p) override;
    void Pause(uint32_t id, bool paused) override;
    void Stop(uint32_t id, bool ended) override;
    void SetMasterVolume(float v) override { master_ = v; }
    void SetPaused(bool paused) override { paused_ = paused; }
    void Update(double realDelta) override {}

    // The log keeps the latest kMaxEvents events (at least half of them), so a long headless
    // run's memory stays flat.
    static constexpr size_t kMaxEvents = 8192;
    const std::vector<AudioEvent>& events() const { return events_; }
    size_t droppedEvents() const { return dropped_; }
    void Clear() {
        events_.clear();
        dropped_ = 0;
    }
    // Events of one kind, optionally only for one clip name.
    std::vector<AudioEvent> Filter(AudioEvent::Kind kind, const std::string& clip = {}) const;
    // How many voices are sounding now, and their current settings.
    size_t activeVoices() const { return active_.size(); }
    const std::map<uint32_t, AudioEvent>& active() const { return active_; }
    float masterVolume() const { return master_; }
    bool paused() const { return paused_; }

  private:
    void Log(const AudioEvent& e);
    std::vector<AudioEvent> events_;
    size_t dropped_ = 0;
    std::map<uint32_t, AudioEvent> active_;
    float master_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine
