// The two interface fonts of each language, as the scene would hand them to the start-up
// registry: font A (bold) for titles, buttons and short labels, font B (regular) for running
// text. Families are fontconfig names; glyphs a family lacks are the text renderer's fallback.
#pragma once

#include <vector>

#include "engine/core/Assets.h"

class LanguageFonts {
  public:
    LanguageFonts() = delete;

    // 11 fonts each, in language order.
    static std::vector<engine::FontPtr> FontsA();
    static std::vector<engine::FontPtr> FontsB();
};
