// The generator toolkit behind the game's synthesised sounds.
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/ClipSynthesis.h"

namespace engine {

namespace {

// Generates sound as float buffers and turns them into 16-bit clips. Tone fills a buffer with one
// oscillator and shapes it with an envelope; Arpeggio and Chord layer such tones through MixInto.
// The filters, level and loop functions then rework a buffer in place, so their order changes the
// result. ToSamples is the last step for both clip makers: ToClip runs it at once, while Deferred
// leaves it until the samples are first needed.
constexpr double kTwoPi = 6.283185307179586;

// Start-up makes tens of seconds of sound; a table keeps the sine cheap.
constexpr int kSineSize = 4096;

// Built once, on the first call. The extra last entry repeats the start of the cycle, so
// interpolation can read k + 1 from the last step.
const float* SineTable() {
    static const auto table = [] {
        std::vector<float> t(kSineSize + 1);
        for (int i = 0; i <= kSineSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kSineSize));
        return t;
    }();
    return table.data();
}

template <Synth::Wave W>
inline float Wave(float phase, const float* table, uint32_t& noise) {
    if constexpr (W == Synth::Wave::Sine) {
        float x = phase * kSineSize;
        // Phase 0.25 gives x = 1024 and reads the table's peak. The min keeps k + 1 inside the
        // table even at a phase of exactly 1.
        int k = std::min(static_cast<int>(x), kSineSize - 1);
        float f = x - static_cast<float>(k);
        return table[k] + (table[k + 1] - table[k]) * f;
    } else if constexpr (W == Synth::Wave::Square) {
        return phase < 0.5f ? 0.8f : -0.8f;
    } else if constexpr (W == Synth::Wave::Saw) {
        return (2.0f * phase - 1.0f) * 0.8f;
    } else if constexpr (W == Synth::Wave::Triangle) {
        return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    } else {
        // Xorshift state, carried between samples through the reference. It must not be 0, because
        // 0 would stay 0 forever. The scaling maps the 32-bit range onto about -1..1.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<float>(noise) * (1.0f / 2147483648.0f) - 1.0f;
    }
}

// One oscillator filling a buffer. Four interleaved phase accumulators (samples i, i+1, i+2,
// i+3 each step by four samples' worth) keep the loop from waiting on one long chain of adds;
// a template per wave keeps it free of branches. Floats are plenty for sounds of a few seconds.
template <Synth::Wave W>
void Fill(float* out, size_t n, float inc, float step, uint32_t noise) {
    const float* table = SineTable();
    float phase[4], delta[4];
    // span sums the growth of four successive increments, so d * span is the phase distance from
    // sample i to i + 4. Each increment is step times the one before, so that distance grows by s4
    // per round. With step 1 and inc 0.25 the phases start at 0, 0.25, 0.5 and 0.75, and each
    // delta is 1.
    float s2 = step * step, s4 = s2 * s2, span = 1.0f + step + s2 + s2 * step;
    float p = 0.0f, d = inc;
    for (int k = 0; k < 4; ++k) {
        phase[k] = p - std::floor(p);
        delta[k] = d * span;
        p += d;
        d *= step;
    }
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        for (int k = 0; k < 4; ++k) {
            out[i + k] = Wave<W>(phase[k], table, noise);
            phase[k] += delta[k];
            // Above a quarter of the sample rate a delta exceeds 1, so floor removes several whole
            // cycles where subtracting 1 would not be enough.
            if (phase[k] >= 1.0f) phase[k] -= std::floor(phase[k]);
            delta[k] *= s4;
        }
    }
    // The accumulators already stand at the next four samples, so the up to three left over just
    // read them in order.
    for (int k = 0; i < n; ++i, ++k) out[i] = Wave<W>(phase[k], table, noise);
}

