// The drawn start-up pictures (see Pictures.h).
#include "content/Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

using namespace engine;

namespace {

// Channels run from 0 to 1; Put clamps them and scales them to bytes.
struct Rgba {
    float r, g, b, a;
};

// The pixels start as zeros, four bytes each, which is fully transparent.
TexturePtr NewTexture(std::string name, int w, int h) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = w;
    t->height = h;
    t->rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    return t;
}

// Pixels lie row by row: in a texture 240 wide, (2, 1) starts at byte (240 + 2) * 4 = 968. The
// position is not checked, so it must lie inside the texture.
void Put(Texture& t, int x, int y, Rgba c) {
    const size_t i = (static_cast<size_t>(y) * t.width + x) * 4;
    auto to8 = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    t.rgba[i] = to8(c.r);
    t.rgba[i + 1] = to8(c.g);
    t.rgba[i + 2] = to8(c.b);
    t.rgba[i + 3] = to8(c.a);
}

// Coverage of a rounded rectangle filling the texture, with a one-pixel soft edge.
float RoundedCoverage(int x, int y, int w, int h, float radius) {
    // Measures from the pixel's centre to the nearest point of the rectangle inset by the radius.
    // At 100 x 100 with radius 18, pixel (0, 50) is 17.5 away and gets 18 - 17.5 + 0.5 = 1, while
    // the corner pixel is about 24.7 away and gets 0.
    const float px = x + 0.5f, py = y + 0.5f;
    const float cx = std::clamp(px, radius, w - radius), cy = std::clamp(py, radius, h - radius);
    const float d = std::hypot(px - cx, py - cy);
    return std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
}

// The pixels are plain white and the shape is in the alpha alone, so multiplying by a tint gives
// the tint's own colour.
SpritePtr Rounded(std::string name, int w, int h, float radius) {
    TexturePtr t = NewTexture(name, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) Put(*t, x, y, {1, 1, 1, RoundedCoverage(x, y, w, h, radius)});
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->texture = t;
    return s;
}

// One picture per kind and size, shared by every element that shows it.
SpritePtr Cached(const char* kind, int w, int h, float radius) {
    static std::map<std::tuple<std::string, int, int>, SpritePtr> made;
    // The radius is left out of the key. That holds while a kind uses a fixed radius or one worked
    // out from its height; a kind with a freely chosen radius would get the first picture made at
    // that size.
    auto key = std::make_tuple(std::string(kind), w, h);
    auto it = made.find(key);
    if (it != made.end()) return it->second;
    SpritePtr s = Rounded(kind, std::max(w, 1), std::max(h, 1), radius);
    made.emplace(key, s);
    return s;
}

// Callers may pass a ratio outside 0 to 1, as the sun does. The result is opaque whatever alphas
// come in.
Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

TexturePtr Pictures::Splash() {
    static TexturePtr tex = [] {
        constexpr int w = 240, h = 400;
        TexturePtr t = NewTexture("Splash", w, h);
        const Rgba top{0.10f, 0.12f, 0.35f, 1}, horizon{0.98f, 0.55f, 0.30f, 1};
        const Rgba ground{0.16f, 0.30f, 0.18f, 1}, road{0.25f, 0.25f, 0.28f, 1}, line{0.95f, 0.90f, 0.55f, 1};
        // 400 * 11 / 20 = 220, so rows 0 to 219 are sky and the rest is ground.
        const int horizonY = h * 11 / 20;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                Rgba c;
                if (y < horizonY) {
                    c = Mix(top, horizon, static_cast<float>(y) / horizonY);
                    // The sun sitting on the horizon.
                    const float d = std::hypot(x - w * 0.5f, y - static_cast<float>(horizonY));
                    // Full sun colour up to 28 pixels from the centre, fading out over the next
                    // six: at 31 the mix is half.
                    if (d < 34) c = Mix(c, Rgba{1, 0.93f, 0.6f, 1}, (34 - d) / 6);
                } else {
                    // The road narrows toward the horizon, with a centre line in dashes.
                    const float depth = static_cast<float>(y - horizonY) / (h - horizonY);
                    // Depth runs from 0 at the horizon to nearly 1 at the bottom, widening the
                    // half-road from 6 to about 114 pixels.
                    const float half = 6 + depth * w * 0.45f;
                    const float dx = std::fabs(x - w * 0.5f);
                    c = dx < half ? road : ground;
                    // The logarithm stretches the dashes toward the viewer. Adding 0.02 keeps it
                    // finite at depth 0, where the product is about -35, and adding 100 keeps the
                    // argument of fmod positive.
                    const float dash = std::fmod(std::log(depth + 0.02f) * 9 + 100, 2.0f);
                    if (dx < 1 + depth * 4 && dash < 1) c = line;
                }
                Put(*t, x, y, c);
            }
        }
        return t;
    }();
    return tex;
}

SpritePtr Pictures::Panel(int width, int height) {
    return Cached("Panel", width, height, 18);
}

SpritePtr Pictures::Button(int width, int height) {
    return Cached("Button", width, height, height * 0.45f);
}

SpritePtr Pictures::Bar(int width, int height) {
    return Cached("Bar", width, height, height * 0.5f);
}

SpritePtr Pictures::AvatarNull() {
    static SpritePtr sprite = [] {
        constexpr int n = 64;
        TexturePtr t = NewTexture("AvatarNull", n, n);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const bool head = std::hypot(x - 32.0f, y - 24.0f) < 12;
                // The circle's centre is just below the last row, so only its upper half shows, as
                // shoulders.
                const bool body = std::hypot((x - 32.0f) / 22, (y - 64.0f) / 22) < 1;
                const float v = head || body ? 0.55f : 0.85f;
                Put(*t, x, y, {v, v, v, 1});
            }
        }
        auto s = std::make_shared<Sprite>();
        s->name = "AvatarNull";
        s->texture = t;
        return s;
    }();
    return sprite;
}
