// The prize pages' drawn pictures (see RewardArt.h).
#include "content/menus/RewardArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/PaintedSprite.h"

using namespace engine;
using painted::Rgba;

namespace {

constexpr float kTurn = 2 * 3.14159265f;

// Painting steps as the menu's pictures use them, on this file's own shapes.
constexpr Rgba Rgb8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// The clamp lets callers pass a plain ramp without guarding its ends. For the box body, (y - 80) /
// 90 is negative at y 70 and gives pure `a`, while y 125 gives an even mix.
Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// "Over" blend of `src` with coverage `k` onto `dst`.
Rgba Over(Rgba dst, Rgba src, float k) {
    // Callers pass 0.5 minus a signed distance, which gives an edge one pixel wide: distance -0.5
    // is full coverage, 0 is half, 0.5 is none. Larger values are cut off here, and the source's
    // own alpha then scales the result.
    k = std::clamp(k, 0.0f, 1.0f) * src.a;
    const float a = k + dst.a * (1 - k);
    // Both layers are clear at this pixel; the division below would be by zero.
    if (a <= 0) return {0, 0, 0, 0};
    // Colours are stored without alpha multiplied in, so each is weighted by its alpha and divided
    // by the total. White with k 0.5 over opaque black gives a = 1 and channels of 0.5.
    auto ch = [&](float s, float d) { return (s * k + d * dst.a * (1 - k)) / a; };
    return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), a};
}

// Signed distance to a rounded box, negative inside. hw and hh are half sizes that already include
// the corner radius r. At the centre of a box with hw 64, hh 48, r 10: qx = -54, qy = -38, so the
// result is -38 - 10 = -48, the way to the nearest edge.
float RoundBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// SlotColor and WheelFace both wrap their index at 6, written out as a number, so a colour added
// or removed here needs both changed.
const Rgba kSlotColors[] = {Rgb8(236, 72, 84),  Rgb8(255, 176, 46), Rgb8(70, 170, 240),
                            Rgb8(120, 200, 80), Rgb8(168, 92, 222), Rgb8(255, 122, 60)};

}  // namespace

Color RewardArt::SlotColor(int slot) {
    // The second step brings negative slots into range, since C++ keeps the sign in a remainder:
    // -1 gives -1, then 5, the last colour.
    const Rgba c = kSlotColors[((slot % 6) + 6) % 6];
    return Color{c.r, c.g, c.b, 1};
}

SpritePtr RewardArt::Glow() {
    // Painted on the first call and held in the static; later calls return the same sprite, so
    // changing it would change it for all its users.
    static SpritePtr s = painted::Paint("RewardGlow", 256, 256, [](float x, float y) {
        const float dx = x - 128, dy = y - 128, r = std::hypot(dx, dy) / 128;
        // The cosine of twelve times the angle peaks twelve times a turn, which makes twelve rays
        // between 0 and 1.
        const float rays = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 12);
        const float fade = std::clamp(1 - r, 0.0f, 1.0f);
        // Two parts add up: rays that fade with the square of the distance, and a core that ends
        // at r = 0.6 / 1.4, about 0.43. At the centre the sum is at least 0.95, at r = 1 it is 0,
        // so no edge of the square shows.
        const float a =
            std::clamp(fade * fade * (0.35f + 0.45f * rays) + std::max(0.0f, 0.6f - r * 1.4f), 0.0f, 1.0f);
        return Rgba{1.0f, 0.86f + 0.14f * fade, 0.35f + 0.5f * fade, a};
    });
    return s;
}

