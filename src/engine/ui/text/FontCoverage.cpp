// Glyph coverage through the same fontset that layout uses, so "covered" here means "drawn".
#include "engine/ui/text/FontCoverage.h"

#include <algorithm>

#include "engine/ui/text/PangoShared.h"
#include "engine/ui/text/RichText.h"

namespace engine {

namespace {

// Characters that are never drawn as a glyph of their own.
bool Invisible(char32_t c) {
    return c == '\n' || c == '\r' || c == '\t' || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

}  // namespace

std::u32string MissingCharacters(const Font& font, std::string_view utf8) {
    std::u32string missing;
    auto note = [&](char32_t c) {
        if (missing.find(c) == std::u32string::npos) missing.push_back(c);
    };
    // Broken UTF-8 is reported as the replacement character it would show as.
    std::string clean = text::SanitizeUtf8(utf8);
    if (clean.size() != utf8.size() ||
        !g_utf8_validate(utf8.data(), static_cast<gssize>(utf8.size()), nullptr))
        note(0xFFFD);
    RichText rt = RichText::Parse(clean);

    PangoFontDescription* desc = text::Describe(&font, 24.0f);
    PangoFontset* fontset =
        pango_font_map_load_fontset(text::FontMap(), text::Context(), desc, pango_language_get_default());
    pango_font_description_free(desc);

    const char* p = rt.plain.c_str();
    const char* end = p + rt.plain.size();
    while (p < end) {
        char32_t c = g_utf8_get_char(p);
        p = g_utf8_next_char(p);
        if (Invisible(c) || c == 0xFFFD) continue;
        bool has = false;
        if (fontset) {
            PangoFont* f = pango_fontset_get_font(fontset, c);
            if (f) {
                has = pango_font_has_char(f, c);
                g_object_unref(f);
            }
        }
        if (!has) note(c);
    }
    if (fontset) g_object_unref(fontset);
    return missing;
}

}  // namespace engine
