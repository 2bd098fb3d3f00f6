// The menu's drawn pictures (see MenuArt.h). Shapes are distance functions painted with a soft
// one-pixel edge, so every icon is crisp at its shown size.
#include "content/art/MenuArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/art/PaintedSprite.h"

using namespace engine;

namespace {

using painted::Rgba;
// Turns 0 to 255 channels into the 0 to 1 floats that the painting uses, without clamping. Being
// constexpr, it can build the palette constants below. Example: Rgb8(255, 196, 36) gives about (1,
// 0.77, 0.14) with alpha 1.
constexpr Rgba Rgb8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// "Over" blend of a layer with coverage `k` onto `dst`.
Rgba Over(Rgba dst, Rgba src, float k) {
    // From here on `k` is the layer's effective opacity: its coverage, held to 0 to 1, times its
    // own alpha. A layer of alpha 0.8 at half coverage counts as 0.4.
    k = std::clamp(k, 0.0f, 1.0f) * src.a;
    const float a = k + dst.a * (1 - k);
    // Both layers are fully transparent here, and the division by `a` below would be 0 / 0.
    if (a <= 0) return {0, 0, 0, 0};
    // Weights both colours by their alpha and divides by the total, so the result is a plain
    // colour, not one premultiplied by alpha. Over an empty pixel the source colour therefore
    // stays pure, with no dark fringe: white at k = 0.3 gives white with alpha 0.3.
    auto ch = [&](float s, float d) { return (s * k + d * dst.a * (1 - k)) / a; };
    return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), a};
}

