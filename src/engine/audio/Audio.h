// The audio system: which backend plays (OpenAL Soft on the desktop, a recorder headless), the
// master volume and pause, and the per-frame step that moves every source's playback on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioSource;
class RecorderDevice;

class Audio {
  public:
    enum class Mode { OpenAL, Recorder };

    // Replaces the backend. OpenAL falls back to its null output, then to a silent device, so
    // it never fails. Without a call, the first use sets up a recorder.
    static void Init(Mode mode);
    static void Shutdown();

    // Once per frame with the real (unscaled) frame time.
    static void Update(double realDelta);

    static void SetMasterVolume(float volume);  // 0..1
    static float masterVolume();
    // Pausing holds every source where it is (the listener pause of the pause screen / a video).
    static void SetPaused(bool paused);
    static bool paused();

    static std::string deviceName();
    // The recorder when the recorder backend is in use, else null.
    static RecorderDevice* recorder();
    // Seconds of real time the audio clock has advanced since Init.
    static double clock();

    // Engine internals.
    static bool alive();  // false once the audio state is torn down at exit
    static AudioDevice& device();
    static uint32_t NewVoiceId();
    static void Register(AudioSource* s);
    static void Unregister(AudioSource* s);
};

}  // namespace engine
