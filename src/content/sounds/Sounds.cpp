// Every sound of the game, made from oscillators and noise when first played: short effects shaped
// for what they accompany, hero voices as pitched vowel blips, and music loops whose tails are
// folded back onto their starts so they repeat without a seam.
#include "content/sounds/Sounds.h"

#include <cmath>
#include <functional>

#include "engine/audio/Synth.h"

using namespace engine;

namespace {

using B = Synth::Buffer;
using W = Synth::Wave;
using Env = Synth::Envelope;

// Struck sounds fade over their whole length.
Env Pluck(float len) {
    // The decay takes the whole length and heads for a sustain of zero, after a 2 ms attack that
    // keeps the strike sharp.
    return Env{0.002f, len, 0.0f, len * 0.1f};
}
// For sounds that grow and die away: the attack, decay and release shares (0.4, 0.2 and 0.4) add
// up to the full length, so the level is always on the move.
Env Swell(float len) {
    return Env{len * 0.4f, len * 0.2f, 0.8f, len * 0.4f};
}
Env Held(float len) {
    return Env{0.01f, 0.05f, 0.8f, std::min(0.1f, len * 0.3f)};
}

// `at` is in seconds from the start of `dst`. Callers pass an empty `dst`, or an offset at which
// `src` runs past its end, and rely on the mix lengthening the buffer.
void Add(B& dst, const B& src, float at = 0.0f, float gain = 1.0f) {
    Synth::MixInto(dst, src, at, gain);
}

// Glides from `from` to `to` in Hz over `len` seconds. Noise callers pass 1, 1 for the frequencies
// and a seed of their own, so that their bursts differ.
B Tone(W w, float from, float to, float len, Env e, float gain = 1.0f, uint32_t seed = 1) {
    return Synth::Tone(w, from, to, len, e, gain, seed);
}

// A bell-like ping: a sine with a quieter octave above.
B Ping(float hz, float len, float gain = 1.0f) {
    B b = Tone(W::Sine, hz, hz, len, Pluck(len), gain);
    // The overtone sits slightly off a true octave (1000 Hz is paired with 2010 Hz), which gives a
    // metallic edge. It lasts 60% of the ping, so the end of the sound is the plain sine.
    Add(b, Tone(W::Sine, hz * 2.01f, hz * 2.01f, len * 0.6f, Pluck(len * 0.6f), gain * 0.35f));
    return b;
}

// Air moving: noise through a low-pass that opens (or closes) over the sound.
B Whoosh(float len, float fromHz, float toHz, float gain, uint32_t seed) {
    // The attack, decay and release shares add up to 1, so the gust swells and dies within its own
    // length.
    B b = Tone(W::Noise, 1, 1, len, Env{len * 0.35f, len * 0.2f, 0.7f, len * 0.45f}, gain, seed);
    // The order of the two cut-offs sets the direction: 800 to 4000 brightens like something
    // speeding up, 3000 to 500 dulls like something coming down.
    Synth::SweepLowPass(b, fromHz, toHz);
    return b;
}

// An impact: a falling low sine and a burst of dull noise.
B Thud(float fromHz, float toHz, float len, float noiseCut, uint32_t seed) {
    B b = Tone(W::Sine, fromHz, toHz, len, Pluck(len));
    B n = Tone(W::Noise, 1, 1, len * 0.6f, Pluck(len * 0.6f), 0.8f, seed);
    // Filtered before it is mixed in, so the cut-off dulls just the noise and leaves the sine as
    // it is.
    Synth::LowPass(n, noiseCut);
    Add(b, n);
    return b;
}

// Notes are given as MIDI numbers. The envelope spans two steps, so that a note can ring on under
// the one after it.
B Arp(W w, std::initializer_list<float> notes, float step, float gain = 1.0f) {
    return Synth::Arpeggio(w, notes, step, Pluck(step * 2.0f), gain);
}

using Maker = std::function<B()>;

// Samples are made the first time a clip plays, so sounds a session never hears cost nothing.
// Loops keep their exact length; a declick would put a dip at the seam.
AudioClipPtr Finish(const std::string& name, Maker make, float peak = 0.85f, bool loop = false) {
    // The maker runs long after this function has returned, so the lambda owns everything it
    // needs: the maker is moved in, the peak and the loop flag are copied.
    return Synth::Deferred(name, [make = std::move(make), peak, loop] {
        B b = make();
        if (!loop) Synth::Declick(b);
        // Scaling comes last, so gains inside a maker set just the balance between its layers.
        // Loudness between clips is set by `peak`: a mix that sums to 1.8 and one that sums to 0.4
        // both end at 0.85.
        Synth::Normalize(b, peak);
        return b;
    });
}

// ------------------------------------------------------------------ voices

struct Syllable {
    // In seconds; the next syllable starts after 92% of it.
    float length;
    float pitchFrom, pitchTo;  // factors of the speaker's base pitch
    float f1, f2;              // vowel formants in Hz
};

// A short word: a buzz at the speaker's pitch filtered through the vowel's two formants.
B Speak(float basePitch, const std::vector<Syllable>& word, float formantScale, uint32_t seed) {
    B out;
    float at = 0.0f;
    for (const Syllable& s : word) {
        // Each syllable takes two seeds, one here and one for the breath. The longest word has
        // four syllables and so uses eight, which is why the words of a speaker are spaced ten
        // seeds apart.
        B buzz = Tone(W::Saw, basePitch * s.pitchFrom, basePitch * s.pitchTo, s.length,
                      Env{0.02f, s.length * 0.3f, 0.75f, s.length * 0.35f}, 1.0f, seed++);
        // A faint puff of noise over the first quarter of the syllable stands in for a consonant.
        B breath = Tone(W::Noise, 1, 1, s.length * 0.25f, Pluck(s.length * 0.25f), 0.15f, seed++);
        Add(buzz, breath);
        // The filters work in place, so each formant needs its own copy of the unfiltered buzz.
        // Filtering one buffer twice would leave just what passes both bands, which is next to
        // nothing.
        B a = buzz, c = buzz;
        // The scale moves both formants together, as a smaller or larger mouth would: at 1.18 the
        // "a" goes from 750 and 1200 Hz to 885 and 1416 Hz.
        Synth::BandPass(a, s.f1 * formantScale, 4.0f);
        Synth::BandPass(c, s.f2 * formantScale, 7.0f);
        Add(a, c, 0.0f, 0.6f);
        Add(out, a, at);
        // Syllables overlap by 8% so a word runs together: after a 0.2 s syllable the next one
        // starts at 0.184 s.
        at += s.length * 0.92f;
    }
    return out;
}

// Vowel shapes (formants of a, e, i, o, u) to build words from.
constexpr float kA1 = 750, kA2 = 1200, kE1 = 500, kE2 = 1800, kI1 = 300, kI2 = 2300, kO1 = 500, kO2 = 900,
                kU1 = 350, kU2 = 800;

// What tells one voice from another: the base pitch in Hz that the syllables' factors multiply,
// and the scale applied to the vowel formants.
struct Speaker {
    float pitch;
    float formants;
};

// Registers a full set of lines for one speaker, under keys made of "audio", the speaker and the
// field, such as "audioBrazoGood". Each word is the same for all speakers; just pitch, formants
// and seeds differ.
void AddVoices(Sounds::ClipMap& m, const std::string& who, Speaker v, uint32_t seed) {
    const float p = v.pitch, f = v.formants;
    // A word of this speaker, spoken when first heard.
    auto say = [p, f](std::vector<Syllable> word, uint32_t s) -> Maker {
        // Holds copies of the pitch, scale and word, because the maker is called when the clip is
        // first played and the arguments of AddVoices are gone by then.
        return [p, f, word = std::move(word), s] { return Speak(p, word, f, s); };
    };
    auto put = [&](const std::string& field, Maker make) {
        std::string key = "audio" + who + field;
        // Voices are scaled to 0.8, a little under the default peak of the effects and music. The
        // clip is finished as a one-shot.
        m[key] = Finish(key, std::move(make), 0.8f);
    };
    auto putList = [&](const std::string& field, std::vector<Maker> entries) {
        for (size_t i = 0; i < entries.size(); ++i) {
            // Numbering starts at 0 and has no gaps, as Sounds::List needs: "audioBrazoStart/0",
            // "audioBrazoStart/1".
            std::string key = "audio" + who + field + "/" + std::to_string(i);
            m[key] = Finish(key, std::move(entries[i]), 0.8f);
        }
    };
    // The pitch factors shape the tone of voice: for a base of 115 Hz this word falls from 138 to
    // 103.5 Hz.
    put("Good", say({{0.32f, 1.2f, 0.9f, kU1, kU2}}, seed));
    put("Awesome", say({{0.2f, 1.3f, 1.2f, kA1, kA2}, {0.3f, 1.1f, 0.85f, kO1, kO2}}, seed + 10));
    put("Perfect", say({{0.18f, 1.1f, 1.3f, kE1, kE2}, {0.3f, 1.2f, 0.85f, kE1, kE2}}, seed + 20));
    // The field name becomes part of the lookup key, so its spelling has to match what the clips
    // are looked up by.
    put("Excelent",
        say({{0.15f, 1.1f, 1.2f, kE1, kE2}, {0.15f, 1.3f, 1.2f, kE1, kE2}, {0.28f, 1.1f, 0.8f, kE1, kE2}},
            seed + 30));
    put("AmazingMoves", say({{0.12f, 1.0f, 1.1f, kA1, kA2},
                             {0.16f, 1.3f, 1.2f, kE1, kE2},
                             {0.12f, 1.1f, 1.0f, kI1, kI2},
                             {0.32f, 1.2f, 0.8f, kU1, kU2}},
                            seed + 40));
    put("SwipeLeft", say({{0.18f, 1.0f, 1.1f, kI1, kI2}, {0.26f, 1.1f, 0.9f, kE1, kE2}}, seed + 50));
    put("SwipeRight", say({{0.18f, 1.0f, 1.1f, kI1, kI2}, {0.28f, 1.2f, 0.9f, kA1, kA2}}, seed + 60));
    // The second syllable climbs to 1.5 times the base pitch here and sinks to 0.7 in "SwipeDown",
    // so the direction can be heard in the melody as well.
    put("SwipeUp", say({{0.18f, 1.0f, 1.1f, kI1, kI2}, {0.26f, 1.1f, 1.5f, kU1, kU2}}, seed + 70));
    put("SwipeDown", say({{0.18f, 1.1f, 1.0f, kI1, kI2}, {0.3f, 1.0f, 0.7f, kA1, kA2}}, seed + 80));
    put("CaughtDrone",
        say({{0.2f, 1.2f, 1.1f, kA1, kA2}, {0.16f, 1.1f, 1.0f, kO1, kO2}, {0.26f, 1.0f, 0.8f, kO1, kO2}},
            seed + 90));
    put("DoubleTap",
        say({{0.16f, 1.1f, 1.2f, kA1, kA2}, {0.12f, 1.0f, 1.0f, kO1, kO2}, {0.26f, 1.3f, 1.0f, kA1, kA2}},
            seed + 100));
    putList("Start",
            {say({{0.16f, 1.0f, 1.2f, kE1, kE2}, {0.32f, 1.3f, 1.0f, kO1, kO2}}, seed + 110),
             say({{0.14f, 1.1f, 1.1f, kA1, kA2}, {0.14f, 1.2f, 1.2f, kE1, kE2}, {0.3f, 1.4f, 1.0f, kO1, kO2}},
                 seed + 120)});
    putList("Near", {say({{0.2f, 1.4f, 1.5f, kO1, kO2}, {0.3f, 1.5f, 1.2f, kO1, kO2}}, seed + 130),
                     say({{0.35f, 1.6f, 1.3f, kA1, kA2}}, seed + 140)});
    putList("Far", {say({{0.2f, 1.0f, 1.1f, kA1, kA2}, {0.3f, 1.1f, 0.8f, kE1, kE2}}, seed + 150),
                    say({{0.4f, 0.9f, 0.8f, kU1, kU2}}, seed + 160)});
    putList("Caught", {say({{0.25f, 1.3f, 1.0f, kO1, kO2}, {0.35f, 1.0f, 0.6f, kO1, kO2}}, seed + 170),
                       say({{0.45f, 1.4f, 0.7f, kA1, kA2}}, seed + 180)});
    putList(
        "HighScore",
        {say({{0.18f, 1.0f, 1.2f, kA1, kA2}, {0.18f, 1.3f, 1.4f, kI1, kI2}, {0.34f, 1.5f, 1.2f, kO1, kO2}},
             seed + 190),
         say({{0.2f, 1.2f, 1.4f, kE1, kE2}, {0.4f, 1.5f, 1.1f, kA1, kA2}}, seed + 200)});
}

// ------------------------------------------------------------------ music

struct MusicStyle {
    // The styles in Make are filled in by position, so a field added or moved here means changing
    // each of them.
    float bpm;
    int root;  // MIDI note of the key
    bool minor;
    W lead;
    float leadGain;
    std::vector<int> chords;  // scale degrees, two beats each (4 chords: one 8-beat loop)
    // True puts a kick on each beat, false on every second one.
    bool fourOnFloor;
    bool snare;
    // Picks the lead's notes and rests as well as the drums' noise, so a new seed means a new
    // tune.
    uint32_t seed;
    // Cut-off in Hz of the low-pass on the chord stabs; lower is darker.
    float padCut;
};

// Turns a scale degree into a MIDI note; degrees outside 0 to 6 carry over into other octaves.
// With root 60 in major, degree 9 is one octave plus index 2, so 60 + 12 + 4 = 76.
float ScaleNote(int root, bool minor, int degree) {
    static const int major[] = {0, 2, 4, 5, 7, 9, 11};
    static const int minorScale[] = {0, 2, 3, 5, 7, 8, 10};
    // Integer division rounds towards zero, so negative degrees are shifted by 6 first to round
    // down. Degree -1 gives octave -1 and index 6, the note just under the root; without the shift
    // the index would be negative.
    int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    int idx = degree - octave * 7;
    return static_cast<float>(root + octave * 12 + (minor ? minorScale[idx] : major[idx]));
}

B Kick(uint32_t seed) {
    // The quick drop from 160 to 45 Hz makes the punch; the noise is cut at 300 Hz so it adds
    // weight and no hiss.
    return Thud(160, 45, 0.22f, 300, seed);
}
B Hat(uint32_t seed) {
    B b = Tone(W::Noise, 1, 1, 0.04f, Pluck(0.04f), 0.35f, seed);
    Synth::BandPass(b, 8000, 1.5f);
    return b;
}
B Snare(uint32_t seed) {
    B b = Tone(W::Noise, 1, 1, 0.16f, Pluck(0.16f), 0.8f, seed);
    Synth::BandPass(b, 2500, 0.8f);
    // Gives the noise a drum body: a short falling tone that ends before the rattle does.
    Add(b, Tone(W::Triangle, 220, 160, 0.1f, Pluck(0.1f), 0.6f));
    return b;
}

B Music(const MusicStyle& s) {
    const float beat = 60.0f / s.bpm;
    const int beats = 2 * static_cast<int>(s.chords.size());
    // The loop is exactly a whole number of beats long. At 120 beats a minute with four chords
    // that is 8 beats of 0.5 s, or 4 s.
    const size_t loopFrames = Synth::Frames(beat * beats);
    B out(loopFrames, 0.0f);
    uint32_t rng = s.seed;
    auto next = [&] {
        // A small generator of its own, relying on unsigned wrap-around, so a style gives the same
        // tune on each run.
        rng = rng * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after very few steps; used raw, a remainder by 4
        // would cycle every four draws. Dropping eight bits avoids that.
        return rng >> 8;
    };
    // The drum hits are rendered once and mixed in many times, each with its own seed so that
    // their noises differ.
    const B kick = Kick(s.seed), hat = Hat(s.seed + 1), snare = Snare(s.seed + 2);

    for (size_t c = 0; c < s.chords.size(); ++c) {
        const float t0 = beat * 2.0f * static_cast<float>(c);
        const int d = s.chords[c];
        // A triad made by skipping every other step of the scale, so it stays in key. In minor on
        // root 57, degree 5 takes degrees 5, 7 and 9, giving notes 65, 69 and 72.
        const float chord[3] = {ScaleNote(s.root, s.minor, d), ScaleNote(s.root, s.minor, d + 2),
                                ScaleNote(s.root, s.minor, d + 4)};
        // Chord stabs on the first and the off-beat of its two beats, darkened.
        B pad = Synth::Chord(W::Saw, {chord[0] - 12, chord[1] - 12, chord[2] - 12}, beat * 0.9f,
                             Env{0.01f, 0.2f, 0.6f, 0.2f}, 0.5f);
        // Darkened before it is mixed, so the filter leaves the other parts alone and one
        // rendering serves both stabs.
        Synth::LowPass(pad, s.padCut);
        Add(out, pad, t0, 0.6f);
        // For the last of four chords this stab starts at beat 7.5 and lasts 0.9 of a beat, to
        // 8.4: it overruns the loop, and the fold below brings the excess round to the start.
        Add(out, pad, t0 + beat * 1.5f, 0.4f);
        // Bass on the eighths: root, root, fifth, root.
        for (int e = 0; e < 4; ++e) {
            // The parts are kept an octave or more apart: with a chord root of 57 the bass plays
            // 33, the stabs are built on 45 and the lead starts from 69.
            float note = (e == 2 ? chord[2] : chord[0]) - 24;
            Add(out,
                Tone(W::Triangle, Synth::NoteHz(note), Synth::NoteHz(note), beat * 0.5f, Held(beat * 0.5f)),
                t0 + beat * 0.5f * static_cast<float>(e), 0.55f);
        }
        // Lead: sixteenths picked from the chord tones, with rests.
        for (int k = 0; k < 8; ++k) {
            // One draw in four is a rest. A rest uses one random number and a note uses two, so an
            // extra draw anywhere here changes the whole melody after it.
            if (next() % 4 == 0) continue;
            float note = chord[next() % 3] + 12.0f;
            // A sixteenth; the note itself lasts 1.6 times as long and fades under the next one.
            float len = beat * 0.25f;
            Add(out, Tone(s.lead, Synth::NoteHz(note), Synth::NoteHz(note), len * 1.6f, Pluck(len * 1.6f)),
                t0 + len * static_cast<float>(k), s.leadGain);
        }
    }
    for (int b = 0; b < beats; ++b) {
        const float t = beat * static_cast<float>(b);
        if (s.fourOnFloor || b % 2 == 0) Add(out, kick, t, 0.9f);
        // Snares fall on the odd beats, between the kicks when the kick plays every second beat.
        if (s.snare && b % 2 == 1) Add(out, snare, t, 0.45f);
        Add(out, hat, t + beat * 0.5f, 0.5f);
    }
    // Tails that ring past the end land on the start, so the repeat is continuous.
    Synth::FoldTail(out, loopFrames);
    // Done after the fold, because adding the tails onto the start can raise the peak.
    Synth::Normalize(out, 0.8f);
    return out;
}

// A looping engine: a buzzing motor with a slow wobble and some rumble, cross-faded into a loop.
B Engine(float hz, float seconds, uint32_t seed) {
    // The length the loop must have in the end; the layers below are all made longer than this.
    const size_t frames = Synth::Frames(seconds);
    const float made = seconds + 0.15f;  // the extra is the cross-fade
    // Constant level from the first sample to the last: any fade would be heard as a dip each time
    // the loop comes round.
    Env flat{0.0f, 0.0f, 1.0f, 0.0f};
    B b = Tone(W::Saw, hz, hz, made, flat, 0.6f);
    Add(b, Tone(W::Square, hz * 2, hz * 2, made, flat, 0.25f));
    B wob = Tone(W::Sine, 8.0f, 8.0f, made, flat);
    // The sine swings between -1 and 1, so the level moves between 0.5 and 1.0. At 8 Hz a 2 s loop
    // holds 16 whole wobbles, which keeps the beat even across the seam.
    for (size_t i = 0; i < b.size() && i < wob.size(); ++i) b[i] *= 0.75f + 0.25f * wob[i];
    B n = Tone(W::Noise, 1, 1, made, flat, 0.3f, seed);
    Synth::LowPass(n, 500);
    Add(b, n);
    Synth::LowPass(b, 900);
    // Uses up the surplus of 0.15 s, so it has to come after all the layers are mixed and
    // filtered; anything added later would not be blended across the seam.
    Synth::CrossfadeLoop(b, frames);
    Synth::Normalize(b, 0.7f);
    return b;
}

// Matched against the whole key, so entries of a list field appear with their index. A new loop
// has to be named here as well, or Finish treats it as a one-shot and puts a declick at its seam.
const char* const kLoops[] = {"audioBackgrond",     "audioRoadBonus",    "audioTempleRun",     "audioBGMenu",
                              "audioBGOpenBox",     "audioBGWheelSpin",  "audioDiamondFrenzy", "audioBoatRun",
                              "audioDeliveryBag/0", "audioDeliveryBag/1"};

}  // namespace

