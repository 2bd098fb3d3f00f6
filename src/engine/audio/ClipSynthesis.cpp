// The makers of deferred clips, kept by clip until its samples are made or the clip goes.
#include "engine/audio/ClipSynthesis.h"

#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

struct Makers {
    std::mutex lock;
    std::unordered_map<const AudioClip*, ClipSynthesis::Maker> byClip;
};

// Never destroyed: clips held by static scenes go after every other static at exit and still
// take their maker out on the way.
Makers& M() {
    static Makers* m = new Makers();
    return *m;
}

}  // namespace

AudioClipPtr ClipSynthesis::Deferred(const std::string& name, int sampleRate, int channels, Maker make) {
    AudioClipPtr clip(new AudioClip(), [](AudioClip* c) {
        {
            Makers& m = M();
            std::lock_guard<std::mutex> g(m.lock);
            m.byClip.erase(c);
        }
        delete c;
    });
    clip->name = name;
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    if (make) {
        Makers& m = M();
        std::lock_guard<std::mutex> g(m.lock);
        m.byClip[clip.get()] = std::move(make);
    }
    return clip;
}

void ClipSynthesis::Ensure(AudioClip* clip) {
    if (!clip || !clip->samples.empty() || clip->releasedSamples > 0) return;
    Maker make;
    {
        Makers& m = M();
        std::lock_guard<std::mutex> g(m.lock);
        auto it = m.byClip.find(clip);
        if (it == m.byClip.end()) return;
        make = std::move(it->second);
        m.byClip.erase(it);
    }
    clip->samples = make();
}

bool ClipSynthesis::Pending(const AudioClip* clip) {
    if (!clip) return false;
    Makers& m = M();
    std::lock_guard<std::mutex> g(m.lock);
    return m.byClip.count(clip) > 0;
}

}  // namespace engine