// Straight blend from `a` to `b` in all four channels, alpha included. `t` is clamped, so values
// past either end stay at that end's colour.
Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// ---- Distances (negative inside), in pixels ----
float Circle(float x, float y, float cx, float cy, float r) {
    // Zero on the rim and -r at the centre. Taking fabs of this and subtracting a width turns the
    // disc into a ring, a trick that many icons below use.
    return std::hypot(x - cx, y - cy) - r;
}
// `hw` and `hh` are half sizes that already include the rounding. The box is shrunk by `r` and the
// distance then grown back by `r`. Example: hw 20, r 5, a point 20 to the right of the centre: qx
// = 5, qy is negative, so 5 + 0 - 5 = 0, on the edge. Keep `r` within the smaller half size;
// beyond that the ends no longer reach their stated width.
float RoundBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}
// A stroke with round ends, where `w` is half its thickness. The ends stick out by `w` too: from x
// 20 to 44 with w 4 it covers 16 to 48.
float Segment(float x, float y, float ax, float ay, float bx, float by, float w) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // `t` is the nearest place along the stroke, clamped so that points past an end measure to
    // that end. The small floor on the divisor keeps a zero-length stroke from dividing by zero;
    // it becomes a dot.
    const float t = std::clamp((px * dx + py * dy) / std::max(dx * dx + dy * dy, 1e-6f), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t) - w;
}
// A five-pointed star with one tip towards smaller y. `inner` is the notch radius as a share of
// `r`: r 27 and 0.45 give tips at 27 and notches at 12.15. The result is the gap measured along
// the ray from the centre, not the true nearest distance, so only its sign and zero line are
// exact.
float Star(float x, float y, float cx, float cy, float r, float inner) {
    const float pi = 3.14159265f;
    const float a = std::atan2(x - cx, cy - y);
    // Adding a full turn keeps the angle positive, as fmod would otherwise return a negative
    // remainder. `t` runs from 0 to 1 between two neighbouring tips.
    float t = std::fmod(a + 2 * pi, 2 * pi / 5) / (2 * pi / 5);
    // Folds the sector at its middle, so both flanks of a tip share one formula: 0 is the tip and
    // 0.5 the notch.
    t = t > 0.5f ? 1 - t : t;
    const float edge = r - (r - inner * r) * (t * 2);
    return std::hypot(x - cx, y - cy) - edge;
}
// Spreads the edge over one pixel: a distance of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0. This
// relies on distances being in pixels; a shape whose distance grows more slowly gets a softer
// edge.
float Cover(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

using Painter = std::function<Rgba(float x, float y)>;

// All pictures here, framed faces, icons and the spotlight alike, pass through this one call.
SpritePtr Paint(const std::string& name, int w, int h, const Painter& paint) {
    return painted::Paint(name, w, h, paint);
}

// A framed rounded rectangle; the corners plus a pixel are the sliced border.
SpritePtr Framed(const std::string& name, int w, int h, float radius, float frame, Rgba edge, Rgba top,
                 Rgba bottom, bool gloss) {
    // Captures by value, so the painter carries its own copies of the sizes and colours.
    SpritePtr s = Paint(name, w, h, [=](float x, float y) {
        // The half sizes equal half the picture, so the frame's outer edge touches all four sides
        // without a margin.
        const float outer = RoundBox(x, y, w / 2.0f, h / 2.0f, w / 2.0f, h / 2.0f, radius);
        // Moves the edge in by `frame` and takes the same amount off the radius, which keeps the
        // frame equally thick round the corners. `radius` must be at least `frame`.
        const float inner =
            RoundBox(x, y, w / 2.0f, h / 2.0f, w / 2.0f - frame, h / 2.0f - frame, radius - frame);
        Rgba fill = Mix(top, bottom, y / h);
        // A hard step just above the middle: the upper 48 percent is moved 16 percent towards
        // white, the rest is left as the plain gradient.
        if (gloss && y < h * 0.48f) fill = Mix(fill, Rgba{1, 1, 1, 1}, 0.16f);
        // Where the inner box covers nothing the edge colour remains, so the frame is simply what
        // the fill leaves over.
        Rgba c = Mix(edge, fill, Cover(inner));
        c.a = Cover(outer);
        return c;
    });
    // The corner curve has to lie wholly inside the border, or stretching would distort it. The
    // extra pixel leaves room for the soft edge. Example: radius 18 keeps 19 pixels, so a 96 x 64
    // face has a middle of 58 x 26 to stretch.
    const float keep = std::ceil(radius) + 1;
    // Half the size is the upper limit, so that two opposite borders together cannot exceed the
    // picture.
    s->border[0] = s->border[2] = std::min(keep, static_cast<float>(w / 2));
    s->border[1] = s->border[3] = std::min(keep, static_cast<float>(h / 2));
    return s;
}

// Builds a picture on the first request for its key and hands back the stored pointer afterwards;
// `make` does not run again. Whatever `make` returns is stored, so a key must name everything that
// changes the picture, as the tone and icon numbers do below.
template <class Make>
SpritePtr Once(const std::string& key, Make make) {
    // Lives until the program ends and so keeps its sprites. As a static in a template, it exists
    // once per type of `make`, which means once per calling lambda: equal keys from two different
    // callers do not meet. It is used without a lock, so calls must not overlap on several
    // threads.
    static std::map<std::string, SpritePtr> made;
    auto it = made.find(key);
    if (it != made.end()) return it->second;
    SpritePtr s = make();
    made.emplace(key, s);
    return s;
}

constexpr Rgba kWhite = Rgb8(255, 255, 255), kOutline = Rgb8(28, 36, 74), kGold = Rgb8(255, 196, 36),
               kGoldDark = Rgb8(206, 128, 12), kRed = Rgb8(226, 62, 58), kBlue = Rgb8(58, 132, 230),
               kGreen = Rgb8(76, 186, 74), kGrey = Rgb8(150, 158, 176), kPurple = Rgb8(150, 88, 214),
               kSky = Rgb8(120, 200, 255), kBrown = Rgb8(150, 92, 44);

// One icon: layers painted in order onto a transparent 64 x 64 picture.
struct Layer {
    // Follows the distance rule above: negative inside, in pixels. A large value such as 99 means
    // "not here" and gives no coverage.
    std::function<float(float, float)> shape;
    // Its alpha is multiplied by the coverage, so highlights can be see-through.
    Rgba color;
};

// An outlined shape: the dark outline two pixels wider, then the shape.
void Outlined(std::vector<Layer>& out, std::function<float(float, float)> shape, Rgba color) {
    // Subtracting from a distance pushes the edge outwards by that much: a disc of radius 25 gets
    // an outline disc of radius 27.5. The outline goes in first, so the shape hides all but its
    // rim, yet it still lies over earlier layers and so separates overlapping parts.
    out.push_back({[shape](float x, float y) { return shape(x, y) - 2.5f; }, kOutline});
    out.push_back({shape, color});
}

// The painter holds its own copy of the list. For a pixel it runs through all layers from first to
// last, so a later layer covers an earlier one, and the cost grows with the number of layers.
SpritePtr Build(const std::string& name, const std::vector<Layer>& list) {
    return Paint(name, 64, 64, [list](float x, float y) {
        Rgba c{0, 0, 0, 0};
        for (const Layer& l : list) c = Over(c, l.color, Cover(l.shape(x, y)));
        return c;
    });
}

// Fills a layer list for the icon and paints it. Coordinates run from 0 to 64 with the centre at
// 32, and anything beyond is cut off. Several cases share one drawing, some of them differing by a
// colour. A value without a case would leave the list empty and give a fully transparent picture.
SpritePtr MakeIcon(MenuArt::Icon icon) {
    using I = MenuArt::Icon;
    std::vector<Layer> L;
    // A bare layer without an outline, for details that sit on top of an outlined shape.
    auto add = [&L](std::function<float(float, float)> f, Rgba c) { L.push_back({std::move(f), c}); };
    auto outlined = [&L](std::function<float(float, float)> f, Rgba c) { Outlined(L, std::move(f), c); };
    switch (icon) {
        case I::Coin:
        case I::CoinStack: {
            // The shapes in here capture by value, because they are called only in Build, when
            // this lambda's arguments are long gone.
            auto coin = [&](float cx, float cy, float r) {
                outlined([=](float x, float y) { return Circle(x, y, cx, cy, r); }, kGoldDark);
                // The face is 3 smaller and one pixel higher than the disc, which makes the rim
                // look thick below. For radius 25 at 32, 32 the rim shows 2 pixels at the top and
                // 4 at the bottom.
                add([=](float x, float y) { return Circle(x, y, cx, cy - 1, r - 3); }, kGold);
                // A ring 3.2 pixels wide. Its radius scales with the coin, 13.75 for the large
                // one, while the line width stays fixed.
                add([=](float x, float y) { return std::fabs(Circle(x, y, cx, cy - 1, r * 0.55f)) - 1.6f; },
                    kGoldDark);
                add(
                    [=](float x, float y) {
                        return Segment(x, y, cx - r * 0.45f, cy - r * 0.5f, cx - r * 0.15f, cy - r * 0.7f,
                                       1.8f);
                    },
                    Rgba{1, 1, 1, 0.8f});
            };
            if (icon == I::Coin) {
                coin(32, 32, 25);
            } else {
                coin(22, 40, 16);
                coin(42, 42, 16);
                // Added last so that it overlaps the two lower coins.
                coin(32, 24, 17);
            }
            break;
        }
        case I::Key:
            // The game's key is a lollipop, as the revive boxes draw it: a pink swirl on a stick.
            outlined([](float x, float y) { return Segment(x, y, 32, 40, 32, 60, 3); }, Rgb8(240, 222, 186));
            // Comes after the stick, whose top end at y 40 is hidden behind this disc, which
            // reaches down to 45.
            outlined([](float x, float y) { return Circle(x, y, 32, 25, 20); }, Rgb8(255, 86, 150));
            add([](float x, float y) { return std::fabs(Circle(x, y, 32, 25, 13)) - 2.2f; },
                Rgb8(255, 236, 244));
            add([](float x, float y) { return std::fabs(Circle(x, y, 32, 25, 6)) - 2; }, Rgb8(255, 236, 244));
            add([](float x, float y) { return Circle(x, y, 25, 17, 3.5f); }, Rgba{1, 1, 1, 0.75f});
            break;
        case I::Board:
            outlined(
                [](float x, float y) {
                    // A long rounded board on a slant.
                    const float c = std::cos(-0.5f), s = std::sin(-0.5f);
                    // Turns the point about the centre by half a radian, about 29 degrees, so that
                    // the board can be measured as a level box. A rotation keeps lengths, so the
                    // distance is still in pixels.
                    const float u = (x - 32) * c - (y - 32) * s, v = (x - 32) * s + (y - 32) * c;
                    return RoundBox(u, v, 0, 0, 27, 9, 9);
                },
                Rgb8(255, 92, 120));
            add(
                [](float x, float y) {
                    // The same angle and centre as the board's body; change them together, or the
                    // stripe no longer runs along it.
                    const float c = std::cos(-0.5f), s = std::sin(-0.5f);
                    const float u = (x - 32) * c - (y - 32) * s, v = (x - 32) * s + (y - 32) * c;
                    return RoundBox(u, v, 0, 0, 18, 2, 2);
                },
                kWhite);
            break;
        case I::Gear:
            outlined(
                [](float x, float y) {
                    const float a = std::atan2(y - 32, x - 32);
                    // The cosine repeats eight times a turn, one tooth each. Multiplying by 3 and
                    // clamping flattens tips and gaps: the radius stays at 26 on a tooth and 16 in
                    // a gap, with short slopes between.
                    const float teeth = 21 + 5 * std::clamp(std::cos(a * 8) * 3, -1.0f, 1.0f);
                    return std::hypot(x - 32, y - 32) - teeth;
                },
                Rgb8(214, 222, 236));
            add([](float x, float y) { return Circle(x, y, 32, 32, 8); }, kOutline);
            break;
        case I::Star:
        case I::Sparkle:
            // Centred at y 34 because a star reaches further up than down: its tip is at 7 and its
            // lower points near 56, which balances it in the picture.
            outlined([](float x, float y) { return Star(x, y, 32, 34, 27, 0.45f); }, kGold);
            add([](float x, float y) { return Star(x, y, 30, 30, 10, 0.45f); }, Rgba{1, 1, 1, 0.55f});
            break;
        case I::Share:
        case I::Invite: {
            outlined(
                [](float x, float y) {
                    // The smallest distance joins shapes into one, so a single outline runs round
                    // the whole and none crosses the joints. Most multi-part shapes below use
                    // this.
                    return std::min({Segment(x, y, 20, 32, 44, 18, 3), Segment(x, y, 20, 32, 44, 46, 3)});
                },
                kWhite);
            // The dots come after the strokes and cover their ends. `c` is copied into the shape,
            // as the loop variable does not outlive its round.
            for (auto c : {std::array<float, 2>{20, 32}, {44, 18}, {44, 46}})
                outlined([=](float x, float y) { return Circle(x, y, c[0], c[1], 8); },
                         icon == I::Share ? kBlue : kGreen);
            break;
        }
        case I::Cart:
            outlined([](float x, float y) { return RoundBox(x, y, 32, 36, 20, 16, 5); }, Rgb8(255, 132, 56));
            // Painted over the body, so the lower part of the ring, down to about y 32, shows in
            // front of it.
            outlined([](float x, float y) { return std::fabs(Circle(x, y, 32, 20, 10)) - 2.5f; }, kWhite);
            add([](float x, float y) { return RoundBox(x, y, 32, 34, 12, 2, 2); }, Rgba{1, 1, 1, 0.7f});
            break;
        case I::Hero:
            outlined([](float x, float y) { return Circle(x, y, 32, 22, 12); }, Rgb8(255, 210, 170));
            outlined([](float x, float y) { return RoundBox(x, y, 32, 50, 20, 12, 10); }, kBlue);
            add([](float x, float y) { return RoundBox(x, y, 32, 12, 13, 5, 4); }, kRed);
            break;
        case I::Trophy:
            outlined(
                [](float x, float y) {
                    // Cup, stem and foot overlap one another, so they merge into one silhouette.
                    return std::min({RoundBox(x, y, 32, 24, 16, 14, 10), RoundBox(x, y, 32, 44, 4, 8, 1),
                                     RoundBox(x, y, 32, 52, 13, 4, 2)});
                },
                kGold);
            outlined(
                [](float x, float y) {
                    return std::min(std::fabs(Circle(x, y, 14, 24, 7)) - 2.2f,
                                    std::fabs(Circle(x, y, 50, 24, 7)) - 2.2f);
                },
                kGold);
            add([](float x, float y) { return Star(x, y, 32, 24, 8, 0.45f); }, kWhite);
            break;
        case I::Crown:
            outlined(
                [](float x, float y) {
                    const float base = RoundBox(x, y, 32, 44, 22, 8, 3);
                    // Three upright strokes form the points, and the box fills the gaps between
                    // their lower ends.
                    const float peaks =
                        std::min({Segment(x, y, 12, 40, 10, 18, 4), Segment(x, y, 32, 40, 32, 14, 4),
                                  Segment(x, y, 52, 40, 54, 18, 4), RoundBox(x, y, 32, 34, 20, 8, 2)});
                    return std::min(base, peaks);
                },
                kGold);
            add([](float x, float y) { return Circle(x, y, 32, 44, 4); }, kRed);
            break;
        case I::Wheel:
            outlined([](float x, float y) { return Circle(x, y, 32, 32, 26); }, kWhite);
            add(
                [](float x, float y) {
                    const float a = std::atan2(y - 32, x - 32);
                    // atan2 can be negative, so 7 pi is added to keep fmod's input positive. It is
                    // 21 whole periods of pi / 3 and therefore shifts nothing. The first half of
                    // each 60 degree period is red, which makes six wedges of 30 degrees.
                    const bool part = std::fmod(a + 7 * 3.14159265f, 3.14159265f / 3) < 3.14159265f / 6;
                    return part ? Circle(x, y, 32, 32, 22) : 99.0f;
                },
                kRed);
            add(
                [](float x, float y) {
                    const float a = std::atan2(y - 32, x - 32);
                    // The exact opposite of the red test, so a pixel belongs to one of the two
                    // colours and no gap or overlap appears.
                    const bool part = std::fmod(a + 7 * 3.14159265f, 3.14159265f / 3) >= 3.14159265f / 6;
                    return part ? Circle(x, y, 32, 32, 22) : 99.0f;
                },
                kGold);
            // The hub goes on last and hides the point where the wedges meet.
            outlined([](float x, float y) { return Circle(x, y, 32, 32, 6); }, kWhite);
            break;
        case I::Flag:
        case I::Target:
            outlined([](float x, float y) { return Circle(x, y, 32, 32, 25); }, kRed);
            add([](float x, float y) { return Circle(x, y, 32, 32, 17); }, kWhite);
            add([](float x, float y) { return Circle(x, y, 32, 32, 9); }, kRed);
            break;
        case I::Bolt:
            outlined(
                [](float x, float y) {
                    return std::min({Segment(x, y, 38, 6, 22, 34, 5), Segment(x, y, 22, 34, 42, 30, 5),
                                     Segment(x, y, 42, 30, 26, 58, 5)});
                },
                kGold);
            break;
        case I::List:
            outlined([](float x, float y) { return RoundBox(x, y, 32, 32, 20, 25, 5); }, kWhite);
            for (float row : {20.0f, 32.0f, 44.0f}) {
                // The two strokes of a tick meet at (24, row + 4). `row` is captured by value for
                // the same reason as in the coins.
                add([=](float x, float y) { return Segment(x, y, 20, row, 24, row + 4, 2.2f); }, kGreen);
                add([=](float x, float y) { return Segment(x, y, 24, row + 4, 28, row - 3, 2.2f); }, kGreen);
                add([=](float x, float y) { return Segment(x, y, 33, row, 44, row, 2.2f); }, kGrey);
            }
            break;
        case I::Box:
            outlined([](float x, float y) { return RoundBox(x, y, 32, 38, 22, 18, 3); }, kPurple);
            outlined([](float x, float y) { return RoundBox(x, y, 32, 20, 25, 6, 3); }, Rgb8(180, 120, 240));
            // Runs from y 12 to 56 and is added last, so the ribbon crosses both lid and body.
            add([](float x, float y) { return RoundBox(x, y, 32, 34, 4, 22, 1); }, kGold);
            break;
        case I::Rocket:
        case I::HeadStart:
            outlined(
                [](float x, float y) {
                    return std::min(RoundBox(x, y, 32, 30, 10, 20, 10), Segment(x, y, 32, 6, 32, 14, 4));
                },
                icon == I::Rocket ? Rgb8(230, 230, 240) : kWhite);
            outlined(
                [](float x, float y) {
                    // The fins are a separate outlined shape, so their dark edge sets them apart
                    // from the body they overlap.
                    return std::min(Segment(x, y, 22, 40, 14, 52, 4), Segment(x, y, 42, 40, 50, 52, 4));
                },
                kRed);
            add([](float x, float y) { return Circle(x, y, 32, 26, 5); }, kSky);
            add([](float x, float y) { return Segment(x, y, 32, 52, 32, 60, 4); }, Rgb8(255, 140, 30));
            break;
        case I::Sneaker:
            outlined(
                [](float x, float y) {
                    return std::min(RoundBox(x, y, 30, 40, 22, 10, 8), RoundBox(x, y, 20, 28, 10, 12, 6));
                },
                Rgb8(232, 40, 40));  // red, as the sneakers on the track and on the hero
            add([](float x, float y) { return RoundBox(x, y, 30, 48, 22, 3, 2); }, kWhite);
            add([](float x, float y) { return Segment(x, y, 46, 24, 56, 18, 2.5f); }, kWhite);
            add([](float x, float y) { return Segment(x, y, 46, 32, 58, 30, 2.5f); }, kWhite);
            break;
        case I::Magnet:
            outlined(
                [](float x, float y) {
                    const float ring = std::fabs(Circle(x, y, 32, 30, 16)) - 7;
                    return y > 30 ? std::max(ring, -(y - 30)) : ring;
                },
                kRed);
            outlined(
                [](float x, float y) {
                    return std::min(RoundBox(x, y, 16, 50, 7, 6, 1), RoundBox(x, y, 48, 50, 7, 6, 1));
                },
                Rgb8(220, 226, 236));
            break;
        case I::Multiplier:
            outlined([](float x, float y) { return Circle(x, y, 32, 32, 25); }, kPurple);
            add(
                [](float x, float y) {
                    return std::min(Segment(x, y, 24, 22, 40, 42, 3.5f), Segment(x, y, 40, 22, 24, 42, 3.5f));
                },
                kWhite);
            break;
        case I::Hoverbike:
            outlined([](float x, float y) { return RoundBox(x, y, 32, 36, 26, 8, 8); }, kSky);
            outlined([](float x, float y) { return RoundBox(x, y, 26, 24, 10, 6, 5); }, kBlue);
            add([](float x, float y) { return RoundBox(x, y, 32, 50, 18, 2, 2); }, Rgb8(120, 255, 240));
            break;
        case I::Balloon:
            outlined([](float x, float y) { return Circle(x, y, 24, 24, 14); }, kRed);
            outlined([](float x, float y) { return Circle(x, y, 42, 28, 13); }, kBlue);
            add(
                [](float x, float y) {
                    // Each string starts at the lowest point of its balloon, 24 + 14 = 38 and 28 +
                    // 13 = 41, and both end at (32, 58). Move them along with the balloons.
                    return std::min(Segment(x, y, 24, 38, 32, 58, 1.2f), Segment(x, y, 42, 41, 32, 58, 1.2f));
                },
                kOutline);
            break;
        case I::Booster:
            outlined([](float x, float y) { return Circle(x, y, 32, 32, 25); }, kGreen);
            add(
                [](float x, float y) {
                    return std::min({Segment(x, y, 32, 46, 32, 18, 4), Segment(x, y, 32, 18, 21, 29, 4),
                                     Segment(x, y, 32, 18, 43, 29, 4)});
                },
                kWhite);
            break;
        case I::Video:
            outlined([](float x, float y) { return RoundBox(x, y, 32, 32, 25, 18, 6); }, kRed);
            add(
                [](float x, float y) {
                    // A play triangle pointing right.
                    const float d1 = (x - 26) * -1, d2 = (y - 32) * 0.55f - (42 - x) * 0.5f,
                                d3 = -(y - 32) * 0.55f - (42 - x) * 0.5f;
                    // The largest distance keeps only what lies inside all three half planes. The
                    // left side is x = 26 and the tip is at (42, 32); at x = 26 the height is 8 /
                    // 0.55, about 14.5 either way. The slanted sides grow by only about 0.74 per
                    // pixel, so their edge is slightly softer.
                    return std::max({d1, d2, d3});
                },
                kWhite);
            break;
        case I::Plus:
            outlined([](float x, float y) { return Circle(x, y, 32, 32, 24); }, kGreen);
            add(
                [](float x, float y) {
                    return std::min(Segment(x, y, 32, 20, 32, 44, 4), Segment(x, y, 20, 32, 44, 32, 4));
                },
                kWhite);
            break;
        case I::Back:
            outlined(
                [](float x, float y) {
                    // All three strokes start at (18, 32), which gives the arrow one rounded tip.
                    return std::min({Segment(x, y, 18, 32, 46, 32, 5), Segment(x, y, 18, 32, 31, 19, 5),
                                     Segment(x, y, 18, 32, 31, 45, 5)});
                },
                kWhite);
            break;
        case I::Close:
            outlined([](float x, float y) { return Circle(x, y, 32, 32, 24); }, kRed);
            add(
                [](float x, float y) {
                    return std::min(Segment(x, y, 23, 23, 41, 41, 4), Segment(x, y, 41, 23, 23, 41, 4));
                },
                kWhite);
            break;
        case I::Music:
            outlined(
                [](float x, float y) {
                    return std::min({Circle(x, y, 20, 46, 8), Circle(x, y, 44, 42, 8),
                                     Segment(x, y, 27, 46, 27, 16, 3), Segment(x, y, 51, 42, 51, 12, 3),
                                     Segment(x, y, 27, 16, 51, 12, 4)});
                },
                kWhite);
            break;
        case I::Speaker:
            outlined(
                [](float x, float y) {
                    return std::min(RoundBox(x, y, 18, 32, 7, 9, 2), Segment(x, y, 20, 32, 34, 18, 6) - 0.0f);
                },
                kWhite);
            outlined([](float x, float y) { return Segment(x, y, 20, 32, 34, 46, 6); }, kWhite);
            add(
                [](float x, float y) {
                    const float r = std::fabs(Circle(x, y, 30, 32, 20)) - 2;
                    // Keeps only the right-hand part of the ring, as an arc. The cut at x = 42 is
                    // abrupt, without a soft edge.
                    return x < 42 ? 99.0f : r;
                },
                kWhite);
            break;
        case I::Globe:
            outlined([](float x, float y) { return Circle(x, y, 32, 32, 25); }, kSky);
            add(
                [](float x, float y) {
                    // The middle term is a narrow ellipse: stretching x by 2.2 before measuring
                    // gives it a half width of 25 / 2.2, about 11.4. Dividing the result by 2.2
                    // brings the line back to 3 pixels at its sides; near the top and bottom it
                    // comes out thicker.
                    return std::min({std::fabs(Circle(x, y, 32, 32, 25)) - 1.5f,
                                     std::fabs(std::hypot((x - 32) * 2.2f, y - 32) - 25) / 2.2f - 1.5f,
                                     std::fabs(y - 32) - 1.5f});
                },
                kBlue);
            break;
        case I::Bell:
            outlined(
                [](float x, float y) {
                    return std::min({RoundBox(x, y, 32, 32, 16, 18, 14), RoundBox(x, y, 32, 46, 22, 4, 3),
                                     Circle(x, y, 32, 54, 5)});
                },
                kGold);
            break;
        case I::Curve:
            outlined(
                [](float x, float y) {
                    const float r = std::fabs(Circle(x, y, 32, 64, 40)) - 5;
                    // Cuts the ring off below y = 50. As the ring's centre is at y 64, just an
                    // arch is left, with its crest about y 19.
                    return std::max(r, y - 50);
                },
                kGreen);
            add(
                [](float x, float y) {
                    // The same circle and cut as the green band, so the thin line stays in its
                    // middle.
                    const float r = std::fabs(Circle(x, y, 32, 64, 40)) - 1.2f;
                    return std::max(r, y - 50);
                },
                kWhite);
            break;
        case I::Lock:
            // A padlock: a shackle over a gold body with a keyhole.
            outlined([](float x, float y) { return std::fabs(RoundBox(x, y, 32, 24, 12, 14, 12)) - 3.5f; },
                     kGrey);
            // Covers the lower part of the shackle, which is drawn as a closed loop down to y 38.
            outlined([](float x, float y) { return RoundBox(x, y, 32, 40, 19, 14, 5); }, kGold);
            add(
                [](float x, float y) {
                    return std::min(Circle(x, y, 32, 37, 4.5f), Segment(x, y, 32, 38, 32, 47, 2));
                },
                kOutline);
            break;
        case I::Tick:
            outlined([](float x, float y) { return Circle(x, y, 32, 32, 24); }, kGreen);
            add(
                [](float x, float y) {
                    return std::min(Segment(x, y, 20, 33, 29, 42, 4.5f), Segment(x, y, 29, 42, 45, 23, 4.5f));
                },
                kWhite);
            break;
        case I::Shield:
            outlined(
                [](float x, float y) {
                    return std::min(RoundBox(x, y, 32, 24, 20, 14, 4), Segment(x, y, 32, 52, 32, 30, 14));
                },
                kBlue);
            add(
                [](float x, float y) {
                    return std::min(Segment(x, y, 24, 32, 30, 40, 3), Segment(x, y, 30, 40, 42, 24, 3));
                },
                kWhite);
            break;
        case I::Exit:
            outlined([](float x, float y) { return std::fabs(RoundBox(x, y, 26, 32, 14, 22, 3)) - 2.5f; },
                     kWhite);
            outlined(
                [](float x, float y) {
                    // Added after the door frame, so the arrow passes in front of its right-hand
                    // side at x 40.
                    return std::min({Segment(x, y, 30, 32, 54, 32, 4), Segment(x, y, 54, 32, 46, 24, 4),
                                     Segment(x, y, 54, 32, 46, 40, 4)});
                },
                kRed);
            break;
        case I::Hand:
            outlined(
                [](float x, float y) {
                    // The fingers start inside the palm box, so palm and fingers join into one
                    // outline.
                    return std::min({RoundBox(x, y, 32, 42, 16, 14, 8), Segment(x, y, 22, 40, 22, 18, 4),
                                     Segment(x, y, 30, 38, 30, 12, 4), Segment(x, y, 38, 38, 38, 14, 4),
                                     Segment(x, y, 46, 40, 46, 22, 4)});
                },
                Rgb8(255, 210, 170));
            break;
    }
    // The name uses the enum's number, so icons that share a case still get pictures of their own,
    // and reordering the enum changes the names.
    return Build("MenuIcon" + std::to_string(static_cast<int>(icon)), L);
}

// The frame colour and the two ends of the vertical gradient, as Framed takes them.
struct ToneColors {
    Rgba edge, top, bottom;
};
ToneColors ColorsOf(MenuArt::Tone tone) {
    using T = MenuArt::Tone;
    switch (tone) {
        case T::Orange:
            return {Rgb8(150, 62, 10), Rgb8(255, 190, 60), Rgb8(244, 116, 24)};
        case T::Blue:
            return {Rgb8(22, 52, 128), Rgb8(96, 170, 255), Rgb8(40, 102, 214)};
        case T::Green:
            return {Rgb8(24, 98, 30), Rgb8(140, 226, 90), Rgb8(52, 164, 56)};
        case T::Purple:
            return {Rgb8(70, 30, 120), Rgb8(190, 130, 255), Rgb8(118, 64, 206)};
        case T::Red:
            return {Rgb8(120, 20, 24), Rgb8(255, 120, 110), Rgb8(212, 46, 46)};
        case T::Grey:
            return {Rgb8(70, 76, 92), Rgb8(200, 206, 218), Rgb8(140, 148, 166)};
        case T::Dark:
            return {Rgb8(10, 16, 40), Rgb8(44, 58, 104), Rgb8(24, 34, 72)};
        case T::Cream:
            return {Rgb8(170, 150, 110), Rgb8(255, 252, 242), Rgb8(240, 232, 212)};
    }
    // Reached only by a value outside the tones listed above; it gives a plain white face with a
    // dark frame.
    return {kOutline, kWhite, kWhite};
}

}  // namespace

