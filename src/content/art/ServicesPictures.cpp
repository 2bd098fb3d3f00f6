// The reward pictures (see ServicesPictures.h). Each is a few shapes with soft edges, drawn
// back to front into a 96 x 96 picture.
#include "content/art/ServicesPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "content/art/PaintedSprite.h"

using namespace engine;

namespace {

// Builds each reward icon by stacking coloured shapes on a floating-point canvas and turning the
// result into a sprite. IconOf looks in its map first and calls Draw only for an icon that is not
// there yet. Draw passes distance functions to Canvas::Shape, and Done converts the finished
// pixels to bytes. The order of the Shape calls is the stacking order, so moving a call changes
// what covers what. The map holds strong pointers, so a finished icon stays for the rest of the
// run.
constexpr int kSize = 96;

using painted::Rgba;

// Pixels are kept as floats with straight, not premultiplied, alpha and start fully transparent.
// Nothing is rounded until Done, so stacking many layers adds no banding.
class Canvas {
  public:
    Canvas() : px_(kSize * kSize, Rgba{0, 0, 0, 0}) {}
    // Paints `c` where `dist` (negative inside a shape, in pixels) says the shape is.
    void Shape(const std::function<float(float, float)>& dist, Rgba c) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // A pixel centre exactly on the edge is half covered; half a pixel further in it
                // is fully covered. The colour's own alpha then scales that, so translucent shapes
                // keep soft edges too.
                const float cover = std::clamp(0.5f - dist(x + 0.5f, y + 0.5f), 0.0f, 1.0f) * c.a;
                if (cover <= 0) continue;
                Rgba& p = px_[y * kSize + x];
                // The usual "over" rule: coverage 0.5 on top of alpha 0.5 gives 0.5 + 0.5 * 0.5 =
                // 0.75.
                const float a = cover + p.a * (1 - cover);
                auto mix = [&](float s, float d) {
                    // Dividing by the new alpha keeps the stored colour straight. White at 0.5
                    // over black at 0.5 gives 0.5 / 0.75, about 0.67.
                    return a > 0 ? (s * cover + d * p.a * (1 - cover)) / a : 0;
                };
                // All four values are worked out before p is overwritten, so each channel blends
                // with the old colour and the old alpha.
                p = {mix(c.r, p.r), mix(c.g, p.g), mix(c.b, p.b), a};
            }
    }
    SpritePtr Done(const char* name) const {
        auto t = std::make_shared<Texture>();
        t->name = name;
        t->width = t->height = kSize;
        t->rgba.resize(static_cast<size_t>(kSize) * kSize * 4);
        for (size_t i = 0; i < px_.size(); ++i) {
            // Pictures are stored top row first; the canvas above draws with y growing down.
            const Rgba& p = px_[i];
            auto to8 = [](float v) {
                return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            t->rgba[i * 4] = to8(p.r);
            t->rgba[i * 4 + 1] = to8(p.g);
            t->rgba[i * 4 + 2] = to8(p.b);
            t->rgba[i * 4 + 3] = to8(p.a);
        }
        auto s = std::make_shared<Sprite>();
        s->name = name;
        s->texture = t;
        return s;
    }

  private:
    std::vector<Rgba> px_;
};

// Captures by value, as the other shape helpers do, so the returned function stays valid after the
// helper's arguments are gone.
auto Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// r is the middle of the band: radius 19 with width 6 covers 16 to 22 pixels from the centre.
auto Ring(float cx, float cy, float r, float width) {
    return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - width / 2; };
}
auto Box(float cx, float cy, float hw, float hh, float round = 0) {
    return [=](float x, float y) {
        // hw and hh are half sizes that already include the rounding, so a larger `round` does not
        // make the box bigger.
        const float dx = std::abs(x - cx) - hw + round, dy = std::abs(y - cy) - hh + round;
        // The first term measures outside the inner box, the second inside it. For half width 42
        // and rounding 10, a point 47 to the right of the centre gives 15 - 10 = 5 pixels outside.
        return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - round;
    };
}
// A thick segment from (ax, ay) to (bx, by).
auto Segment(float ax, float ay, float bx, float by, float width) {
    return [=](float x, float y) {
        const float vx = bx - ax, vy = by - ay;
        // The nearest point on the line, held between the two ends, which gives the segment round
        // caps. The ends must differ, or this divides by zero.
        const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
        return std::hypot(x - ax - t * vx, y - ay - t * vy) - width / 2;
    };
}
// A triangle by its three corners (clockwise or not).
auto Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return [=](float x, float y) {
        auto edge = [&](float px, float py, float qx, float qy) {
            const float ex = qx - px, ey = qy - py;
            return ((x - px) * ey - (y - py) * ex) / std::hypot(ex, ey);
        };
        const float s = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax) > 0 ? -1.0f : 1.0f;
        return std::max({s * edge(ax, ay, bx, by), s * edge(bx, by, cx, cy), s * edge(cx, cy, ax, ay)});
    };
}

