// The shared Pango font map and context (see PangoShared.h).
#include "engine/ui/text/PangoShared.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace engine::text {

namespace {

constexpr const char* kDefaultFamily = "Noto Sans";
// Faces the chosen family falls back to before fontconfig's own choice, so that Arabic and CJK
// always come from faces that cover them well.
constexpr const char* kFallbacks = "Noto Sans,Noto Sans Arabic,Noto Naskh Arabic,Noto Sans CJK JP,sans-serif";

struct Shared {
    PangoFontMap* map = nullptr;
    PangoContext* ctx = nullptr;
    Shared() {
        map = pango_cairo_font_map_new();
        ctx = pango_font_map_create_context(map);
        cairo_font_options_t* opts = cairo_font_options_create();
        cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(ctx, opts);
        cairo_font_options_destroy(opts);
        pango_cairo_context_set_resolution(ctx, 96.0);
        pango_context_set_round_glyph_positions(ctx, FALSE);
    }
    ~Shared() {
        // Cairo's and fontconfig's own caches stay until the process ends: resetting them here
        // would race other statics (the text cache) that still hold fonts.
        g_object_unref(ctx);
        g_object_unref(map);
    }
};

Shared& Get() {
    static Shared s;
    return s;
}

}  // namespace

PangoFontMap* FontMap() {
    return Get().map;
}
PangoContext* Context() {
    return Get().ctx;
}

std::string FamilyList(const Font* font) {
    std::string fam = font && !font->family.empty() ? font->family : kDefaultFamily;
    // A comma would split the name into a list of its own.
    std::replace(fam.begin(), fam.end(), ',', ' ');
    return fam + "," + kFallbacks;
}

PangoFontDescription* Describe(const Font* font, float pixelSize) {
    PangoFontDescription* d = pango_font_description_new();
    std::string fam = FamilyList(font);
    pango_font_description_set_family(d, fam.c_str());
    pango_font_description_set_weight(d, font && font->bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    float px = pixelSize == pixelSize ? std::clamp(pixelSize, 1.0f, 1024.0f) : 24.0f;
    pango_font_description_set_absolute_size(d, static_cast<double>(px) * PANGO_SCALE);
    return d;
}

std::string SanitizeUtf8(std::string_view s) {
    std::string noNul;
    noNul.reserve(s.size());
    for (char c : s)
        if (c != '\0') noNul += c;
    if (g_utf8_validate(noNul.data(), static_cast<gssize>(noNul.size()), nullptr)) return noNul;
    gchar* fixed = g_utf8_make_valid(noNul.data(), static_cast<gssize>(noNul.size()));
    std::string out(fixed);
    g_free(fixed);
    return out;
}

}  // namespace engine::text