// The tone's number is part of the key, so a tone is painted on its first use and shared from then
// on.
SpritePtr MenuArt::ButtonFace(Tone tone) {
    return Once("Button" + std::to_string(static_cast<int>(tone)), [tone] {
        const ToneColors c = ColorsOf(tone);
        return Framed("MenuButton", 96, 64, 18, 3, c.edge, c.top, c.bottom, true);
    });
}

// Radius 24 gives borders of 25, which leaves a middle of 78 x 78 pixels to stretch.
SpritePtr MenuArt::BoxPanel() {
    return Once("BoxPanel", [] {
        return Framed("MenuBoxPanel", 128, 128, 24, 4, Rgb8(28, 44, 104), Rgb8(255, 252, 244),
                      Rgb8(232, 226, 208), false);
    });
}

// The same size, radius, frame and gloss as a button face, but with fixed blue colours.
SpritePtr MenuArt::TitleStrip() {
    return Once("TitleStrip", [] {
        return Framed("MenuTitleStrip", 96, 64, 18, 3, Rgb8(22, 52, 128), Rgb8(100, 168, 250),
                      Rgb8(44, 100, 206), true);
    });
}

SpritePtr MenuArt::RowCard() {
    return Once("RowCard", [] {
        return Framed("MenuRowCard", 64, 64, 14, 2, Rgb8(168, 180, 212), Rgb8(255, 255, 255),
                      Rgb8(232, 238, 250), false);
    });
}

