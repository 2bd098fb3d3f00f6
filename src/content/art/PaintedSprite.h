// Sprites drawn in code from a shading function: the function is asked for each pixel's colour
// at the pixel's centre (top row first), and the colour is stored as 8-bit RGBA.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Assets.h"

namespace painted {

// A painted pixel's colour, each channel from 0 to 1.
struct Rgba {
    float r, g, b, a;
};

// How much of a pixel a shape covers when the pixel's centre lies `inside` pixels within the
// shape's edge (negative outside it): a soft edge one pixel wide.
inline float Edge(float inside) {
    return std::clamp(inside + 0.5f, 0.0f, 1.0f);
}

inline uint8_t To8(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// `shade(x, y)` returns a colour with members r, g, b and a between 0 and 1.
template <class Shade>
engine::SpritePtr Paint(std::string name, int w, int h, const Shade& shade) {
    auto t = std::make_shared<engine::Texture>();
    t->name = name;
    t->width = w;
    t->height = h;
    t->rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto c = shade(x + 0.5f, y + 0.5f);
            const size_t i = (static_cast<size_t>(y) * w + x) * 4;
            t->rgba[i] = To8(c.r);
            t->rgba[i + 1] = To8(c.g);
            t->rgba[i + 2] = To8(c.b);
            t->rgba[i + 3] = To8(c.a);
        }
    auto s = std::make_shared<engine::Sprite>();
    s->name = std::move(name);
    s->texture = std::move(t);
    return s;
}

}  // namespace painted