namespace {

// Builds the table of clips; the makers are just stored, and no samples are made here. Keys have
// to be unique, since a second `put` under the same key replaces the first.
Sounds::ClipMap Make() {
    Sounds::ClipMap m;
    auto put = [&](const std::string& key, Maker make, float peak = 0.85f) {
        m[key] = Finish(key, std::move(make), peak, Sounds::IsLoop(key));
    };

    // Music.
    put("audioBackgrond", [] {
        // Reads as 140 beats a minute, minor on note 57, with chords on degrees 0, 5, 3 and 4,
        // whose roots are notes 57, 65, 62 and 64. The loop lasts about 3.4 s.
        return Music({140, 57, true, W::Square, 0.16f, {0, 5, 3, 4}, true, true, 11, 1200});
    });
    put("audioRoadBonus", [] {
        return Music({150, 60, false, W::Square, 0.18f, {0, 4, 5, 3}, true, true, 12, 1800});
    });
    put("audioTempleRun", [] {
        return Music({120, 50, true, W::Triangle, 0.3f, {0, 0, 5, 4}, false, true, 13, 700});
    });
    put("audioBGMenu", [] {
        return Music({100, 60, false, W::Triangle, 0.28f, {0, 5, 3, 4}, false, false, 14, 900});
    });
    put("audioBGOpenBox", [] {
        return Music({110, 55, false, W::Sine, 0.35f, {0, 3, 4, 0}, false, false, 15, 1100});
    });
    put("audioBGWheelSpin", [] {
        return Music({130, 64, false, W::Square, 0.15f, {0, 4, 5, 3}, true, false, 16, 1500});
    });
    put("audioDiamondFrenzy", [] {
        return Music({160, 62, false, W::Saw, 0.14f, {0, 4, 3, 4}, true, true, 17, 2200});
    });
    put("audioDeliveryBag/0", [] {
        return Music({115, 58, false, W::Square, 0.16f, {0, 3, 1, 4}, false, true, 18, 1000});
    });
    put("audioDeliveryBag/1", [] {
        // Degree 6 builds its triad from degrees 6, 8 and 10, so the upper two notes come from the
        // next octave: 70, 74 and 77.
        return Music({125, 60, true, W::Saw, 0.13f, {0, 6, 5, 4}, true, true, 19, 1300});
    });
    put(
        "audioBoatRun", [] { return Engine(55, 2.0f, 20); }, 0.7f);

    // Interface.
    put("audioButton", [] {
        B b = Tone(W::Sine, 1400, 900, 0.06f, Pluck(0.06f));
        // An 8 ms tick of noise on the front makes the tone feel like a press.
        Add(b, Tone(W::Noise, 1, 1, 0.008f, Pluck(0.008f), 0.3f, 3));
        return b;
    });
    put("audioTapPlay", [] {
        B b = Tone(W::Square, Synth::NoteHz(76), Synth::NoteHz(76), 0.08f, Pluck(0.1f), 0.6f);
        // Starts 10 ms before the first note ends, so there is no gap; seven semitones up.
        Add(b, Ping(Synth::NoteHz(83), 0.3f), 0.07f);
        Synth::LowPass(b, 5000);
        return b;
    });
    put("audioShowMessage", [] { return Tone(W::Sine, 500, 900, 0.14f, Pluck(0.14f)); });
    put("audioShowCard", [] { return Whoosh(0.2f, 6000, 1500, 1.0f, 4); });
    put("audioChange", [] { return Ping(1320, 0.3f); });
    put("audioUpgrade", [] {
        B b = Arp(W::Square, {72, 76, 79, 84, 88}, 0.07f, 0.5f);
        Synth::LowPass(b, 4000);
        return b;
    });
    put("audioBuyCoin", [] {
        B b = Ping(2093, 0.12f);
        Add(b, Ping(2637, 0.35f), 0.08f);
        Add(b, Thud(300, 200, 0.08f, 2000, 5), 0.0f, 0.3f);
        return b;
    });
    put("audioTaskDone", [] {
        B b = Arp(W::Triangle, {72, 76, 79, 84}, 0.09f);
        // Four notes of 0.09 s put the ping at 0.36 s, where a fifth note would fall. Change the
        // step and this offset has to follow.
        Add(b, Ping(2093, 0.5f), 0.36f, 0.6f);
        return b;
    });
    put("audioChallMissDone", [] {
        B b = Arp(W::Square, {67, 72, 76, 79}, 0.1f, 0.5f);
        // Lands at 0.4 s, right after the four steps of 0.1 s.
        Add(b, Synth::Chord(W::Triangle, {72, 76, 79, 84}, 0.5f, Pluck(0.5f)), 0.4f);
        Synth::LowPass(b, 4500);
        return b;
    });
    put("audioOpenBox", [] {
        B b = Arp(W::Sine, {72, 76, 79, 84, 88, 91}, 0.06f);
        Add(b, Whoosh(0.6f, 2000, 9000, 0.3f, 6));
        return b;
    });
    put("audioEffect", [] { return Arp(W::Square, {79, 84, 88, 91, 96}, 0.08f, 0.6f); });
    put("audioWheelTick", [] { return Tone(W::Square, 2400, 1800, 0.025f, Pluck(0.025f), 0.7f); });

    // Coins: the pickup ping (its name tells the pickup effect it is a coin) and a shower of them.
    put("EatCoin", [] {
        B b = Tone(W::Square, Synth::NoteHz(83), Synth::NoteHz(83), 0.06f, Held(0.06f), 0.5f);
        // Overlaps the first note by 5 ms, so the two-note jump sounds as one pickup.
        Add(b, Tone(W::Square, Synth::NoteHz(88), Synth::NoteHz(88), 0.25f, Pluck(0.25f), 0.5f), 0.055f);
        Synth::LowPass(b, 6000);
        return b;
    });
    put("coindDrop", [] {
        B b;
        // A fixed start value, so the shower is the same in each session.
        uint32_t r = 7;
        for (int i = 0; i < 14; ++i) {
            r = r * 1664525u + 1013904223u;
            // The top byte gives a jitter of 0 to 0.04 s. That is less than the 0.06 s step, so
            // the coins stay in order, 0.02 to 0.1 s apart.
            float at = 0.06f * i + static_cast<float>(r >> 24) / 255.0f * 0.04f;
            Add(b, Ping(1800.0f + static_cast<float>((r >> 8) % 900), 0.18f, 0.6f), at);
        }
        return b;
    });
    // Has to follow the `put` of "coindDrop": indexing a key that isn't there yet would insert an
    // empty entry and copy that.
    m["coindDropAudio"] = m["coindDrop"];  // the registry's field for the same clip

    // Moves.
    put("audioSwipeMove", [] { return Whoosh(0.22f, 800, 4000, 1.0f, 8); });
    put("audioSwipeUp", [] {
        B b = Whoosh(0.25f, 1000, 5000, 0.7f, 9);
        Add(b, Tone(W::Sine, 300, 750, 0.2f, Pluck(0.2f), 0.6f));
        return b;
    });
    put("audioSwipeDown", [] {
        B b = Whoosh(0.3f, 3000, 500, 0.8f, 10);
        Add(b, Tone(W::Sine, 420, 160, 0.25f, Pluck(0.25f), 0.5f));
        return b;
    });
    // The boards that carry sounds of their own: a shimmering, sparkling swish for each move.
    for (auto [key, from, to, seed] : {std::tuple{"boardSwipeLeft", 1400.0f, 2600.0f, 31u},
                                       {"boardSwipeRight", 2600.0f, 1400.0f, 32u},
                                       {"boardSwipeUp", 900.0f, 3600.0f, 33u},
                                       {"boardSwipeDown", 3200.0f, 700.0f, 34u}}) {
        // The values are copied under new captures because the maker runs after the loop has
        // ended, and C++17 doesn't let a lambda capture structured bindings directly.
        put(key, [from = from, to = to, seed = seed] {
            // The air sweeps half as high again as the board's upper figure while the tone below
            // glides at half of both: "boardSwipeLeft" has air from 1400 to 3900 Hz over a tone
            // from 700 to 1300 Hz.
            B b = Whoosh(0.26f, from, to * 1.5f, 0.7f, seed);
            Add(b, Tone(W::Triangle, from * 0.5f, to * 0.5f, 0.22f, Pluck(0.22f), 0.45f));
            return b;
        });
    }
    put("audioBoatSwipeMove", [] {
        B b = Whoosh(0.3f, 400, 1500, 0.8f, 11);
        Add(b, Tone(W::Sine, 180, 120, 0.25f, Pluck(0.25f), 0.4f));
        return b;
    });
    put("audioBoatSpeedUp", [] {
        B b = Tone(W::Saw, 60, 180, 0.8f, Swell(0.8f), 0.7f);
        Synth::LowPass(b, 800);
        Add(b, Whoosh(0.8f, 300, 1200, 0.4f, 12));
        return b;
    });
    put("audioBoatDown", [] {
        B b = Whoosh(0.6f, 2500, 300, 1.0f, 13);
        Add(b, Tone(W::Sine, 300, 90, 0.3f, Pluck(0.3f), 0.5f));
        return b;
    });
    put("audioBoatJump", [] {
        B b = Whoosh(0.3f, 600, 3000, 0.7f, 14);
        B splash = Whoosh(0.3f, 3000, 600, 0.6f, 15);
        // The splash comes in 0.05 s before the leap's whoosh is over, for 0.55 s in all.
        Add(b, splash, 0.25f);
        return b;
    });
    put("audioUpSkis", [] {
        B b = Tone(W::Saw, 200, 800, 0.35f, Pluck(0.4f), 0.6f);
        // Filtered before the ping is added, whose overtone near 3150 Hz would otherwise be
        // dulled.
        Synth::LowPass(b, 2500);
        Add(b, Ping(1568, 0.25f, 0.4f), 0.2f);
        return b;
    });
    put("audioSkisJumpStart", [] {
        B b = Whoosh(0.35f, 700, 6000, 1.0f, 16);
        Add(b, Tone(W::Triangle, 250, 600, 0.2f, Pluck(0.2f), 0.3f));
        return b;
    });
    for (auto [key, hz, seed] :
         {std::tuple{"audioSneakerLeft", 900.0f, 17u}, {"audioSneakerRight", 1050.0f, 18u}}) {
        // The two feet differ in band and noise seed, so a run alternates between two steps
        // instead of repeating one.
        put(key, [hz = hz, seed = seed] {
            B b = Tone(W::Noise, 1, 1, 0.06f, Pluck(0.06f), 1.0f, seed);
            Synth::BandPass(b, hz, 2.0f);
            Add(b, Tone(W::Sine, 140, 90, 0.05f, Pluck(0.05f), 0.5f));
            return b;
        });
    }
    put("audioSneakerJump", [] { return Tone(W::Triangle, 250, 900, 0.3f, Pluck(0.35f)); });
    put("audioTrapoline", [] {
        // A spring: a rising tone that wobbles.
        B b = Tone(W::Triangle, 160, 520, 0.45f, Pluck(0.5f));
        B wob = Tone(W::Sine, 18, 18, 0.45f, Env{0, 0, 1, 0});
        // The level swings between 0.4 and 1.0. The index runs over `b` alone, so the wobble must
        // be made at least as long; both are 0.45 s.
        for (size_t i = 0; i < b.size(); ++i) b[i] *= 0.7f + 0.3f * wob[i];
        return b;
    });
    put("audioJetBall", [] {
        B b = Tone(W::Sine, 220, 660, 0.3f, Pluck(0.35f));
        Add(b, Whoosh(0.4f, 800, 5000, 0.6f, 19), 0.05f);
        return b;
    });
    put("audioRocket", [] {
        B b = Tone(W::Noise, 1, 1, 1.2f, Swell(1.2f), 1.0f, 20);
        Synth::SweepLowPass(b, 300, 3000);
        Add(b, Tone(W::Saw, 70, 140, 1.2f, Swell(1.2f), 0.3f));
        return b;
    });
    put("audioJetpackStart", [] {
        B b = Thud(120, 60, 0.15f, 1200, 21);
        B roar = Tone(W::Noise, 1, 1, 0.8f, Swell(0.8f), 1.0f, 22);
        Synth::SweepLowPass(roar, 500, 4000);
        // The roar comes in at 0.08 s, under the tail of the 0.15 s ignition thud.
        Add(b, roar, 0.08f);
        return b;
    });
    put("audioCable", [] {
        B b = Tone(W::Saw, 80, 260, 1.0f, Swell(1.0f), 0.8f);
        Synth::LowPass(b, 1200);
        return b;
    });

    // Crashes and effects.
    put("audioCollider", [] { return Thud(140, 50, 0.3f, 900, 23); });
    put("audioColliderDie", [] {
        B b = Thud(110, 35, 0.6f, 700, 24);
        B crash = Tone(W::Noise, 1, 1, 0.9f, Pluck(0.9f), 0.8f, 25);
        Synth::SweepLowPass(crash, 6000, 800);
        // The crash lasts 0.9 s against the thud's 0.6 s, so the debris is what rings out last.
        Add(b, crash);
        return b;
    });
    put("audioBrokenGlass", [] {
        B b = Tone(W::Noise, 1, 1, 0.25f, Pluck(0.25f), 0.8f, 26);
        Synth::BandPass(b, 5000, 1.0f);
        uint32_t r = 27;
        for (int i = 0; i < 9; ++i) {
            r = r * 1664525u + 1013904223u;
            // Nine shards 0.03 s apart, between 2500 and 5499 Hz. The last starts at 0.26 s, just
            // after the 0.25 s burst has ended.
            Add(b, Ping(2500.0f + static_cast<float>((r >> 8) % 3000), 0.2f, 0.4f), 0.03f * i + 0.02f);
        }
        return b;
    });
    put("audioParColSkis", [] {
        B b = Tone(W::Noise, 1, 1, 0.35f, Pluck(0.35f), 1.0f, 28);
        Synth::BandPass(b, 1500, 1.2f);
        Add(b, Thud(120, 70, 0.2f, 600, 29), 0.0f, 0.6f);
        return b;
    });
    put("audioParReborn", [] {
        B b = Arp(W::Sine, {60, 64, 67, 72, 76, 79, 84}, 0.09f);
        Add(b, Whoosh(1.0f, 1500, 9000, 0.25f, 30));
        return b;
    });
    put("audioKeyReborn", [] {
        B b;
        for (int i = 0; i < 6; ++i) Add(b, Ping(i % 2 ? 3136.0f : 2637.0f, 0.15f, 0.6f), 0.05f * i);
        // Six pings 0.05 s apart fill 0.3 s, and the closing chord comes in right there.
        Add(b, Synth::Chord(W::Triangle, {72, 79, 84}, 0.5f, Pluck(0.5f)), 0.3f);
        return b;
    });
    put("audioBonusText", [] {
        B b = Ping(1568, 0.35f);
        Add(b, Ping(2093, 0.3f), 0.04f);
        return b;
    });
    put("audioEatBonusBox", [] { return Arp(W::Triangle, {76, 79, 84, 88, 91}, 0.06f); });
    put("audioTrapClose", [] {
        B b = Tone(W::Noise, 1, 1, 0.05f, Pluck(0.05f), 1.0f, 31);
        Add(b, Tone(W::Square, 320, 260, 0.12f, Pluck(0.12f), 0.6f));
        Synth::LowPass(b, 3500);
        return b;
    });
    put("audioPickSpinWheel", [] {
        B b = Ping(1760, 0.15f);
        Add(b, Ping(2349, 0.3f), 0.1f);
        return b;
    });
    put("audioHorn", [] {
        B b = Synth::Chord(W::Saw, {61, 65}, 1.0f, Held(1.0f));
        Synth::LowPass(b, 1400);
        return b;
    });
    put("audioPlay", [] {
        B b = Ping(1200, 0.2f, 0.5f);
        Add(b, Whoosh(0.3f, 1000, 4000, 0.5f, 32));
        return b;
    });
    // Pick-up of a power-up or stock item: a bright rising chime. The crate's blast: a low thud
    // under a burst of noise.
    put("audioPickItem", [] { return Arp(W::Triangle, {72, 79, 84, 91}, 0.05f, 0.8f); });
    put("audioBoom", [] {
        B b = Thud(120, 35, 0.6f, 2500, 41);
        Add(b, Whoosh(0.5f, 3000, 300, 0.7f, 42));
        return b;
    });
    put("audioOpen", [] {
        B b = Tone(W::Saw, 90, 70, 0.35f, Swell(0.35f), 0.5f);
        // Keeps the creak dark. It must run before the chime is added, as the chime's lowest note
        // is already about 784 Hz, above the cut-off.
        Synth::LowPass(b, 700);
        Add(b, Arp(W::Sine, {79, 84, 88, 91}, 0.07f, 0.7f), 0.3f);
        return b;
    });
    for (auto [key, from, to] : {std::tuple{"audioComeIn", 150.0f, 240.0f}, {"audioGoOut", 240.0f, 140.0f}}) {
        // One recipe for both directions: the pitch rises for coming in and falls for going out.
        put(key, [from = from, to = to] {
            B b = Tone(W::Square, from, to, 0.8f, Swell(0.8f), 0.6f);
            B buzz = Tone(W::Sine, 30, 30, 0.8f, Env{0, 0, 1, 0});
            // A 30 Hz flutter between 0.2 and 1.0 of the level; both buffers have to keep the same
            // length.
            for (size_t i = 0; i < b.size(); ++i) b[i] *= 0.6f + 0.4f * buzz[i];
            Synth::LowPass(b, 1800);
            return b;
        });
    }
    put("audioDropTrap", [] {
        B b = Tone(W::Sine, 1400, 400, 0.4f, Held(0.4f), 0.6f);
        // The landing, 0.02 s before the falling whistle ends, so the two join up.
        Add(b, Thud(200, 90, 0.12f, 1500, 33), 0.38f);
        return b;
    });
    put("audioComming", [] {
        B b = Tone(W::Noise, 1, 1, 2.0f, Swell(2.0f), 1.0f, 34);
        Synth::SweepLowPass(b, 400, 2500);
        Add(b, Tone(W::Saw, 110, 90, 2.0f, Swell(2.0f), 0.2f));
        return b;
    });

    // Hero voices: the two hero groups and the shared shouts.
    AddVoices(m, "Brazo", Speaker{115, 1.0f}, 100);
    // Higher than the first speaker in pitch, with formants raised by 18% as well; pitch alone
    // would sound like the same voice sped up.
    AddVoices(m, "Pella", Speaker{215, 1.18f}, 300);
    put(
        "audioJumpJumper",
        [] {
            return Speak(170, {{0.2f, 1.2f, 1.4f, kU1, kU2}}, 1.1f, 500);
        },
        0.8f);
    // These shouts bypass AddVoices, so the list indices are written out by hand and must run from
    // 0 without a gap. The 0.8 peak matches the other voices.
    put(
        "audioMissCatchMale/0",
        [] {
            return Speak(120, {{0.25f, 1.3f, 0.9f, kO1, kO2}}, 1.0f, 510);
        },
        0.8f);
    put(
        "audioMissCatchMale/1",
        [] {
            return Speak(110, {{0.3f, 1.1f, 0.8f, kA1, kA2}}, 1.0f, 520);
        },
        0.8f);
    put(
        "audioMissCatchFemale/0",
        [] {
            return Speak(220, {{0.25f, 1.3f, 0.9f, kO1, kO2}}, 1.18f, 530);
        },
        0.8f);
    put(
        "audioMissCatchFemale/1",
        [] {
            return Speak(230, {{0.3f, 1.2f, 0.8f, kA1, kA2}}, 1.18f, 540);
        },
        0.8f);
    return m;
}

}  // namespace

// Returns a copy of the map, but the clip pointers in it are shared. A caller may add or drop
// entries without touching the stored table, and a clip's samples are not made twice.
Sounds::ClipMap Sounds::Build() {
    // Synthesised once a process: the loading scene and the main scene share the same clips.
    static const ClipMap made = Make();
    return made;
}

// Counts up from "field/0" and stops at the first index that is missing, so an entry after a gap
// is not found.
std::vector<AudioClipPtr> Sounds::List(const ClipMap& clips, const std::string& field) {
    std::vector<AudioClipPtr> out;
    for (size_t i = 0;; ++i) {
        auto it = clips.find(field + "/" + std::to_string(i));
        if (it == clips.end()) break;
        out.push_back(it->second);
    }
    return out;
}

bool Sounds::IsLoop(const std::string& key) {
    // Compares the text with each name in full: "audioDeliveryBag/0" is a loop, "audioDeliveryBag"
    // without its index is not.
    for (const char* l : kLoops)
        if (key == l) return true;
    return false;
}
