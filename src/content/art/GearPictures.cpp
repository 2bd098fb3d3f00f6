// The drawn gear icons (see GearPictures.h): each is a few filled shapes with soft edges and a
// dark outline, drawn on a 96 x 96 transparent square.
#include "content/art/GearPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

using namespace engine;

namespace {

// The shapes below are placed in pixels around a centre of (48, 48), so a new size would not scale
// them.
constexpr int kSize = 96;

// Coverage of a point by a shape, given as a signed distance (negative inside).
using Distance = std::function<float(float x, float y)>;

// Holds one picture while it is painted. Fill calls go on top of one another, so their order
// decides what covers what. Sprite hands out the texture itself, not a copy, so it is called once
// the painting is done.
class Canvas {
  public:
    explicit Canvas(std::string name) : tex_(std::make_shared<Texture>()) {
        tex_->name = std::move(name);
        tex_->width = tex_->height = kSize;
        tex_->rgba.assign(static_cast<size_t>(kSize) * kSize * 4, 0);
    }
    // Fills the shape with a colour, outlined in a darker shade of it.
    void Fill(const Distance& d, Color c, float outline = 3) {
        const Color edge{c.r * 0.35f, c.g * 0.35f, c.b * 0.35f, c.a};
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float dist = d(px, py);
                // The edge fades over one pixel: a distance of -0.5 gives full cover, 0 gives half
                // and 0.5 gives none.
                const float cover = std::clamp(0.5f - dist, 0.0f, 1.0f);
                if (cover <= 0) continue;
                // The same fade moved inward by the outline's width. With 3, a point 3 pixels
                // inside is half edge and half fill, and from 3.5 on it is pure fill. With 0 there
                // is no dark band, though the soft edge pixels still darken a little.
                const float inner = std::clamp(0.5f - (dist + outline), 0.0f, 1.0f);
                const Color col = Mix(edge, c, inner);
                Blend(x, y, col, cover * c.a);
            }
    }
    SpritePtr Sprite() {
        auto s = std::make_shared<engine::Sprite>();
        s->name = tex_->name;
        s->texture = tex_;
        return s;
    }