SpritePtr RewardArt::MysteryBox() {
    static SpritePtr s = painted::Paint("RewardMysteryBox", 180, 180, [](float x, float y) {
        Rgba c{0, 0, 0, 0};
        const Rgba shadow = Rgb8(0, 0, 0, 60), body = Rgb8(132, 64, 200), bodyDark = Rgb8(96, 40, 160);
        const Rgba gold = Rgb8(255, 204, 64), goldDark = Rgb8(214, 150, 30);
        c = Over(c, shadow, 0.5f - RoundBox(x, y, 90, 166, 70, 8, 8));
        // Body and lid.
        c = Over(c, Mix(body, bodyDark, (y - 80) / 90), 0.5f - RoundBox(x, y, 90, 118, 64, 48, 10));
        // The lid spans y 50 to 90 and the body starts at 70, so the lid has to be painted second
        // to cover the overlap.
        c = Over(c, Mix(body, bodyDark, (y - 50) / 40), 0.5f - RoundBox(x, y, 90, 70, 74, 20, 8));
        // Ribbon across and down, and the bow.
        c = Over(c, Mix(gold, goldDark, y / 180), 0.5f - RoundBox(x, y, 90, 112, 12, 54, 2));
        c = Over(c, Mix(gold, goldDark, y / 180), 0.5f - RoundBox(x, y, 90, 70, 74, 7, 2));
        for (int side : {-1, 1}) {
            const float bx = 90 + side * 22.0f, by = 38;
            // Dividing x by 1.5 stretches the circle into a loop reaching 21 sideways and 14 up
            // and down. The smaller dark one below uses the same trick to look like the loop's
            // opening.
            const float d = std::hypot((x - bx) / 1.5f, y - by) - 14;
            c = Over(c, gold, 0.5f - d);
            c = Over(c, goldDark, 0.5f - (std::hypot((x - bx) / 1.5f, y - by) - 6));
        }
        c = Over(c, gold, 0.5f - (std::hypot(x - 90, y - 44) - 10));
        // A question mark on the front: an arc and a dot.
        const float qx = x - 126, qy = y - 108;
        const float ring = std::fabs(std::hypot(qx, qy) - 11) - 4;
        // The ring has radius 11 and is 8 thick. Its lower left part gets distance 99, which means
        // no coverage, and what remains is the hook of the question mark.
        const float arc = (qy < 6 || qx > 0) ? ring : 99.0f;
        c = Over(c, Rgba{1, 1, 1, 0.95f}, 0.5f - arc);
        c = Over(c, Rgba{1, 1, 1, 0.95f}, 0.5f - (std::hypot(x - 126, y - 138) - 4.5f));
        // A shine on the lid.
        if (y < 62 && y > 52) c = Over(c, Rgba{1, 1, 1, 0.18f}, 0.5f - RoundBox(x, y, 60, 57, 20, 3, 3));
        return c;
    });
    return s;
}

SpritePtr RewardArt::WheelFace(int slots) {
    // slots is a divisor and the modulus below, so zero or less is raised to 1.
    slots = std::max(slots, 1);
    static int madeFor = 0;
    static SpritePtr s;
    // Only the latest count is kept. Asking for 8, then 6, then 8 again paints three times, so
    // callers that alternate pay for a 400 by 400 painting on each change.
    if (s && madeFor == slots) return s;
    madeFor = slots;
    s = painted::Paint("RewardWheelFace", 400, 400, [slots](float x, float y) {
        const float dx = x - 200, dy = y - 200, r = std::hypot(dx, dy);
        Rgba c{0, 0, 0, 0};
        // Clockwise from the top, wedge k centred on k slots.
        float a = std::atan2(dx, -dy) / kTurn * slots + 0.5f;
        // atan2 is negative on the left half, and adding slots first keeps fmod's result positive.
        // With 8 slots, the point straight left gives -2 + 0.5 = -1.5, then 6.5: wedge 6, and
        // within = 0.5 is its middle.
        a = std::fmod(a + slots, static_cast<float>(slots));
        const int k = static_cast<int>(a);
        const float within = a - k;
        Rgba wedge = kSlotColors[k % 6];
        wedge = Mix(wedge, Rgba{1, 1, 1, 1}, 0.18f * (1 - r / 190));
        c = Over(c, wedge, 0.5f - (r - 186));
        // Thin light lines between wedges.
        const float line = std::min(within, 1 - within) * kTurn * r / slots;
        // `line` is the arc length in pixels to the nearest wedge border, so the lines keep one
        // width at every radius. With 8 slots at r 100 a wedge is about 78.5 long; within = 0.01
        // is 0.79 away and gets coverage 0.41.
        if (r < 186) c = Over(c, Rgba{1, 1, 1, 0.85f}, 1.2f - line);
        // Gold rim with a darker edge.
        const float rim = std::fabs(r - 193) - 7;
        // The rim runs from r 186 to 200 and begins exactly where the wedge disc ends.
        c = Over(c, Mix(Rgb8(255, 214, 80), Rgb8(200, 140, 30), (y / 400)), 0.5f - rim);
        c = Over(c, Rgb8(150, 96, 20), 0.5f - (std::fabs(r - 199.5f) - 0.8f));
        return c;
    });
    return s;
}

SpritePtr RewardArt::WheelHub() {
    static SpritePtr s = painted::Paint("RewardWheelHub", 96, 96, [](float x, float y) {
        const float r = std::hypot(x - 48, y - 48);
        Rgba c{0, 0, 0, 0};
        // Three discs from large to small, radius 46, 34 and 14, each covering the middle of the
        // one before.
        c = Over(c, Mix(Rgb8(255, 224, 110), Rgb8(210, 140, 30), y / 96), 0.5f - (r - 46));
        c = Over(c, Mix(Rgb8(255, 250, 220), Rgb8(255, 200, 80), y / 96), 0.5f - (r - 34));
        c = Over(c, Rgb8(236, 72, 84), 0.5f - (r - 14));
        return c;
    });
    return s;
}

