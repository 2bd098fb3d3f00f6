// The boards' drawn pictures (see BoardPictures.h).
#include "content/online/BoardPictures.h"

#include <cmath>

#include "content/art/PaintedSprite.h"

using painted::Rgba;

namespace {

// The 3:2 shape matches the 30 by 20 rects in which the boards show flags, so keeping the aspect
// leaves no empty margin there.
constexpr int kFlagW = 48, kFlagH = 32;

// A flag as the game draws it: two or three bands (across or down), with an optional disc.
struct FlagLook {
    // The code serves twice: as the key stored beside the sprite in Flags() and as the end of the
    // painted sprite's name, so two rows must not share one.
    const char* code;
    bool vertical;
    // Bands run from the top down, or from the left when `vertical` is set. Repeating a colour
    // widens its stripe: {G, R, R} with three bands gives one third green and two thirds red.
    Rgba band[3];
    // The number of entries of `band` in use. With 2 the flag is split in halves and the third
    // entry is never read, but it still has to be filled in.
    int bands;
    // Read only when `hasDisc` is set, which is why the rows without a disc leave it empty.
    Rgba disc;
    bool hasDisc;
};

constexpr Rgba R{0.80f, 0.10f, 0.15f, 1}, W{1, 1, 1, 1}, B{0.10f, 0.20f, 0.60f, 1}, G{0.05f, 0.55f, 0.25f, 1},
    Y{0.98f, 0.80f, 0.10f, 1}, K{0.10f, 0.10f, 0.10f, 1}, L{0.35f, 0.65f, 0.90f, 1},
    O{0.95f, 0.55f, 0.10f, 1};

// Flags() keeps this order, one entry for each row. A new flag needs nothing but a new row here.
const FlagLook kLooks[] = {
    {"ZA", false, {G, Y, B}, 3, {}, false}, {"SA", false, {G, G, G}, 3, W, true},
    {"US", false, {R, W, B}, 3, W, true},   {"BY", false, {R, R, G}, 3, {}, false},
    {"BJ", false, {W, G, R}, 3, {}, false}, {"ES", false, {R, Y, R}, 3, {}, false},
    {"CN", false, {R, R, R}, 3, Y, true},   {"HK", false, {R, R, R}, 3, W, true},
    {"DK", false, {R, W, R}, 3, {}, false}, {"BE", true, {K, Y, R}, 3, {}, false},
    {"FR", true, {B, W, R}, 3, {}, false},  {"FI", false, {W, B, W}, 3, {}, false},
    {"EE", false, {L, K, W}, 3, {}, false}, {"FU", false, {W, R, W}, 3, {}, false},
    {"DE", false, {K, R, Y}, 3, {}, false}, {"JR", false, {L, W, L}, 3, {}, false},
    {"IL", false, {W, B, W}, 3, {}, false}, {"HU", false, {R, W, G}, 3, {}, false},
    {"IS", false, {B, R, B}, 3, {}, false}, {"ID", false, {R, W, W}, 2, {}, false},
    {"IT", true, {G, W, R}, 3, {}, false},  {"JP", false, {W, W, W}, 3, R, true},
    {"KR", false, {W, W, W}, 3, B, true},   {"LV", false, {R, W, R}, 3, {}, false},
    {"LT", false, {Y, G, R}, 3, {}, false}, {"NO", false, {R, B, R}, 3, {}, false},
    {"PL", false, {W, R, R}, 2, {}, false}, {"PT", true, {G, R, R}, 3, Y, true},
    {"RO", true, {B, Y, R}, 3, {}, false},  {"RU", false, {W, B, R}, 3, {}, false},
    {"SP", false, {B, W, R}, 3, {}, false}, {"SK", false, {W, B, R}, 3, W, true},
    {"SI", false, {W, B, R}, 3, {}, false}, {"SE", false, {B, Y, B}, 3, {}, false},
    {"TH", false, {R, B, R}, 3, {}, false}, {"TR", false, {R, R, R}, 3, W, true},
    {"UA", false, {B, Y, Y}, 2, {}, false}, {"VN", false, {R, R, R}, 3, Y, true},
};

// The painter works on one pixel position at a time: it picks the band, blends the disc over it
// and lays the frame on top. It holds `f` by reference, which is sound for the rows of kLooks
// because they live as long as the program.
engine::SpritePtr PaintFlag(const FlagLook& f) {
    return painted::Paint(std::string("Flag") + f.code, kFlagW, kFlagH, [&f](float x, float y) {
        const float t = f.vertical ? x / kFlagW : y / kFlagH;
        // The position becomes a band index: in a three-band flag, y = 20 gives t = 0.625, then
        // 1.875, so band 1, the middle one. The min keeps a position on the far edge, where t
        // reaches 1, from indexing past the last band.
        Rgba c = f.band[std::min(f.bands - 1, static_cast<int>(t * static_cast<float>(f.bands)))];
        if (f.hasDisc) {
            // On a flag with upright bands the disc sits left of the middle, at x = 19.2 instead
            // of 24, close to the first seam at x = 16.
            const float dx = x - kFlagW * (f.vertical ? 0.4f : 0.5f), dy = y - kFlagH * 0.5f;
            // The distance inside the 7.5 pixel radius is turned into a blend weight, so the
            // disc's rim mixes with the band beneath instead of ending in hard steps.
            const float a = painted::Edge(7.5f - std::sqrt(dx * dx + dy * dy));
            c = {c.r + (f.disc.r - c.r) * a, c.g + (f.disc.g - c.g) * a, c.b + (f.disc.b - c.b) * a, 1};
        }
        // A thin dark frame keeps white bands apart from a white row.
        const bool frame = x < 1 || y < 1 || x > kFlagW - 1 || y > kFlagH - 1;
        return frame ? Rgba{0.2f, 0.2f, 0.25f, 1} : c;
    });
}

}  // namespace

