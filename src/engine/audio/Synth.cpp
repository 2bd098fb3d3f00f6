// The generator toolkit behind the game's synthesised sounds.
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

float Oscillator(Synth::Wave w, double phase, uint32_t& noise) {
    double p = phase - std::floor(phase);  // 0..1
    switch (w) {
        case Synth::Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
        case Synth::Wave::Square: return p < 0.5 ? 0.8f : -0.8f;
        case Synth::Wave::Saw: return static_cast<float>(2.0 * p - 1.0) * 0.8f;
        case Synth::Wave::Triangle: return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Synth::Wave::Noise:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

float EnvelopeAt(const Synth::Envelope& e, float t, float length) {
    float releaseStart = std::max(0.0f, length - e.release);
    float level;
    if (t < e.attack)
        level = e.attack > 0 ? t / e.attack : 1.0f;
    else if (t < e.attack + e.decay)
        level = 1.0f - (1.0f - e.sustain) * ((t - e.attack) / std::max(e.decay, 1e-6f));
    else
        level = e.sustain;
    if (t >= releaseStart) {
        float r = e.release > 0 ? std::max(0.0f, (length - t) / e.release) : 0.0f;
        level *= std::min(1.0f, r);
    }
    return std::clamp(level, 0.0f, 1.0f);
}

}  // namespace

size_t Synth::Frames(float seconds) {
    return seconds > 0 && std::isfinite(seconds) ? static_cast<size_t>(std::lround(seconds * kRate)) : 0;
}

Synth::Buffer Synth::Tone(Wave w, float fromHz, float toHz, float seconds, const Envelope& env, float gain,
                          uint32_t seed) {
    Buffer b(Frames(seconds));
    double phase = 0.0;
    uint32_t noise = seed ? seed : 1;
    double ratio = fromHz > 0 && toHz > 0 ? std::log(static_cast<double>(toHz) / fromHz) : 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        double u = b.size() > 1 ? static_cast<double>(i) / (b.size() - 1) : 0.0;
        double hz = fromHz * std::exp(ratio * u);
        b[i] = Oscillator(w, phase, noise) * EnvelopeAt(env, t, seconds) * gain;
        phase += hz / kRate;
    }
    return b;
}

void Synth::MixInto(Buffer& dst, const Buffer& src, float atSeconds, float gain) {
    size_t at = Frames(atSeconds);
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void Synth::LowPass(Buffer& b, float cutoffHz) {
    if (b.empty() || cutoffHz <= 0) return;
    float rc = 1.0f / (static_cast<float>(kTwoPi) * cutoffHz);
    float dt = 1.0f / kRate;
    float a = dt / (rc + dt);
    float y = b[0];
    for (float& x : b) {
        y += a * (x - y);
        x = y;
    }
}

void Synth::Normalize(Buffer& b, float peak) {
    float m = 0.0f;
    for (float x : b) m = std::max(m, std::fabs(x));
    if (m <= 1e-9f) return;
    float k = peak / m;
    for (float& x : b) x *= k;
}

void Synth::Declick(Buffer& b, float seconds) {
    size_t n = std::min(Frames(seconds), b.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / n;
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

float Synth::NoteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

Synth::Buffer Synth::Arpeggio(Wave w, const std::vector<float>& notes, float step, const Envelope& env,
                              float gain) {
    Buffer out;
    for (size_t i = 0; i < notes.size(); ++i) {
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
    float each = notes.empty() ? 0.0f : gain / static_cast<float>(notes.size());
    for (float n : notes) MixInto(out, Tone(w, NoteHz(n), seconds, env, each), 0.0f);
    return out;
}

void Synth::FoldTail(Buffer& b, size_t loopFrames) {
    if (loopFrames == 0) return;
    for (size_t i = loopFrames; i < b.size(); ++i) b[i % loopFrames] += b[i];
    b.resize(loopFrames, 0.0f);
}

AudioClipPtr Synth::ToClip(const std::string& name, const Buffer& b) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = kRate;
    clip->channels = 1;
    clip->samples.resize(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        float x = std::isfinite(b[i]) ? std::clamp(b[i], -1.0f, 1.0f) : 0.0f;
        clip->samples[i] = static_cast<int16_t>(std::lround(x * 32767.0f));
    }
    return clip;
}

}  // namespace engine