  private:
    // The alpha is set to 1 here because Fill passes the colour's own alpha to Blend along with
    // the cover.
    static Color Mix(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    }
    // Lays a colour over the pixel with alpha kept apart from the colour. The sum is divided by
    // the new alpha, so white at half cover on an empty pixel stays white at alpha 0.5 instead of
    // turning grey.
    void Blend(int x, int y, Color c, float alpha) {
        // Image rows run from the top of the picture down.
        const size_t i = (static_cast<size_t>(y) * kSize + x) * 4;
        auto& p = tex_->rgba;
        const float a0 = p[i + 3] / 255.0f;
        const float a = alpha + a0 * (1 - alpha);
        auto chan = [&](int k, float v) {
            const float old = p[i + k] / 255.0f;
            // The alpha is 0 only where both layers are fully transparent, and the test avoids
            // dividing by it.
            const float out = a > 0 ? (v * alpha + old * a0 * (1 - alpha)) / a : 0;
            p[i + k] = static_cast<uint8_t>(std::lround(std::clamp(out, 0.0f, 1.0f) * 255));
        };
        chan(0, c.r);
        chan(1, c.g);
        chan(2, c.b);
        p[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
    }
    TexturePtr tex_;
};

// The values are captured by copy, since the returned function is used after this call has ended.
Distance Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// A rounded rectangle centred at (cx, cy), turned by `angle` degrees.
Distance Box(float cx, float cy, float w, float h, float radius = 4, float angle = 0) {
    const float c = std::cos(angle * 3.14159265f / 180), s = std::sin(angle * 3.14159265f / 180);
    return [=](float x, float y) {
        // Turns the point back into the box's own axes instead of turning the box. As rows run
        // downward, a positive angle leans the box clockwise in the picture.
        const float dx = (x - cx) * c + (y - cy) * s, dy = -(x - cx) * s + (y - cy) * c;
        // Measures to a box shrunk by the radius, then takes the radius off, which rounds the
        // corners. Outside, the positive parts give the distance; inside, the larger negative one
        // does. For a 20 x 10 box with radius 2, the centre gives max(-8, -3) - 2 = -5, the
        // distance to the nearest side.
        const float qx = std::fabs(dx) - (w / 2 - radius), qy = std::fabs(dy) - (h / 2 - radius);
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

// `r` is the middle of the band: radius 24 with thickness 20 covers 14 to 34 from the centre.
Distance Ring(float cx, float cy, float r, float thickness) {
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - thickness / 2; };
}

// Inside only where the point is inside `a` and outside `b`.
Distance Minus(Distance a, Distance b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

const Color kGold{1.0f, 0.8f, 0.15f, 1}, kWhite{0.97f, 0.97f, 0.97f, 1}, kRed{0.92f, 0.2f, 0.2f, 1},
    kSilver{0.78f, 0.8f, 0.85f, 1}, kOrange{1.0f, 0.55f, 0.12f, 1}, kBlue{0.25f, 0.6f, 1.0f, 1},
    kGreen{0.3f, 0.85f, 0.35f, 1}, kDark{0.25f, 0.27f, 0.32f, 1};

SpritePtr Coin(const char* name) {
    Canvas c(name);
    c.Fill(Circle(48, 48, 34), kGold);
    // An outline of 0 leaves the highlight without a dark rim.
    c.Fill(Box(48, 48, 12, 36, 5), Color{1, 0.93f, 0.5f, 1}, 0);
    return c.Sprite();
}

SpritePtr Sneaker() {
    Canvas c("IconSneaker");
    // Red, as the sneakers on the track and on the hero.
    c.Fill(Box(46, 56, 64, 28, 12, -8), kRed);
    c.Fill(Box(44, 36, 30, 30, 8, -8), kRed);
    c.Fill(Box(48, 72, 72, 10, 5, -8), kWhite);
    // Three laces, each 9 pixels right of the last and 2 lower, following the shoe's slope.
    for (int i = 0; i < 3; ++i) c.Fill(Box(34.0f + i * 9, 33.0f + i * 2, 10, 3, 1.5f, -8), kWhite, 0);
    return c.Sprite();
}

SpritePtr Magnet() {
    Canvas c("IconMagnet");
    // The box spans rows 50 to 90 and cuts away the ring's lower part, leaving an arch. The legs
    // start at row 46, so they overlap the cut and no gap shows.
    c.Fill(Minus(Ring(48, 44, 24, 20), Box(48, 70, 80, 40, 0)), kRed);
    c.Fill(Box(29, 60, 20, 28, 3), kRed);
    c.Fill(Box(67, 60, 20, 28, 3), kRed);
    c.Fill(Box(29, 74, 20, 12, 2), kSilver);
    c.Fill(Box(67, 74, 20, 12, 2), kSilver);
    return c.Sprite();
}

// Also draws the default shape for JetpackIcon, which passes its own colours and renames the
// sprite.
SpritePtr Jetpack(Color body, Color trim) {
    Canvas c("IconJetpack");
    c.Fill(Box(48, 80, 14, 16, 5), kOrange, 1);
    c.Fill(Box(32, 44, 24, 54, 11), body);
    c.Fill(Box(64, 44, 24, 54, 11), body);
    c.Fill(Box(48, 40, 14, 34, 4), trim);
    c.Fill(Circle(32, 78, 7), kOrange, 1);
    c.Fill(Circle(64, 78, 7), kOrange, 1);
    return c.Sprite();
}

SpritePtr Multiplier() {
    Canvas c("IconXPoint");
    c.Fill(Circle(48, 48, 38), Color{0.55f, 0.3f, 0.95f, 1});
    // Two bars crossed at 45 and -45 degrees make the "x".
    c.Fill(Box(34, 48, 10, 40, 3, 45), kWhite, 0);
    c.Fill(Box(34, 48, 10, 40, 3, -45), kWhite, 0);
    // A "2": top arc, diagonal and foot.
    c.Fill(Minus(Ring(64, 38, 9, 7), Box(60, 48, 10, 10, 0)), kWhite, 0);
    c.Fill(Box(63, 52, 7, 22, 2, 40), kWhite, 0);
    c.Fill(Box(65, 63, 20, 7, 2), kWhite, 0);
    return c.Sprite();
}

SpritePtr Cable() {
    Canvas c("IconCable");
    c.Fill(Box(48, 58, 60, 18, 8), kBlue);
    c.Fill(Box(48, 46, 28, 14, 6), kDark);
    c.Fill(Box(48, 24, 70, 6, 3), kSilver);
    c.Fill(Box(48, 32, 6, 16, 2), kSilver);
    c.Fill(Circle(26, 72, 8), Color{0.4f, 1, 1, 1});
    c.Fill(Circle(70, 72, 8), Color{0.4f, 1, 1, 1});
    return c.Sprite();
}

SpritePtr JetBall() {
    Canvas c("IconJetBall");
    // Drawn with alpha 0.9, so the ball lets a little of the background through.
    c.Fill(Circle(48, 46, 34), Color{0.35f, 0.75f, 1, 0.9f});
    c.Fill(Circle(38, 34, 9), Color{0.9f, 0.97f, 1, 0.9f}, 0);
    c.Fill(Box(48, 84, 22, 10, 4), kOrange, 1);
    return c.Sprite();
}

SpritePtr DoubleCoin() {
    Canvas c("IconDoubleCoin");
    // The second coin is painted later and covers part of the first; the highlight goes on the
    // front one.
    c.Fill(Circle(38, 40, 24), kGold);
    c.Fill(Circle(58, 56, 24), kGold);
    c.Fill(Box(58, 56, 8, 26, 3), Color{1, 0.93f, 0.5f, 1}, 0);
    return c.Sprite();
}

}  // namespace

std::vector<SpritePtr> GearPictures::PowerUpIcons() {
    // Drawn on the first call. Callers get a copy of the list, but the sprites in it are shared.
    static const std::vector<SpritePtr> icons = {
        Coin("IconCoin"), Sneaker(), Magnet(),  Jetpack(kSilver, kRed),
        Multiplier(),     Cable(),   JetBall(), DoubleCoin()};
    return icons;
}

// Paints a new texture on each call, unlike PowerUpIcons, so a caller that shows the icon
// repeatedly should keep the sprite. A bike has its own drawing; a shape not named here gets the
// narrow deck with one stripe.
SpritePtr GearPictures::BoardIcon(const GearEntry& board) {
    Canvas c("IconBoard" + board.code);
    const Color deck = board.Color("deck", kBlue), trim = board.Color("trim", kWhite);
    if (board.shape == "bike") {
        c.Fill(Box(48, 56, 70, 24, 10), deck);
        c.Fill(Box(40, 40, 34, 12, 5), kDark);
        c.Fill(Box(70, 34, 6, 24, 2, 20), trim);
        c.Fill(Circle(24, 72, 9), Color{0.4f, 1, 1, 1});
        c.Fill(Circle(72, 72, 9), Color{0.4f, 1, 1, 1});
        return c.Sprite();
    }
    const float width = board.shape == "wide" ? 44 : 34;
    // A radius one short of half the width, 16 for a deck of 34, makes the ends almost half
    // circles. The 30 degrees lean the top to the right.
    c.Fill(Box(48, 48, width, 84, width / 2 - 1, 30), deck);
    // The leaning deck's upper end lies near (48 + 42 * 0.5, 48 - 42 * 0.87), about (69, 11), so
    // the circle sits on the tip.
    if (board.shape == "pointed") c.Fill(Circle(70, 12, 6), trim);
    if (board.shape == "twin") {
        c.Fill(Box(40, 48, 5, 70, 2, 30), trim, 0);
        c.Fill(Box(56, 48, 5, 70, 2, 30), trim, 0);
    } else {
        c.Fill(Box(48, 48, 8, 70, 3, 30), trim, 0);
    }
    return c.Sprite();
}

// Shapes other than wings and broom fall through to the twin-tank drawing, and the icon is painted
// anew on each call.
SpritePtr GearPictures::JetpackIcon(const GearEntry& jetpack) {
    const Color body = jetpack.Color("body", kSilver), trim = jetpack.Color("trim", kRed);
    if (jetpack.shape == "wings") {
        Canvas c("IconJetpack" + jetpack.code);
        c.Fill(Box(28, 44, 34, 60, 16, -25), body);
        c.Fill(Box(68, 44, 34, 60, 16, 25), body);
        c.Fill(Box(48, 50, 12, 30, 5), trim);
        return c.Sprite();
    }
    if (jetpack.shape == "broom") {
        Canvas c("IconJetpack" + jetpack.code);
        c.Fill(Box(44, 40, 8, 80, 4, -40), body);
        c.Fill(Box(70, 74, 26, 30, 8, -40), trim);
        return c.Sprite();
    }
    SpritePtr s = Jetpack(body, trim);
    // The sprite was just made for this call, so renaming it leaves the shared power-up icon
    // alone; its texture keeps the plain name.
    s->name = "IconJetpack" + jetpack.code;
    return s;
}
