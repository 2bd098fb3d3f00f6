// The drawn start-up pictures (see Pictures.h).
#include "content/art/Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "content/art/PaintedSprite.h"

using namespace engine;

namespace {

using painted::Rgba;

// Paints the start-up pictures pixel by pixel into RGBA textures and wraps all but the splash in
// sprites. Each painter gets a zero-filled texture from NewTexture, works out a colour or a
// coverage for each pixel and writes it with Put. The results sit in function-local statics, so
// nothing is painted before the first request. The splash and the rounded shapes are held there by
// weak pointers, so a caller has to keep what it is given; the flags and icons are held by strong
// pointers and stay for the rest of the run.
TexturePtr NewTexture(std::string name, int w, int h) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = w;
    t->height = h;
    // Four bytes a pixel. The cast comes first so that the whole product is worked out in size_t
    // and not in int.
    t->rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    return t;
}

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
    const float px = x + 0.5f, py = y + 0.5f;
    // Moves the pixel's centre to the nearest point of the rectangle inset by the radius.
    // std::clamp needs its low bound no higher than its high one, so the radius may be at most
    // half of w and half of h.
    const float cx = std::clamp(px, radius, w - radius), cy = std::clamp(py, radius, h - radius);
    const float d = std::hypot(px - cx, py - cy);
    // With radius 10, a pixel at the middle of the left edge has d = 9.5 and full coverage, while
    // the corner pixel has d of about 13.4 and none.
    return std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
}

// The shape lives in the alpha alone. The colour stays white even where the alpha is 0, so
// filtering along the edge brings in no dark fringe.
SpritePtr Rounded(std::string name, int w, int h, float radius) {
    TexturePtr t = NewTexture(name, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) Put(*t, x, y, {1, 1, 1, RoundedCoverage(x, y, w, h, radius)});
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->texture = t;
    // Past the radius the edges run straight; one pixel more keeps the curve out of what a
    // filtered stretch of the middle samples.
    const float keep = std::ceil(radius) + 1;
    // Opposite borders must not overlap, so each stops at half the size. A 300 x 20 bar with
    // radius 10 wants 11 on each side: it gets 11 across, but only 10 down.
    const float across = std::min(keep, static_cast<float>(w / 2)),
                down = std::min(keep, static_cast<float>(h / 2));
    s->border[0] = s->border[2] = across;
    s->border[1] = s->border[3] = down;
    return s;
}

// One picture per kind and size, shared by every element that shows it. The cache does not keep
// a picture alive: once the last element showing it goes (the boot page's panel), so do its
// pixels and its texture, and a later element of that size gets it painted again.
SpritePtr Cached(const char* kind, int w, int h, float radius) {
    static std::map<std::tuple<std::string, int, int>, std::weak_ptr<Sprite>> made;
    // Sweeps out the entries whose sprite has gone, so the map does not grow with each size that
    // was ever asked for.
    std::erase_if(made, [](const auto& kv) { return kv.second.expired(); });
    // The radius is not part of the key, so kind and size alone must settle it. That holds for the
    // callers below, which use a fixed radius or a share of the height.
    auto key = std::make_tuple(std::string(kind), w, h);
    auto it = made.find(key);
    if (it != made.end())
        if (SpritePtr s = it->second.lock()) return s;
    SpritePtr s = Rounded(kind, std::max(w, 1), std::max(h, 1), radius);
    // Only a weak pointer goes into the map. Until the caller stores the returned sprite, s is its
    // one owner.
    made[key] = s;
    return s;
}

// The result is opaque whatever alpha a and b have, so a caller that wants transparency sets the
// alpha afterwards, as Coin does.
Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

