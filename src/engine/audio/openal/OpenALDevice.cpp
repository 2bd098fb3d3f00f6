// OpenAL Soft output. Machines without a sound card are common (CI, containers), so opening
// walks down from the default output to the null output and a loopback device; the game never
// notices the difference except in Audio::deviceName().
#include "engine/audio/openal/OpenALDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/ClipSynthesis.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr size_t kPoolSize = 32;
constexpr int kLoopbackRate = 44100;

ALCdevice* Dev(void* p) {
    return static_cast<ALCdevice*>(p);
}
ALCcontext* Ctx(void* p) {
    return static_cast<ALCcontext*>(p);
}

float ClampPitch(float p) {
    return std::isfinite(p) ? std::clamp(p, 0.01f, 8.0f) : 1.0f;
}
float ClampGain(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

std::string DeviceName(ALCdevice* d) {
    const ALCchar* s = nullptr;
    if (alcIsExtensionPresent(d, "ALC_ENUMERATE_ALL_EXT")) s = alcGetString(d, ALC_ALL_DEVICES_SPECIFIER);
    if (!s || !*s) s = alcGetString(d, ALC_DEVICE_SPECIFIER);
    return s && *s ? std::string(s) : std::string("OpenAL");
}

}  // namespace

OpenALDevice::OpenALDevice() = default;

std::unique_ptr<OpenALDevice> OpenALDevice::Open() {
    std::unique_ptr<OpenALDevice> d(new OpenALDevice());
    ALCdevice* dev = alcOpenDevice(nullptr);
    if (!dev) dev = alcOpenDevice("No Output");
    ALCcontext* ctx = nullptr;
    // The game sends nothing to effect slots; each of OpenAL's voices keeps room for every send
    // it may use, so none saves most of a megabyte. OpenAL also makes a voice ready for each
    // source it would allow (hundreds by default); the game never has more than its pool.
    const ALCint pool = static_cast<ALCint>(kPoolSize);
    const ALCint plain[] = {ALC_MAX_AUXILIARY_SENDS, 0, ALC_MONO_SOURCES, pool, ALC_STEREO_SOURCES, 0, 0};
    if (dev) {
        ctx = alcCreateContext(dev, plain);
        if (!ctx) {
            alcCloseDevice(dev);
            dev = nullptr;
        } else {
            d->name_ = DeviceName(dev);
        }
    }
    if (!dev && alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        if (openLoopback && (dev = openLoopback(nullptr))) {
            const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_STEREO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_SHORT_SOFT,
                                    ALC_FREQUENCY,
                                    kLoopbackRate,
                                    ALC_MAX_AUXILIARY_SENDS,
                                    0,
                                    ALC_MONO_SOURCES,
                                    pool,
                                    ALC_STEREO_SOURCES,
                                    0,
                                    0};
            ctx = alcCreateContext(dev, attrs);
            if (!ctx) {
                alcCloseDevice(dev);
                dev = nullptr;
            } else {
                d->loopback_ = true;
                d->name_ = "No Output (loopback)";
            }
        }
    }
    if (!dev) return nullptr;
    d->device_ = dev;
    d->context_ = ctx;
    if (!alcMakeContextCurrent(ctx)) return nullptr;  // the destructor closes what was opened

    alGetError();
    for (size_t i = 0; i < kPoolSize; ++i) {
        ALuint s = 0;
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);  // the game's sounds are not placed in space
        alSource3f(s, AL_POSITION, 0, 0, 0);
        Slot slot;
        slot.al = s;
        d->pool_.push_back(slot);
    }
    if (d->pool_.empty()) {
        Debug::LogWarning("audio: OpenAL gave no sources");
        return nullptr;
    }
    return d;
}