// The flags are painted once, on the first call, and later calls return the same vector. The
// reference therefore stays valid while the program runs.
const std::vector<ListSpriteFlags>& BoardPictures::Flags() {
    static const std::vector<ListSpriteFlags> flags = [] {
        std::vector<ListSpriteFlags> out;
        for (const FlagLook& f : kLooks) out.emplace_back(f.code, PaintFlag(f));
        return out;
    }();
    return flags;
}

engine::SpritePtr BoardPictures::World() {
    static const engine::SpritePtr world = painted::Paint("FlagWorld", kFlagW, kFlagH, [](float x, float y) {
        const float dx = x - kFlagW / 2.0f, dy = y - kFlagH / 2.0f;
        const float r = std::sqrt(dx * dx + dy * dy);
        // The globe's edge goes into the alpha, so the corners stay clear, unlike the country
        // flags, which fill their whole rectangle. A radius of 13 around the centre leaves 3
        // pixels free above and below.
        const float globe = painted::Edge(13 - r);
        // The grid is an upright and a level line through the centre, plus a ring at radius 8.
        const bool line = std::fabs(dy) < 0.8f || std::fabs(dx) < 0.8f || std::fabs(r - 8) < 0.6f;
        const Rgba sea{0.20f, 0.50f, 0.85f, 1};
        const Rgba c = line ? Rgba{0.85f, 0.95f, 1, 1} : sea;
        return Rgba{c.r, c.g, c.b, globe};
    });
    return world;
}

const std::vector<engine::SpritePtr>& BoardPictures::Badges() {
    // Bronze, silver, gold, then jewel colours; each level one more point on its star.
    static const std::vector<engine::SpritePtr> badges = [] {
        const Rgba tone[7] = {{0.72f, 0.45f, 0.20f, 1}, {0.75f, 0.78f, 0.82f, 1}, {0.98f, 0.78f, 0.15f, 1},
                              {0.20f, 0.75f, 0.45f, 1}, {0.25f, 0.55f, 0.95f, 1}, {0.65f, 0.35f, 0.90f, 1},
                              {0.95f, 0.25f, 0.35f, 1}};
        std::vector<engine::SpritePtr> out;
        for (int level = 0; level < 7; ++level) {
            const Rgba c = tone[level];
            // Level 0 has a star of four points and level 6 one of ten.
            const int points = 4 + level;
            out.push_back(
                painted::Paint("Badge" + std::to_string(level), 40, 40, [c, points](float x, float y) {
                    const float dx = x - 20, dy = y - 20;
                    const float r = std::sqrt(dx * dx + dy * dy);
                    const float ang = std::atan2(dy, dx);
                    // The star's edge is a radius that changes with the angle: the cosine peaks
                    // `points` times in a full turn and moves the edge between 4 and 14. Even its
                    // tips stay inside the rim, which starts at 15.5.
                    const float star = 9 + 5 * std::cos(ang * static_cast<float>(points));
                    const float disc = painted::Edge(18 - r);
                    const bool inner = r < star;
                    const bool rim = r > 15.5f;
                    // Three shades come from one tone: full strength in the star, 0.55 on the rim
                    // and 0.8 between them. The star is also lifted by 0.15, so the gold's red of
                    // 0.98 would reach 1.13 without the clamp to 1.
                    const float k = inner ? 1.0f : rim ? 0.55f : 0.8f;
                    return Rgba{std::min(1.0f, c.r * k + (inner ? 0.15f : 0)),
                                std::min(1.0f, c.g * k + (inner ? 0.15f : 0)),
                                std::min(1.0f, c.b * k + (inner ? 0.15f : 0)), disc};
                }));
        }
        return out;
    }();
    return badges;
}

engine::SpritePtr BoardPictures::Avatar() {
    static const engine::SpritePtr avatar = painted::Paint("AvatarNone", 64, 64, [](float x, float y) {
        // The head is centred at y = 24, but the body's centre is at 66, just past the picture's
        // 64 pixels, so only the upper part of its ellipse shows, as shoulders.
        const float hx = x - 32, hy = y - 24, by = y - 66;
        const bool head = hx * hx + hy * hy < 13 * 13;
        // On the middle line the body starts about 25 pixels before its centre, near y = 41. The
        // head ends at 37, which leaves a narrow neck gap of background.
        const bool body = hx * hx * 0.5f + by * by * 0.9f < 24 * 24;
        return head || body ? Rgba{0.92f, 0.92f, 0.95f, 1} : Rgba{0.45f, 0.55f, 0.70f, 1};
    });
    return avatar;
}
