// A small sound generator: oscillators, envelopes, sweeps, filters and note sequences, enough to
// make the game's effects and music loops at start-up. Work is done in floats (-1..1) and ends
// as a 16-bit mono 44.1 kHz clip.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

class Synth {
  public:
    static constexpr int kRate = 44100;
    enum class Wave { Sine, Square, Saw, Triangle, Noise };

    struct Envelope {
        float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.05f;  // seconds, level
    };

    // A buffer of samples in -1..1.
    using Buffer = std::vector<float>;

    static size_t Frames(float seconds);

    // A tone of `seconds` whose frequency slides from `fromHz` to `toHz` (exponentially), shaped
    // by the envelope (the release is inside the length). `seed` feeds the noise wave.
    static Buffer Tone(Wave w, float fromHz, float toHz, float seconds, const Envelope& env,
                       float gain = 1.0f, uint32_t seed = 1);
    static Buffer Tone(Wave w, float hz, float seconds, const Envelope& env, float gain = 1.0f) {
        return Tone(w, hz, hz, seconds, env, gain);
    }
    static Buffer Silence(float seconds) { return Buffer(Frames(seconds), 0.0f); }

    // Adds `src` into `dst` starting at `atSeconds`, growing `dst` when needed.
    static void MixInto(Buffer& dst, const Buffer& src, float atSeconds, float gain = 1.0f);
    // One-pole low-pass at `cutoffHz`.
    static void LowPass(Buffer& b, float cutoffHz);
    // One-pole low-pass whose cutoff slides from `fromHz` to `toHz` over the buffer (a whoosh).
    static void SweepLowPass(Buffer& b, float fromHz, float toHz);
    // A resonant band-pass around `centreHz` (vowel formants, filtered noise).
    static void BandPass(Buffer& b, float centreHz, float q);
    // Scales so the loudest sample reaches `peak`.
    static void Normalize(Buffer& b, float peak = 0.9f);
    // Short fades at both ends, so a sound never starts or ends with a click.
    static void Declick(Buffer& b, float seconds = 0.003f);

    // The frequency of a MIDI note number (69 is A 440 Hz).
    static float NoteHz(float midi);
    // Notes one after another, each `step` seconds long (a chord's notes at once: see Chord).
    static Buffer Arpeggio(Wave w, const std::vector<float>& midiNotes, float step, const Envelope& env,
                           float gain = 1.0f);
    static Buffer Chord(Wave w, const std::vector<float>& midiNotes, float seconds, const Envelope& env,
                        float gain = 1.0f);

    // A buffer that loops: its length is kept exactly, and the tail that rings past the end is
    // folded back onto the start, so the seam is not heard.
    static void FoldTail(Buffer& b, size_t loopFrames);

    // For steady sounds (engines, wind): a buffer longer than `loopFrames` becomes exactly that
    // long, its start cross-faded with what follows the loop point, so the repeat joins itself.
    static void CrossfadeLoop(Buffer& b, size_t loopFrames);

    // Rounds to 16 bits with hard limits at the range ends.
    static AudioClipPtr ToClip(const std::string& name, const Buffer& b);
    static std::vector<int16_t> ToSamples(const Buffer& b);
    // A clip whose buffer `make` builds the first time the clip is played or uploaded.
    static AudioClipPtr Deferred(const std::string& name, std::function<Buffer()> make);
};

}  // namespace engine
