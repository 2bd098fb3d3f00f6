// The desktop audio backend on OpenAL Soft: one AL buffer per clip, uploaded on its first play,
// and a pool of AL sources shared by the voices that sound. Once uploaded, a clip's samples are
// freed (OpenAL holds its own copy) and the clip keeps only its length; a clip whose buffer went
// with a closed device therefore plays silent on a later one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class OpenALDevice final : public AudioDevice {
  public:
    // Tries the system's default output, then OpenAL Soft's "No Output" device, then a loopback
    // device that renders into nowhere. Null when none of them opens.
    static std::unique_ptr<OpenALDevice> Open();
    ~OpenALDevice() override;

    std::string name() const override { return name_; }
    void Start(uint32_t id, const AudioClipPtr& clip, const VoiceParams& p, double offset,
               const std::string& owner) override;
    void Change(uint32_t id, const VoiceParams& p) override;
    void Pause(uint32_t id, bool paused) override;
    void Stop(uint32_t id, bool ended) override;
    void SetMasterVolume(float v) override;
    void SetPaused(bool paused) override;
    void Update(double realDelta) override;

    size_t sourcePoolSize() const { return pool_.size(); }
    size_t uploadedBuffers() const { return buffers_.size(); }

  private:
    OpenALDevice();
    unsigned BufferFor(const AudioClipPtr& clip);
    void Release(uint32_t id);

    std::string name_;
    void* device_ = nullptr;   // ALCdevice*
    void* context_ = nullptr;  // ALCcontext*
    bool loopback_ = false;
    bool paused_ = false;
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned al = 0;
    };
    std::vector<Buffer> buffers_;
    struct Slot {
        unsigned al = 0;
        uint32_t voice = 0;  // 0: free
        uint64_t startedAt = 0;
        bool paused = false;
        AudioClipPtr clip;  // keeps the buffer's clip alive while it is attached
    };
    std::vector<Slot> pool_;
    std::map<uint32_t, size_t> voices_;  // voice id -> pool slot
    uint64_t starts_ = 0;
    std::vector<short> scratch_;  // loopback render target
};

}  // namespace engine
