// Clips whose samples are made on their first use rather than when the clip is created, so a
// sound that never plays costs only its name. The sources ask for the samples before they need
// a clip's length or start it; a backend that uploads a clip asks too.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

class ClipSynthesis {
  public:
    using Maker = std::function<std::vector<int16_t>()>;

    // A clip with no samples yet; `make` fills them on the first Ensure and is then dropped.
    static AudioClipPtr Deferred(const std::string& name, int sampleRate, int channels, Maker make);

    // Makes the samples of a deferred clip that has none yet; any other clip is left alone.
    static void Ensure(AudioClip* clip);
    static void Ensure(const AudioClipPtr& clip) { Ensure(clip.get()); }

    // True while a deferred clip still waits for its samples.
    static bool Pending(const AudioClip* clip);
};

}  // namespace engine
