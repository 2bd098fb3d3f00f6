// The recording backend: a log of what would have sounded, for tests and headless runs.
#include "engine/audio/recorder/RecorderDevice.h"

#include "engine/audio/Audio.h"

namespace engine {

// Logs the start and files the same record under the voice id, where later Pause and Stop calls
// find it. Starting an id that is already active replaces its record.
void RecorderDevice::Start(uint32_t id, const AudioClipPtr& clip, const VoiceParams& p, double offset,
                           const std::string& owner) {
    AudioEvent e;
    e.kind = AudioEvent::Kind::Play;
    e.voice = id;
    // A null clip is still logged, under an empty name.
    e.clip = clip ? clip->name : std::string();
    e.owner = owner;
    e.pitch = p.pitch;
    e.volume = p.volume;
    e.loop = p.loop;
    e.offset = offset;
    e.time = Audio::clock();
    Log(e);
    active_[id] = e;
}

// Touches only the active record and logs nothing: the Play event keeps the starting settings,
// while later Pause, UnPause, Stop and Ended events copy the changed ones.
void RecorderDevice::Change(uint32_t id, const VoiceParams& p) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    it->second.pitch = p.pitch;
    it->second.volume = p.volume;
    it->second.loop = p.loop;
}

void RecorderDevice::Pause(uint32_t id, bool paused) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    AudioEvent e = it->second;
    e.kind = paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::UnPause;
    e.time = Audio::clock();
    Log(e);
}

void RecorderDevice::Stop(uint32_t id, bool ended) {
    auto it = active_.find(id);
    // An id that is not active logs nothing, so a second Stop for the same voice adds no second
    // event.
    if (it == active_.end()) return;
    AudioEvent e = it->second;
    e.kind = ended ? AudioEvent::Kind::Ended : AudioEvent::Kind::Stop;
    e.time = Audio::clock();
    Log(e);
    active_.erase(it);
}

void RecorderDevice::Log(const AudioEvent& e) {
    if (events_.size() >= kMaxEvents) {
        // Drop the older half at once, so logging stays cheap on average.
        size_t drop = kMaxEvents / 2;
        // At 8192 events the oldest 4096 go, and the push below leaves 4097. Erasing moves the
        // rest forward, so references into events() do not survive it.
        events_.erase(events_.begin(), events_.begin() + static_cast<long>(drop));
        dropped_ += drop;
    }
    events_.push_back(e);
}

// Returns copies in log order, taken from the events still kept. An empty clip name matches every
// clip.
std::vector<AudioEvent> RecorderDevice::Filter(AudioEvent::Kind kind, const std::string& clip) const {
    std::vector<AudioEvent> out;
    for (const auto& e : events_)
        if (e.kind == kind && (clip.empty() || e.clip == clip)) out.push_back(e);
    return out;
}

}  // namespace engine
