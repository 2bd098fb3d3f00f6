// The last-resort backend when no output at all can be opened: accepts everything, plays nothing.
#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentDevice final : public AudioDevice {
  public:
    std::string name() const override { return "Silent"; }
    void Start(uint32_t, const AudioClipPtr&, const VoiceParams&, double, const std::string&) override {}
    void Change(uint32_t, const VoiceParams&) override {}
    void Pause(uint32_t, bool) override {}
    void Stop(uint32_t, bool) override {}
    void SetMasterVolume(float) override {}
    void SetPaused(bool) override {}
    void Update(double) override {}
};

}  // namespace engine
