// The audio backend seen by the sources: voices start, change, pause and stop by id. The
// sources keep the playback clock themselves, so a backend only has to make the sound.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Assets.h"

namespace engine {

struct VoiceParams {
    float pitch = 1.0f;
    float volume = 1.0f;  // source volume with mute applied, before the master volume
    bool loop = false;
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // The output in use, e.g. "OpenAL Soft", "No Output", "Recorder", "Silent".
    virtual std::string name() const = 0;

    // Starts `clip` on voice `id` at `offset` seconds; a voice already sounding is cut off.
    virtual void Start(uint32_t id, const AudioClipPtr& clip, const VoiceParams& p, double offset,
                       const std::string& owner) = 0;
    virtual void Change(uint32_t id, const VoiceParams& p) = 0;
    virtual void Pause(uint32_t id, bool paused) = 0;
    // `ended`: the clip ran out by itself rather than being stopped.
    virtual void Stop(uint32_t id, bool ended) = 0;
    virtual void SetMasterVolume(float v) = 0;
    virtual void SetPaused(bool paused) = 0;
    // Once per frame after the sources have advanced.
    virtual void Update(double realDelta) = 0;
};

}  // namespace engine
