// Start-up and per-change costs of the game's media: synthesising each sound clip (done on its
// first play, so the slowest clip must fit in a frame) and rasterising a two-line label in a Latin, an Arabic
// and a CJK font, both cold (a text never drawn before: a Pango layout and a cairo pass) and
// cached (the same text again: a key and a cache look-up).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "content/boot/LanguageFonts.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/ClipSynthesis.h"
#include "engine/ui/text/TextLayout.h"

namespace {

using namespace engine;

// Clips are made on their first play, so what matters is the slowest single clip: its first
// play does that work inside one frame. Once a process, so one iteration.
void BM_SoundsFirstPlay(benchmark::State& state) {
    size_t clips = 0, samples = 0;
    double slowestMs = 0, totalMs = 0;
    std::string slowest;
    for (auto _ : state) {
        Sounds::ClipMap map = Sounds::Build();
        clips = map.size();
        for (const auto& [key, clip] : map) {
            auto t0 = std::chrono::steady_clock::now();
            ClipSynthesis::Ensure(clip);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            totalMs += ms;
            if (ms > slowestMs) slowestMs = ms, slowest = key;
            samples += clip ? clip->samples.size() : 0;
        }
    }
    state.counters["clips"] = static_cast<double>(clips);
    state.counters["samples"] = static_cast<double>(samples);
    state.counters["slowest_ms"] = slowestMs;
    state.counters["all_ms"] = totalMs;
    state.SetLabel("slowest: " + slowest);
}
BENCHMARK(BM_SoundsFirstPlay)->Unit(benchmark::kMillisecond)->Iterations(1);

// Running text as a menu shows it: 24 canvas units at the 540 x 960 scale (1.125), wrapped in a
// 432 x 96 pixel box.
constexpr int kBoxW = 432, kBoxH = 96;

struct Script {
    const char* text;
    int language;  // index into the interface fonts
};
const Script kLatin{"Run as far as you can and pick up every coin on the way!", 0};
const Script kArabic{"اركض لأبعد مسافة ممكنة واجمع كل العملات في الطريق!", 6};
const Script kCjk{"尽可能跑得更远，沿途收集所有的金币！", 9};

TextStyle StyleFor(const Script& s) {
    static const std::vector<FontPtr> fonts = LanguageFonts::FontsB();
    TextStyle st;
    st.font = fonts[static_cast<size_t>(s.language)];
    st.pixelSize = 24.0f * 1.125f;
    st.align = TextAlign::MiddleCenter;
    st.wrapWidth = static_cast<float>(kBoxW);
    return st;
}

void BM_RasterizeCold(benchmark::State& state, Script script) {
    TextStyle st = StyleFor(script);
    std::string base = script.text;
    TextLayout::Rasterize(base, st, kBoxW, kBoxH);  // fonts loaded before timing
    long n = 0;
    std::string text;
    for (auto _ : state) {
        text = base;
        text += ' ';
        text += std::to_string(++n);
        TexturePtr t = TextLayout::Rasterize(text, st, kBoxW, kBoxH);
        benchmark::DoNotOptimize(t.get());
    }
    state.counters["cache"] = static_cast<double>(TextLayout::cacheSize());
}
BENCHMARK_CAPTURE(BM_RasterizeCold, latin, kLatin)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RasterizeCold, arabic, kArabic)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RasterizeCold, cjk, kCjk)->Unit(benchmark::kMicrosecond);

void BM_RasterizeCached(benchmark::State& state, Script script) {
    TextStyle st = StyleFor(script);
    std::string text = script.text;
    TexturePtr first = TextLayout::Rasterize(text, st, kBoxW, kBoxH);
    for (auto _ : state) {
        TexturePtr t = TextLayout::Rasterize(text, st, kBoxW, kBoxH);
        benchmark::DoNotOptimize(t.get());
    }
    if (TextLayout::Rasterize(text, st, kBoxW, kBoxH) != first) state.SkipWithError("the cache missed");
}
BENCHMARK_CAPTURE(BM_RasterizeCached, latin, kLatin)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RasterizeCached, arabic, kArabic)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RasterizeCached, cjk, kCjk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