OpenALDevice::~OpenALDevice() {
    if (context_) {
        alcMakeContextCurrent(Ctx(context_));
        for (auto& s : pool_) {
            alSourceStop(s.al);
            alSourcei(s.al, AL_BUFFER, 0);
            alDeleteSources(1, &s.al);
        }
        for (auto& b : buffers_) {
            alDeleteBuffers(1, &b.al);
            if (auto c = b.clip.lock()) c->deviceBuffer = 0;
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(Ctx(context_));
    }
    if (device_) alcCloseDevice(Dev(device_));
}

unsigned OpenALDevice::BufferFor(const AudioClipPtr& clip) {
    for (auto& b : buffers_)
        if (b.clip.lock() == clip) return b.al;
    ClipSynthesis::Ensure(clip);
    if (clip->channels < 1 || clip->channels > 2 || clip->sampleRate <= 0 || clip->samples.empty()) return 0;
    alGetError();
    ALuint buf = 0;
    alGenBuffers(1, &buf);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buf, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buf);
        return 0;
    }
    clip->deviceBuffer = buf;
    buffers_.push_back(Buffer{clip, buf});
    // OpenAL keeps its own copy of the buffer: a second one in the clip would only hold the
    // same megabytes of music twice for as long as the game runs.
    clip->releasedSamples = clip->samples.size();
    std::vector<int16_t>().swap(clip->samples);
    return buf;
}

void OpenALDevice::Start(uint32_t id, const AudioClipPtr& clip, const VoiceParams& p, double offset,
                         const std::string& owner) {
    if (!clip) return;
    ALuint buf = BufferFor(clip);
    if (!buf) return;
    size_t slot = pool_.size();
    if (auto it = voices_.find(id); it != voices_.end()) {
        slot = it->second;
    } else {
        for (size_t i = 0; i < pool_.size() && slot == pool_.size(); ++i)
            if (pool_[i].voice == 0) slot = i;
        if (slot == pool_.size()) {
            // Every AL source is busy: the oldest sound gives way.
            slot = 0;
            for (size_t i = 1; i < pool_.size(); ++i)
                if (pool_[i].startedAt < pool_[slot].startedAt) slot = i;
            voices_.erase(pool_[slot].voice);
        }
    }
    Slot& s = pool_[slot];
    alSourceStop(s.al);
    alSourcei(s.al, AL_BUFFER, static_cast<ALint>(buf));
    alSourcef(s.al, AL_PITCH, ClampPitch(p.pitch));
    alSourcef(s.al, AL_GAIN, ClampGain(p.volume));
    alSourcei(s.al, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    alSourcef(s.al, AL_SEC_OFFSET, static_cast<float>(std::max(0.0, offset)));
    s.voice = id;
    s.startedAt = ++starts_;
    s.paused = false;
    s.clip = clip;
    voices_[id] = slot;
    if (!paused_) alSourcePlay(s.al);
}

void OpenALDevice::Change(uint32_t id, const VoiceParams& p) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    ALuint al = pool_[it->second].al;
    alSourcef(al, AL_PITCH, ClampPitch(p.pitch));
    alSourcef(al, AL_GAIN, ClampGain(p.volume));
    alSourcei(al, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
}

void OpenALDevice::Pause(uint32_t id, bool paused) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Slot& s = pool_[it->second];
    s.paused = paused;
    if (paused)
        alSourcePause(s.al);
    else if (!paused_)
        alSourcePlay(s.al);
}

void OpenALDevice::Release(uint32_t id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Slot& s = pool_[it->second];
    alSourceStop(s.al);
    alSourcei(s.al, AL_BUFFER, 0);
    s.voice = 0;
    s.paused = false;
    s.clip.reset();
    voices_.erase(it);
}

void OpenALDevice::Stop(uint32_t id, bool ended) {
    Release(id);
}

void OpenALDevice::SetMasterVolume(float v) {
    alListenerf(AL_GAIN, ClampGain(v));
}

void OpenALDevice::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (auto& s : pool_) {
        if (s.voice == 0 || s.paused) continue;
        if (paused)
            alSourcePause(s.al);
        else
            alSourcePlay(s.al);
    }
}

void OpenALDevice::Update(double realDelta) {
    if (loopback_ && realDelta > 0) {
        static auto render =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(Dev(device_), "alcRenderSamplesSOFT"));
        if (render) {
            // Nobody listens to a loopback device; rendering only keeps its sources moving.
            int frames = static_cast<int>(std::min(realDelta, 0.1) * kLoopbackRate);
            scratch_.resize(static_cast<size_t>(frames) * 2);
            if (frames > 0) render(Dev(device_), scratch_.data(), frames);
        }
    }
    // Buffers of clips nobody holds any more.
    for (size_t i = 0; i < buffers_.size();) {
        if (buffers_[i].clip.expired()) {
            alDeleteBuffers(1, &buffers_[i].al);
            buffers_.erase(buffers_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace engine
