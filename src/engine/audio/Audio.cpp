// The audio system's global state: the backend, the master volume and pause, and the list of
// live sources that the frame step advances.
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentDevice.h"
#include "engine/audio/openal/OpenALDevice.h"
#include "engine/audio/recorder/RecorderDevice.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Sources may outlive this state at process exit (a static scene torn down later), so they
// check `g_alive` before touching it.
bool g_alive = false;

struct AudioState {
    std::unique_ptr<AudioDevice> device;
    std::vector<AudioSource*> sources;
    float master = 1.0f;
    bool paused = false;
    double clock = 0.0;
    uint32_t nextVoice = 1;
    AudioState() { g_alive = true; }
    ~AudioState() {
        g_alive = false;
        device.reset();
    }
};

AudioState& S() {
    static AudioState s;
    return s;
}

}  // namespace

void Audio::Init(Mode mode) {
    AudioState& s = S();
    // Voices belong to the old backend: every source falls silent before it goes.
    for (AudioSource* src : s.sources) src->Stop();
    s.device.reset();
    s.clock = 0.0;
    if (mode == Mode::Recorder) {
        s.device = std::make_unique<RecorderDevice>();
    } else {
        s.device = OpenALDevice::Open();
        if (!s.device) {
            Debug::LogWarning("audio: no output could be opened; sounds are silent");
            s.device = std::make_unique<SilentDevice>();
        }
    }
    s.device->SetMasterVolume(s.master);
    s.device->SetPaused(s.paused);
    Debug::Log("audio: using " + s.device->name());
}

void Audio::Shutdown() {
    AudioState& s = S();
    for (AudioSource* src : s.sources) src->Stop();
    s.device.reset();
}

AudioDevice& Audio::device() {
    AudioState& s = S();
    if (!s.device) {
        s.device = std::make_unique<RecorderDevice>();
        s.device->SetMasterVolume(s.master);
        s.device->SetPaused(s.paused);
    }
    return *s.device;
}

void Audio::Update(double realDelta) {
    AudioState& s = S();
    if (!(realDelta > 0)) realDelta = 0;  // also catches NaN
    s.clock += realDelta;
    if (!s.paused) {
        // A source's step never creates or destroys sources, so the list is stable here.
        for (size_t i = 0; i < s.sources.size(); ++i) s.sources[i]->Advance(realDelta);
    }
    device().Update(realDelta);
}

void Audio::SetMasterVolume(float volume) {
    AudioState& s = S();
    s.master = std::clamp(volume, 0.0f, 1.0f);
    if (!(s.master == s.master)) s.master = 0.0f;
    device().SetMasterVolume(s.master);
}

float Audio::masterVolume() {
    return S().master;
}

void Audio::SetPaused(bool paused) {
    AudioState& s = S();
    s.paused = paused;
    device().SetPaused(paused);
}

bool Audio::paused() {
    return S().paused;
}

std::string Audio::deviceName() {
    return device().name();
}

RecorderDevice* Audio::recorder() {
    return dynamic_cast<RecorderDevice*>(&device());
}

double Audio::clock() {
    return S().clock;
}

uint32_t Audio::NewVoiceId() {
    return S().nextVoice++;
}

void Audio::Register(AudioSource* src) {
    S().sources.push_back(src);
}

void Audio::Unregister(AudioSource* src) {
    if (!g_alive) return;
    auto& v = S().sources;
    v.erase(std::remove(v.begin(), v.end(), src), v.end());
}

bool Audio::alive() {
    return g_alive;
}

}  // namespace engine
