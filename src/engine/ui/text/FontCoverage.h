// Which characters of a text no installed face can draw for a font: the face itself and the
// fallback faces that text layout would use. The text tables are checked with it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Assets.h"

namespace engine {

// The characters (each listed once, in order of appearance) that would show as a missing-glyph
// box. Line breaks, tabs, invisible formatting marks and the rich-text colour tags are ignored.
std::u32string MissingCharacters(const Font& font, std::string_view utf8);

}  // namespace engine