TexturePtr Pictures::Splash() {
    // Shown by the boot and loading pages only: kept while one of them shows it.
    static std::weak_ptr<Texture> shown;
    if (TexturePtr t = shown.lock()) return t;
    TexturePtr tex = [] {
        constexpr int w = 240, h = 400;
        TexturePtr t = NewTexture("Splash", w, h);
        const Rgba top{0.10f, 0.12f, 0.35f, 1}, horizon{0.98f, 0.55f, 0.30f, 1};
        const Rgba ground{0.16f, 0.30f, 0.18f, 1}, road{0.25f, 0.25f, 0.28f, 1}, line{0.95f, 0.90f, 0.55f, 1};
        // The integer division gives row 220 of 400, so the sky takes rows 0 to 219.
        const int horizonY = h * 11 / 20;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                Rgba c;
                if (y < horizonY) {
                    c = Mix(top, horizon, static_cast<float>(y) / horizonY);
                    // The sun sitting on the horizon.
                    const float d = std::hypot(x - w * 0.5f, y - static_cast<float>(horizonY));
                    // Full sun colour up to 28 pixels from the centre, then a 6-pixel fade into
                    // the sky. The ground branch never draws it, so only the upper half shows.
                    if (d < 34) c = Mix(c, Rgba{1, 0.93f, 0.6f, 1}, (34 - d) / 6);
                } else {
                    // The road narrows toward the horizon, with a centre line in dashes.
                    const float depth = static_cast<float>(y - horizonY) / (h - horizonY);
                    // Half the road's width: 6 pixels at the horizon and about 113 in the bottom
                    // row, which leaves a narrow strip of ground on both sides of the 240-pixel
                    // picture.
                    const float half = 6 + depth * w * 0.45f;
                    const float dx = std::fabs(x - w * 0.5f);
                    c = dx < half ? road : ground;
                    // The logarithm makes the dashes longer toward the viewer, each dash and gap
                    // about 1.25 times the one before. At the horizon the log term is about -35,
                    // and adding 100 keeps fmod's input positive; a negative remainder would
                    // always pass the dash test.
                    const float dash = std::fmod(std::log(depth + 0.02f) * 9 + 100, 2.0f);
                    if (dx < 1 + depth * 4 && dash < 1) c = line;
                }
                Put(*t, x, y, c);
            }
        }
        return t;
    }();
    // The static does not own the texture. The returned pointer does, so the splash goes when its
    // last holder drops it.
    shown = tex;
    return tex;
}

// The radius is 18 at any size, so both sides should be at least 36.
SpritePtr Pictures::Panel(int width, int height) {
    return Cached("Panel", width, height, 18);
}

// The radius is just under half the height, which leaves a short straight piece at each end. A
// height of 64 gives radius 28.8 and a border of 30.
SpritePtr Pictures::Button(int width, int height) {
    return Cached("Button", width, height, height * 0.45f);
}

// Half the height as radius makes both ends full half circles, so the width must not be less than
// the height.
SpritePtr Pictures::Bar(int width, int height) {
    return Cached("Bar", width, height, height * 0.5f);
}