const Rgba kWhite{1, 1, 1, 1}, kGold{1.0f, 0.8f, 0.15f, 1}, kDarkGold{0.8f, 0.52f, 0.05f, 1},
    kPink{1.0f, 0.35f, 0.6f, 1}, kShade{0, 0, 0, 0.25f};

SpritePtr Draw(ServicesPictures::Icon icon) {
    using I = ServicesPictures::Icon;
    Canvas c;
    switch (icon) {
        case I::Lollipop:
            // The stick goes first, so the sweet drawn next hides its upper end.
            c.Shape(Segment(48, 50, 48, 90, 8), Rgba{0.95f, 0.93f, 0.88f, 1});
            c.Shape(Circle(48, 36, 30), kPink);
            c.Shape(Ring(48, 36, 19, 6), kWhite);
            c.Shape(Ring(48, 36, 8, 5), Rgba{1, 0.75f, 0.85f, 1});
            c.Shape(Circle(38, 24, 5), Rgba{1, 1, 1, 0.6f});
            break;
        case I::Hoverboard:
            // The shade sits 10 pixels below the deck, which then covers all but its lower strip.
            c.Shape(Box(48, 58, 44, 11, 11), kShade);
            c.Shape(Box(48, 48, 44, 12, 12), Rgba{0.2f, 0.7f, 1.0f, 1});
            c.Shape(Box(48, 45, 36, 4, 4), Rgba{0.75f, 0.95f, 1.0f, 1});
            c.Shape(Circle(24, 66, 7), Rgba{0.35f, 1.0f, 0.85f, 0.9f});
            c.Shape(Circle(72, 66, 7), Rgba{0.35f, 1.0f, 0.85f, 0.9f});
            break;
        case I::Wheel: {
            c.Shape(Circle(48, 50, 42), kDarkGold);
            const Rgba slices[] = {
                {0.95f, 0.3f, 0.3f, 1}, {0.3f, 0.75f, 1, 1}, {0.4f, 0.9f, 0.4f, 1}, {0.8f, 0.45f, 1, 1}};
            for (int i = 0; i < 8; ++i) {
                const float a0 = i * 0.785398f, a1 = a0 + 0.785398f;
                c.Shape(Triangle(48, 50, 48 + 40 * std::cos(a0), 50 + 40 * std::sin(a0),
                                 48 + 40 * std::cos(a1), 50 + 40 * std::sin(a1)),
                        slices[i % 4]);
            }
            c.Shape(Circle(48, 50, 9), kGold);
            c.Shape(Triangle(40, 2, 56, 2, 48, 18), kWhite);
            break;
        }
        case I::Coin:
            // The darker disc lies 4 pixels lower, so a crescent of it stays visible under the
            // face as the coin's thickness.
            c.Shape(Circle(48, 52, 40), kDarkGold);
            c.Shape(Circle(48, 48, 40), kGold);
            c.Shape(Ring(48, 48, 30, 5), Rgba{1, 0.92f, 0.5f, 1});
            c.Shape(Box(48, 48, 6, 16, 3), kDarkGold);
            break;
        case I::Video:
            c.Shape(Box(48, 48, 42, 30, 10), Rgba{0.95f, 0.25f, 0.3f, 1});
            c.Shape(Triangle(38, 30, 38, 66, 66, 48), kWhite);
            break;
        case I::NoConnection:
            // Two arcs over a dot: the upper halves of two rings.
            for (float r : {40.0f, 24.0f}) {
                auto ring = Ring(48, 64, r, 7);
                // Taking the larger of two distances keeps only what lies in both shapes: here the
                // ring and the area above y = 62.
                c.Shape([ring](float x, float y) { return std::max(ring(x, y), y - 62); },
                        Rgba{0.75f, 0.75f, 0.8f, 1});
            }
            c.Shape(Circle(48, 66, 7), Rgba{0.75f, 0.75f, 0.8f, 1});
            // The red bar comes last so that it crosses the arcs and the dot.
            c.Shape(Segment(16, 16, 80, 80, 8), Rgba{0.95f, 0.3f, 0.3f, 1});
            break;
        case I::Arrow:
            c.Shape(Triangle(20, 10, 76, 10, 48, 90), kWhite);
            c.Shape(Triangle(30, 16, 66, 16, 48, 72), kGold);
            break;
    }
    // Indexed by the enum's value, so the names must follow the order of Icon in the header, and a
    // new icon needs its name at the same position.
    static const char* names[] = {"IconLollipop", "IconHoverboard",   "IconWheel", "IconCoin",
                                  "IconVideo",    "IconNoConnection", "IconArrow"};
    return c.Done(names[static_cast<int>(icon)]);
}

}  // namespace

SpritePtr ServicesPictures::IconOf(Icon icon) {
    static std::map<Icon, SpritePtr> made;
    auto it = made.find(icon);
    if (it != made.end()) return it->second;
    return made[icon] = Draw(icon);
}