// Multiplies by the envelope, one straight segment at a time.
void ApplyEnvelope(float* b, size_t n, const Synth::Envelope& e, float gain) {
    auto frames = [](float s) { return s > 0 ? static_cast<size_t>(s * Synth::kRate) : size_t{0}; };
    // Attack is served first and decay gets what remains. A 100-frame buffer with the default
    // 220-frame attack is all attack, with no decay or sustain.
    size_t a = std::min(frames(e.attack), n);
    size_t d = std::min(frames(e.decay), n - a);
    float sustain = std::clamp(e.sustain, 0.0f, 1.0f);
    size_t i = 0;
    for (; i < a; ++i) b[i] *= gain * static_cast<float>(i) / static_cast<float>(a);
    for (size_t k = 0; k < d; ++k, ++i)
        b[i] *= gain * (1.0f - (1.0f - sustain) * static_cast<float>(k) / static_cast<float>(d));
    for (; i < n; ++i) b[i] *= gain * sustain;
    // The release fades whatever level is reached down to 0 at the end.
    size_t r = std::min(frames(e.release), n);
    // The release multiplies what is already there and may overlap attack or decay; k = 0 silences
    // the very last sample.
    for (size_t k = 0; k < r; ++k) b[n - 1 - k] *= static_cast<float>(k) / static_cast<float>(r);
}

}  // namespace

size_t Synth::Frames(float seconds) {
    return seconds > 0 && std::isfinite(seconds) ? static_cast<size_t>(std::lround(seconds * kRate)) : 0;
}

Synth::Buffer Synth::Tone(Wave w, float fromHz, float toHz, float seconds, const Envelope& env, float gain,
                          uint32_t seed) {
    Buffer b(Frames(seconds));
    if (b.empty()) return b;
    // A slide needs both frequencies above 0; otherwise the ratio is 0 and the pitch stays at
    // fromHz. Dividing by size - 1 makes the last sample land on toHz: 220 to 440 over three
    // samples passes through about 311.
    double ratio = fromHz > 0 && toHz > 0 ? std::log(static_cast<double>(toHz) / fromHz) : 0.0;
    // An exponential slide is a constant factor per sample.
    float step =
        b.size() > 1 ? static_cast<float>(std::exp(ratio / static_cast<double>(b.size() - 1))) : 1.0f;
    // Cycles per sample: 441 Hz gives 0.01.
    float inc = std::max(0.0f, fromHz) / kRate;
    uint32_t noise = seed ? seed : 1;
    switch (w) {
        case Wave::Sine:
            Fill<Wave::Sine>(b.data(), b.size(), inc, step, noise);
            break;
        case Wave::Square:
            Fill<Wave::Square>(b.data(), b.size(), inc, step, noise);
            break;
        case Wave::Saw:
            Fill<Wave::Saw>(b.data(), b.size(), inc, step, noise);
            break;
        case Wave::Triangle:
            Fill<Wave::Triangle>(b.data(), b.size(), inc, step, noise);
            break;
        case Wave::Noise:
            Fill<Wave::Noise>(b.data(), b.size(), inc, step, noise);
            break;
    }
    ApplyEnvelope(b.data(), b.size(), env, gain);
    return b;
}

void Synth::MixInto(Buffer& dst, const Buffer& src, float atSeconds, float gain) {
    size_t at = Frames(atSeconds);
    // Growing first, with zeros, keeps every dst[at + i] in range. A negative or non-finite time
    // mixes at the start.
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void Synth::LowPass(Buffer& b, float cutoffHz) {
    if (b.empty() || cutoffHz <= 0) return;
    float rc = 1.0f / (static_cast<float>(kTwoPi) * cutoffHz);
    float dt = 1.0f / kRate;
    float a = dt / (rc + dt);
    // Starting from the first sample avoids a ramp up from 0. At a cutoff near 7019 Hz rc equals
    // dt, so a is 0.5.
    float y = b[0];
    for (float& x : b) {
        y += a * (x - y);
        x = y;
    }
}

void Synth::SweepLowPass(Buffer& b, float fromHz, float toHz) {
    if (b.empty() || fromHz <= 0 || toHz <= 0) return;
    // A constant factor per sample makes the cutoff slide evenly in pitch; the logarithm is why
    // both ends must be above 0.
    double step = std::exp(std::log(static_cast<double>(toHz) / fromHz) / static_cast<double>(b.size()));
    double hz = fromHz;
    float y = 0.0f;
    for (float& x : b) {
        double w = kTwoPi * hz / kRate;
        float a = static_cast<float>(w / (1.0 + w));  // close to 1 - e^-w, without the exp
        y += a * (x - y);
        x = y;
        hz *= step;
    }
}

void Synth::BandPass(Buffer& b, float centreHz, float q) {
    if (b.empty() || centreHz <= 0 || centreHz >= kRate / 2 || q <= 0) return;
    // A two-pole resonator (constant 0 dB peak gain).
    double w0 = kTwoPi * centreHz / kRate;
    double alpha = std::sin(w0) / (2.0 * q);
    double a0 = 1.0 + alpha;
    // The x1 coefficient of this filter is 0, so x1 is kept only to become x2.
    float b0 = static_cast<float>(alpha / a0), b2 = -b0;
    float a1 = static_cast<float>(-2.0 * std::cos(w0) / a0), a2 = static_cast<float>((1.0 - alpha) / a0);
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& x : b) {
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        x = y;
    }
}

