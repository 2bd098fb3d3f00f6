// Image geometry: plain quads, nine-part slices, partial fills and the radial fan.
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {
Rect SpriteUv(const Sprite& s) {
    const Texture* t = s.texture.get();
    if (!t || t->width <= 0 || t->height <= 0 || s.rect.width <= 0 || s.rect.height <= 0) return {0, 0, 1, 1};
    float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
    return {s.rect.x / w, s.rect.y / h, s.rect.width / w, s.rect.height / h};
}

Vector2 SpritePixelSize(const Sprite& s) {
    if (s.rect.width > 0 && s.rect.height > 0) return {s.rect.width, s.rect.height};
    if (s.texture) return {static_cast<float>(s.texture->width), static_cast<float>(s.texture->height)};
    return {0, 0};
}

Rect FitAspect(const Rect& r, Vector2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = spriteSize.x / spriteSize.y;
    Rect out = r;
    // The pivot of the element sits at (0,0) of its space; keep it where it is.
    float px = -r.x / r.width, py = -r.y / r.height;
    if (r.width / r.height > aspect) {
        out.width = r.height * aspect;
        out.x = r.x + (r.width - out.width) * px;
    } else {
        out.height = r.width / aspect;
        out.y = r.y + (r.height - out.height) * py;
    }
    return out;
}

// A sliced image: a 4 x 4 grid of points whose outer columns and rows sit the border's width
// in from the edges, the texture coordinates following the sprite's own border.
void PopulateSliced(UiMeshWriter& out, const Rect& r, const Rect& uv, const Sprite& s, float pixelsPerUnit,
                    bool fillCenter, Color col) {
    const Vector2 px = SpritePixelSize(s);
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    // left, bottom, right, top in the element's units
    float left = s.border[0] / ppu, bottom = s.border[1] / ppu, right = s.border[2] / ppu,
          top = s.border[3] / ppu;
    if (left + right > r.width && left + right > 0) {
        const float k = std::max(r.width, 0.0f) / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = std::max(r.height, 0.0f) / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    // Texture v grows downwards: the element's bottom is the sprite's bottom.
    const float us[4] = {uv.x, uv.x + uv.width * s.border[0] / px.x,
                         uv.x + uv.width * (1 - s.border[2] / px.x), uv.x + uv.width};
    const float vs[4] = {uv.y + uv.height, uv.y + uv.height * (1 - s.border[1] / px.y),
                         uv.y + uv.height * s.border[3] / px.y, uv.y};
    uint32_t index[4][4];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) index[j][i] = out.AddVertex({xs[i], ys[j]}, {us[i], vs[j]}, col);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            if (!(xs[i + 1] > xs[i]) || !(ys[j + 1] > ys[j])) continue;
            const uint32_t bl = index[j][i], tl = index[j + 1][i], tr = index[j + 1][i + 1],
                           br = index[j][i + 1];
            out.AddTriangle(bl, tl, tr);
            out.AddTriangle(bl, tr, br);
        }
    }
}

bool HasBorder(const Sprite& s) {
    return s.border[0] > 0 || s.border[1] > 0 || s.border[2] > 0 || s.border[3] > 0;
}

// The point of the [-1,1] square's border in the direction `deg` (degrees, counter-clockwise from +x).
Vector2 SquareBorder(float deg) {
    float a = deg * kDeg2Rad;
    float c = std::cos(a), s = std::sin(a);
    float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}
}  // namespace

void Image::Populate(UiMeshWriter& out) {
    const UiPlacement& p = out.placement();
    Rect r = p.rect;
    Rect uv{0, 0, 1, 1};
    TexturePtr tex;
    if (sprite) {
        uv = SpriteUv(*sprite);
        tex = sprite->texture;
        if (preserveAspect && type != ImageType::Sliced) r = FitAspect(r, SpritePixelSize(*sprite));
    }
    Color col = drawColor();

    // Without a border to keep there is nothing to slice: the plain quad, centre and all.
    if (type == ImageType::Sliced && sprite && HasBorder(*sprite) && SpritePixelSize(*sprite).x > 0 &&
        SpritePixelSize(*sprite).y > 0) {
        out.Begin(tex);
        PopulateSliced(out, r, uv, *sprite, pixelsPerUnit, fillCenter, col);
        return;
    }
    if (type == ImageType::Simple || type == ImageType::Sliced) {
        out.Begin(tex);
        out.AddQuad(r, uv, col);
        return;
    }
    float a = std::clamp(fillAmount, 0.0f, 1.0f);
    if (!(a > 0.0f)) return;

    if (fillMethod == FillMethod::Horizontal) {
        Rect q = r, quv = uv;
        q.width = r.width * a;
        quv.width = uv.width * a;
        if (fillOrigin == kOriginRight) {
            q.x = r.x + r.width - q.width;
            quv.x = uv.x + uv.width - quv.width;
        }
        out.Begin(tex);
        out.AddQuad(q, quv, col);
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        Rect q = r, quv = uv;
        q.height = r.height * a;
        quv.height = uv.height * a;
        if (fillOrigin == kOriginTop) {
            q.y = r.y + r.height - q.height;  // the top of the rectangle: the top of the texture
        } else {
            quv.y = uv.y + uv.height - quv.height;  // the bottom part of the texture
        }
        out.Begin(tex);
        out.AddQuad(q, quv, col);
        return;
    }

    // Radial360: a fan from the centre over the part of the rectangle the hand has swept.
    // Angles are taken in the rectangle's normalised square, so 1/8 from the top always ends
    // at a corner, whatever the aspect ratio.
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    float start = kStart[std::clamp(fillOrigin, 0, 3)];
    float dir = fillClockwise ? -1.0f : 1.0f;
    float sweep = a * 360.0f;

    // Corners lying strictly inside the sweep, in sweep order.
    std::array<float, 4> cornerT{};
    int corners = 0;
    for (float c : {45.0f, 135.0f, 225.0f, 315.0f}) {
        float t = std::fmod(dir * (c - start), 360.0f);
        if (t < 0) t += 360.0f;
        if (t > 1e-4f && t < sweep - 1e-4f) cornerT[corners++] = t;
    }
    // At most four: an insertion sort (std::sort here trips g++ 12's array-bounds warning).
    for (int i = 1; i < corners; ++i)
        for (int j = i; j > 0 && cornerT[j - 1] > cornerT[j]; --j) std::swap(cornerT[j - 1], cornerT[j]);

    auto toLocal = [&](Vector2 n) {
        return Vector2{r.x + (n.x + 1) * 0.5f * r.width, r.y + (n.y + 1) * 0.5f * r.height};
    };
    auto toUv = [&](Vector2 n) {
        return Vector2{uv.x + (n.x + 1) * 0.5f * uv.width, uv.y + (1 - n.y) * 0.5f * uv.height};
    };
    auto add = [&](Vector2 n) { return out.AddVertex(toLocal(n), toUv(n), col); };

    out.Begin(tex);
    uint32_t centre = add({0, 0});
    uint32_t prev = add(SquareBorder(start));
    for (int i = 0; i < corners; ++i) {
        uint32_t v = add(SquareBorder(start + dir * cornerT[i]));
        out.AddTriangle(centre, prev, v);
        prev = v;
    }
    uint32_t last = add(SquareBorder(start + dir * sweep));
    out.AddTriangle(centre, prev, last);
}

}  // namespace engine