namespace {

// Whether (x, y) lies in a five-pointed star centred at (cx, cy) with outer radius r.
bool InStar(float x, float y, float cx, float cy, float r) {
    const float pi = 3.14159265f;
    const float a = std::atan2(cx - x, cy - y);  // 0 at the top point
    const float d = std::hypot(x - cx, y - cy);
    // The star's edge between a point (radius r) and a notch (radius 0.38 r), per 72 degrees.
    float t = std::fmod(a + 2 * pi, 2 * pi / 5) / (2 * pi / 5);
    // Mirrors each 72-degree sector, so t runs from 0 at a point to 0.5 at a notch on either side.
    t = t > 0.5f ? 1 - t : t;
    // The allowed radius falls evenly with the angle: halfway between point and notch, t is 0.25
    // and the limit is 0.69 r.
    return d <= r - (r - 0.38f * r) * (t * 2);
}

using FlagPainter = Rgba (*)(float u, float v);  // u, v in 0..1 from the top left

// A value exactly on a boundary belongs to the later stripe.
Rgba Stripes3(float t, Rgba a, Rgba b, Rgba c) {
    return t < 1.0f / 3 ? a : t < 2.0f / 3 ? b : c;
}

constexpr Rgba kWhite{1, 1, 1, 1}, kRed{0.80f, 0.10f, 0.15f, 1}, kBlue{0.05f, 0.20f, 0.55f, 1},
    kYellow{1, 0.82f, 0.1f, 1}, kGreen{0, 0.45f, 0.25f, 1}, kBlack{0.05f, 0.05f, 0.05f, 1};

// The order must match the names in LanguageFlags, which pairs the two by index. Round shapes and
// stars scale u by 1.5 because the flags are 48 x 32; without that they would come out stretched.
const FlagPainter kFlags[11] = {
    [](float u, float v) {  // en: the crosses of the union flag, drawn simply
        const float du = std::fabs(u - 0.5f), dv = std::fabs(v - 0.5f);
        // The tests run from the top layer down: the red cross wins over its white edging, and
        // both win over the diagonals.
        if (du < 0.06f || dv < 0.1f) return kRed;
        if (du < 0.12f || dv < 0.18f) return kWhite;
        const float diag = std::fabs(std::fabs(u - 0.5f) * 0.667f - std::fabs(v - 0.5f));
        return diag < 0.06f ? kWhite : kBlue;
    },
    [](float, float v) { return Stripes3(v, kWhite, kBlue, kRed); },          // ru
    [](float u, float) { return Stripes3(u, kBlue, kWhite, kRed); },          // fr
    [](float, float v) { return Stripes3(v, kBlack, kRed, kYellow); },        // de
    [](float, float v) { return v < 0.25f || v >= 0.75f ? kRed : kYellow; },  // es
    [](float u, float v) {
        // The disc's centre works out at u = 0.4, right on the seam between green and red, so it
        // has to be tested before the stripes.
        return std::hypot(u * 1.5f - 0.6f, v - 0.5f) < 0.2f ? kYellow : u < 0.4f ? kGreen : kRed;
    },  // pt
    [](float u, float v) {
        return std::fabs(v - 0.62f) < 0.04f && std::fabs(u - 0.5f) < 0.3f ? kWhite : kGreen;
    },                                                                                                // ar
    [](float u, float v) { return std::hypot((u - 0.5f) * 1.5f, v - 0.5f) < 0.3f ? kRed : kWhite; },  // ja
    [](float u, float v) {  // ko: the red and blue disc
        const float x = (u - 0.5f) * 1.5f, y = v - 0.5f;
        if (std::hypot(x, y) >= 0.25f) return kWhite;
        return y < 0 ? kRed : kBlue;
    },
    [](float u, float v) { return InStar(u * 1.5f, v, 0.25f, 0.28f, 0.18f) ? kYellow : kRed; },  // zh
    [](float u, float v) { return InStar(u * 1.5f, v, 0.75f, 0.52f, 0.32f) ? kYellow : kRed; },  // vi
};

}  // namespace

// The vector is returned by value, so a caller may change its own list, while the sprites in it
// are shared.
std::vector<SpritePtr> Pictures::LanguageFlags() {
    static std::vector<SpritePtr> flags = [] {
        constexpr int w = 48, h = 32;
        const char* names[11] = {"FlagEN", "FlagRU", "FlagFR", "FlagDE", "FlagES", "FlagPT",
                                 "FlagSA", "FlagJP", "FlagKR", "FlagCN", "FlagVN"};
        std::vector<SpritePtr> out;
        for (int i = 0; i < 11; ++i) {
            TexturePtr t = NewTexture(names[i], w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) Put(*t, x, y, kFlags[i]((x + 0.5f) / w, (y + 0.5f) / h));
            auto s = std::make_shared<Sprite>();
            s->name = names[i];
            s->texture = t;
            out.push_back(s);
        }
        return out;
    }();
    return flags;
}