SpritePtr RewardArt::Lamp(bool lit) {
    static SpritePtr on = painted::Paint("RewardLampOn", 32, 32, [](float x, float y) {
        const float r = std::hypot(x - 16, y - 16);
        // A lit lamp starts from a halo rather than from clear pixels: alpha 0.7 in the middle, 0
        // at radius 16. The bulb of radius 8 goes over it.
        Rgba c{1, 0.95f, 0.6f, std::clamp(1 - r / 16, 0.0f, 1.0f) * 0.7f};
        return Over(c, Mix(Rgb8(255, 255, 230), Rgb8(255, 210, 70), r / 8), 0.5f - (r - 8));
    });
    static SpritePtr off = painted::Paint("RewardLampOff", 32, 32, [](float x, float y) {
        const float r = std::hypot(x - 16, y - 16);
        return Over(Rgba{0, 0, 0, 0}, Mix(Rgb8(170, 120, 60), Rgb8(110, 70, 30), r / 8), 0.5f - (r - 8));
    });
    return lit ? on : off;
}

SpritePtr RewardArt::Pointer() {
    static SpritePtr s = painted::Paint("RewardPointer", 64, 84, [](float x, float y) {
        // A rounded top and a tip at the bottom middle.
        const float t = y / 84;
        // Half the width at this height: 28 down to y 30, then shrinking evenly to 0 at y 84. At y
        // 57 it is 14.
        const float half = y < 30 ? 28 : 28 * (1 - (y - 30) / 54);
        const float side = std::fabs(x - 32) - half;
        const float top = std::hypot(x - 32, y - 28) - 28;
        // Circle above y 28, straight sides below. At y 28 both distances are |x - 32| - 28, so
        // the two shapes join without a step.
        const float d = y < 28 ? top : side;
        Rgba c = Over(Rgba{0, 0, 0, 0}, Rgb8(120, 20, 30), 0.5f - d);
        // Adding 3 to the distance shrinks the same shape by 3 pixels, which leaves the dark layer
        // visible as an outline.
        c = Over(c, Mix(Rgb8(255, 90, 90), Rgb8(200, 30, 40), t), 0.5f - (d + 3));
        c = Over(c, Rgb8(255, 230, 120), 0.5f - (std::hypot(x - 32, y - 26) - 8));
        return c;
    });
    return s;
}

SpritePtr RewardArt::Card() {
    static SpritePtr s = painted::Paint("RewardCard", 400, 300, [](float x, float y) {
        Rgba c{0, 0, 0, 0};
        const float outer = RoundBox(x, y, 200, 150, 198, 148, 22);
        c = Over(c, Rgb8(190, 110, 20), 0.5f - outer);
        c = Over(c, Mix(Rgb8(255, 226, 120), Rgb8(255, 168, 60), y / 300), 0.5f - (outer + 6));
        // A dotted line inside the frame.
        const float ring = std::fabs(RoundBox(x, y, 200, 150, 182, 132, 14));
        // Measured along x + y, so one formula breaks up all four sides: along a straight side it
        // yields 7 pixels of line, then 7 of gap.
        const float along = std::fmod(x + y, 14.0f);
        if (along < 7) c = Over(c, Rgba{1, 1, 1, 0.8f}, 1.5f - ring);
        return c;
    });
    return s;
}

// Unlike the sprites above, this makes a new texture on each call, so two cards do not share
// pixels.
TexturePtr RewardArt::CardCover(int w, int h) {
    auto t = std::make_shared<Texture>();
    t->name = "RewardCardCover";
    t->width = w;
    t->height = h;
    t->rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            // The two waves add at most 0.16 either way, so v stays between 0.56 and 0.88. The
            // first is quick across x, about 7 pixels a period, and reads as brushing.
            float v = 0.72f + 0.1f * std::sin(fx * 0.9f + fy * 0.15f) + 0.06f * std::sin(fy * 0.45f);
            // Little coins in a grid.
            const float cx = std::fmod(fx + (static_cast<int>(fy / 16) % 2) * 8, 16.0f) - 8;
            // Cells are 16 pixels and the coordinates run from -8 to 8 around each centre. Every
            // second row is shifted by half a cell, which staggers the coins.
            const float cy = std::fmod(fy, 16.0f) - 8;
            const float coin = std::hypot(cx, cy);
            if (coin < 4.5f) v -= 0.14f * std::clamp(4.5f - coin, 0.0f, 1.0f);
            const size_t i = (static_cast<size_t>(y) * w + x) * 4;
            t->rgba[i] = painted::To8(v);
            // Slightly more green and more blue than red gives the grey its cool, metallic tint.
            t->rgba[i + 1] = painted::To8(v + 0.02f);
            t->rgba[i + 2] = painted::To8(v + 0.06f);
            t->rgba[i + 3] = 255;
        }
    return t;
}