// Radius 23 on a height of 48 makes the ends almost half circles. The borders come to 24 on all
// sides, which uses up the full height, so only the 16 middle columns are left between them.
SpritePtr MenuArt::CounterPill() {
    return Once("CounterPill", [] {
        return Framed("MenuCounterPill", 64, 48, 23, 2, Rgba{0, 0, 0, 0.55f}, Rgba{0.05f, 0.08f, 0.2f, 0.62f},
                      Rgba{0.02f, 0.04f, 0.12f, 0.7f}, false);
    });
}

// Has no picture of its own: it returns the cached button faces, so a change to those tones shows
// here too.
SpritePtr MenuArt::SwitchFace(bool on) {
    return on ? ButtonFace(Tone::Green) : ButtonFace(Tone::Grey);
}

SpritePtr MenuArt::Spotlight() {
    return Once("Spotlight", [] {
        // Warm light falling from above onto a round floor, fading out to the edges.
        return Paint("MenuSpotlight", 128, 160, [](float x, float y) {
            // The light cone widens downwards: its half width is 18 at the top and about 69 at the
            // bottom, where it is wider than the picture. The value falls evenly from 1 on the
            // axis to 0 at the cone's edge.
            const float beam = std::clamp(1 - std::fabs(x - 64) / (18 + y * 0.32f), 0.0f, 1.0f);
            // An ellipse 58 wide and 16 high on either side of (64, 136), brightest at its centre.
            // It ends at y 152, inside the picture.
            const float floor = std::clamp(1 - std::hypot((x - 64) / 58, (y - 136) / 16), 0.0f, 1.0f);
            // Squaring the beam softens its sides, and the last factor raises its peak from 0.21
            // at the top to 0.42 at the bottom. The stronger of the two lights wins instead of
            // their sum, so alpha stays at 0.9 or less.
            const float a = std::max(beam * beam * 0.42f * (0.5f + y / 320), floor * 0.9f);
            // Only alpha varies; the colour is the same everywhere, so the faded edges keep their
            // warm tint.
            return Rgba{1, 0.92f, 0.66f, a};
        });
    });
}

// The layer list is built and painted on the first request for an icon only; later calls cost a
// map lookup.
SpritePtr MenuArt::IconOf(Icon icon) {
    return Once("Icon" + std::to_string(static_cast<int>(icon)), [icon] { return MakeIcon(icon); });
}

Color MenuArt::Ink() {
    return Color::FromRGBA8(36, 42, 72);
}
Color MenuArt::Gold() {
    return Color::FromRGBA8(255, 214, 70);
}
// With an ordinary alpha blend, 0.62 leaves about 38 percent of what lies behind visible.
Color MenuArt::Backdrop() {
    return Color{0.02f, 0.03f, 0.08f, 0.62f};
}
