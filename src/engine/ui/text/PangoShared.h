// The one Pango context that layout, rasterising and the coverage check share, so all three see
// the same fonts, the same fallback chain and the same metrics (no hinting: headless and window
// sizes agree). Engine-internal: only files in this folder include it.
#pragma once

#include <pango/pangocairo.h>

#include <string>
#include <string_view>

#include "engine/core/Assets.h"

namespace engine::text {

PangoFontMap* FontMap();
PangoContext* Context();

// Family list for a font: its own family first, then the Noto faces that cover Arabic and CJK.
std::string FamilyList(const Font* font);
// A new description (caller frees it) for the font at an em size in pixels.
PangoFontDescription* Describe(const Font* font, float pixelSize);

// Valid UTF-8 for Pango: bad sequences become U+FFFD, NUL bytes are dropped.
std::string SanitizeUtf8(std::string_view s);

}  // namespace engine::text