void Synth::Normalize(Buffer& b, float peak) {
    float m = 0.0f;
    for (float x : b) m = std::max(m, std::fabs(x));
    // A practically silent buffer stays as it is, since dividing by its peak would blow up or
    // amplify rounding noise.
    if (m <= 1e-9f) return;
    float k = peak / m;
    for (float& x : b) x *= k;
}

void Synth::Declick(Buffer& b, float seconds) {
    // Capping at half the length keeps the two fades from overlapping.
    size_t n = std::min(Frames(seconds), b.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / n;
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

float Synth::NoteHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

Synth::Buffer Synth::Arpeggio(Wave w, const std::vector<float>& notes, float step, const Envelope& env,
                              float gain) {
    Buffer out;
    for (size_t i = 0; i < notes.size(); ++i) {
        // The rest keeps its slot, because start times come from i. The resize below restores the
        // length when the last notes are rests.
        if (notes[i] < 0) continue;  // a rest
        MixInto(out, Tone(w, NoteHz(notes[i]), step, env, gain), step * static_cast<float>(i));
    }
    if (out.size() < Frames(step * static_cast<float>(notes.size())))
        out.resize(Frames(step * static_cast<float>(notes.size())), 0.0f);
    return out;
}

Synth::Buffer Synth::Chord(Wave w, const std::vector<float>& notes, float seconds, const Envelope& env,
                           float gain) {
    Buffer out(Frames(seconds), 0.0f);
    // Sharing the gain keeps the sum within it even when all notes peak together: four notes at
    // gain 1 get 0.25 each.
    float each = notes.empty() ? 0.0f : gain / static_cast<float>(notes.size());
    for (float n : notes) MixInto(out, Tone(w, NoteHz(n), seconds, env, each), 0.0f);
    return out;
}

void Synth::FoldTail(Buffer& b, size_t loopFrames) {
    if (loopFrames == 0) return;
    // The modulo wraps tails longer than one loop: with 4 loop frames, samples 4 and 8 both land
    // on 0. A shorter buffer is padded with silence instead.
    for (size_t i = loopFrames; i < b.size(); ++i) b[i % loopFrames] += b[i];
    b.resize(loopFrames, 0.0f);
}

void Synth::CrossfadeLoop(Buffer& b, size_t loopFrames) {
    if (loopFrames == 0 || b.size() <= loopFrames) return;
    size_t fade = std::min(b.size() - loopFrames, loopFrames);
    for (size_t i = 0; i < fade; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(fade);
        // At i = 0 the start is exactly the sample that followed the loop's end, so the wrap
        // continues the waveform. With 1000 frames and a loop of 800, fade is 200 and b[100] is
        // half itself, half b[900].
        b[i] = b[i] * g + b[loopFrames + i] * (1.0f - g);
    }
    b.resize(loopFrames);
}

std::vector<int16_t> Synth::ToSamples(const Buffer& b) {
    std::vector<int16_t> out(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        // The finite check comes first because clamp lets NaN through, and converting NaN to an
        // integer is undefined.
        float x = std::isfinite(b[i]) ? std::clamp(b[i], -1.0f, 1.0f) * 32767.0f : 0.0f;
        // The cast truncates towards 0, so the half added away from 0 makes it round: 0.5 becomes
        // 16384 and -0.5 becomes -16384.
        out[i] = static_cast<int16_t>(x >= 0 ? x + 0.5f : x - 0.5f);
    }
    return out;
}

AudioClipPtr Synth::ToClip(const std::string& name, const Buffer& b) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = kRate;
    clip->channels = 1;
    clip->samples = ToSamples(b);
    return clip;
}

AudioClipPtr Synth::Deferred(const std::string& name, std::function<Buffer()> make) {
    // The lambda owns make, so whatever make captured by reference must live until the samples are
    // built.
    return ClipSynthesis::Deferred(name, kRate, 1, [make = std::move(make)] { return ToSamples(make()); });
}

}  // namespace engine
