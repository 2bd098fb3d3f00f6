// Lays label text out with Pango and rasterises it into a texture. The same code serves the
// window and the headless program, so a label measures the same in tests as on screen.
// Results are cached per (text, style, box), so a label costs a layout only when it changes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace engine {

// How a label places its text: text anchor inside the label's box.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    using Align = TextAlign;
    FontPtr font;                  // none: the default sans family
    float pixelSize = 24.0f;       // em size in pixels
    Color color = Color::white();  // colour of untagged text; its alpha also scales tagged text
    TextAlign align = TextAlign::UpperLeft;
    float wrapWidth = 0.0f;    // <= 0: lines break only at "\n"
    bool richText = true;      // <color=...> tags are read; false shows them literally
    float lineSpacing = 1.0f;  // factor of the font's own line height

    bool operator==(const TextStyle& o) const;
};

struct TextSize {
    float width = 0.0f;
    float height = 0.0f;
};

class TextLayout {
  public:
    // The logical size of the laid-out text in pixels (its ink may reach a little beyond).
    static TextSize Measure(std::string_view text, const TextStyle& style);

    // The text drawn into a boxW x boxH texture, placed by the style's alignment; overflow is
    // clipped. Pixels are RGBA8 with straight (not premultiplied) alpha, row 0 at the top.
    // A box of zero or negative size gives a 1 x 1 transparent texture. The same inputs give
    // the same texture object back while it stays in the cache.
    static TexturePtr Rasterize(std::string_view text, const TextStyle& style, int boxW, int boxH);

    // The cache holds at most this many layouts and textures (and at most 2 MB of pixels); the
    // least recently used goes first. Main thread only, like the rest of the UI.
    static void SetCacheCapacity(size_t entries);
    static size_t cacheSize();
    static size_t cacheBytes();  // pixel bytes held
    static void ClearCache();
};

}  // namespace engine