SpritePtr Pictures::AvatarNull() {
    static SpritePtr sprite = [] {
        constexpr int n = 64;
        TexturePtr t = NewTexture("AvatarNull", n, n);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const bool head = std::hypot(x - 32.0f, y - 24.0f) < 12;
                // A circle of radius 22 centred on the bottom edge, so only its upper half is in
                // the picture. Its top is at 42 and the head ends at 36, which leaves a gap for
                // the neck.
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

SpritePtr Pictures::Coin() {
    static SpritePtr sprite = [] {
        constexpr int n = 64;
        TexturePtr t = NewTexture("Coin", n, n);
        const Rgba rim{0.78f, 0.5f, 0.05f, 1}, face{1.0f, 0.82f, 0.18f, 1}, shine{1.0f, 0.95f, 0.6f, 1};
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float d = std::hypot(x + 0.5f - 32.0f, y + 0.5f - 32.0f);
                // Full coverage up to 30.5 pixels from the centre and none from 31.5, just inside
                // the 64-pixel square.
                const float cover = std::clamp(31.5f - d, 0.0f, 1.0f);
                // The shine is strongest at the top of the middle, about 0.55 in row 11, and has
                // faded to the plain face by row 22.
                Rgba c = d > 25 ? rim : (d > 21 ? face : Mix(face, shine, (y - 12.0f) / -20.0f + 0.5f));
                // A dark groove cut into the face band. What is left of that band, from 23 to 25,
                // reads as a raised ring.
                if (d > 21 && d < 23) c = rim;
                // Set last, because every colour chosen above has alpha 1.
                c.a = cover;
                Put(*t, x, y, c);
            }
        auto s = std::make_shared<Sprite>();
        s->name = "Coin";
        s->texture = t;
        return s;
    }();
    return sprite;
}

SpritePtr Pictures::Key() {
    static SpritePtr sprite = [] {
        constexpr int n = 64;
        TexturePtr t = NewTexture("Key", n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // A round sweet on a stick.
                const float d = std::hypot(x + 0.5f - 32.0f, y + 0.5f - 22.0f);
                // The stick starts at row 37, above the sweet's lower edge at about 40, so the two
                // join without a gap.
                const bool stick = std::fabs(x + 0.5f - 32.0f) < 3 && y > 36 && y < 62;
                const float cover = std::max(std::clamp(18.5f - d, 0.0f, 1.0f), stick ? 1.0f : 0.0f);
                // Adding the distance to the angle bends what would be straight spokes into a
                // spiral.
                const bool swirl =
                    d < 18 && std::fmod(std::atan2(y - 22.0f, x - 32.0f) * 2 + d * 0.35f, 2.0f) > 1.0f;
                const float v = swirl ? 0.8f : 1.0f;
                Put(*t, x, y, {v, v, v, cover});
            }
        auto s = std::make_shared<Sprite>();
        s->name = "Key";
        s->texture = t;
        return s;
    }();
    return sprite;
}

SpritePtr Pictures::Board() {
    static SpritePtr sprite = [] {
        constexpr int w = 64, h = 64;
        TexturePtr t = NewTexture("Board", w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // A deck seen from the side, nose up, with two glowing pads under it.
                const float px = x + 0.5f, py = y + 0.5f;
                // A squashed circle whose value is 1 on the edge. The 0.18 term shears it, so the
                // centre line climbs from about y = 35 at the left end to 25 at the right.
                const float deck = std::hypot((px - 32) / 28, (py - 30 + (px - 32) * 0.18f) / 7);
                const bool pad = std::hypot(px - 20, py - 44) < 5 || std::hypot(px - 44, py - 40) < 5;
                // The deck's value is a share of its size; multiplying by 7, its half height,
                // turns it back into roughly pixels for a soft edge.
                const float cover = std::max(std::clamp((1.0f - deck) * 7, 0.0f, 1.0f), pad ? 1.0f : 0.0f);
                const float v = pad ? 0.75f : 1.0f;
                Put(*t, x, y, {v, v, v, cover});
            }
        auto s = std::make_shared<Sprite>();
        s->name = "Board";
        s->texture = t;
        return s;
    }();
    return sprite;
}

SpritePtr Pictures::FlagNull() {
    static SpritePtr sprite = [] {
        constexpr int w = 36, h = 24;
        TexturePtr t = NewTexture("FlagNull", w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float d = std::hypot(x + 0.5f - 18.0f, y + 0.5f - 12.0f);
                // An outline 1.5 pixels thick plus one upright and one level line. Each line is
                // two pixels wide, since the centre falls between two pixels.
                const bool globe = d < 8 && (d > 6.5f || std::fabs(x + 0.5f - 18.0f) < 0.8f ||
                                             std::fabs(y + 0.5f - 12.0f) < 0.8f);
                Put(*t, x, y, globe ? Rgba{0.2f, 0.45f, 0.85f, 1} : Rgba{0.96f, 0.96f, 0.96f, 1});
            }
        auto s = std::make_shared<Sprite>();
        s->name = "FlagNull";
        s->texture = t;
        return s;
    }();
    return sprite;
}
