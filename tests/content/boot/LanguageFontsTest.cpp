// The per-language fonts: one bold and one regular face per language, and every character of
// every interface text drawable by its language's fonts (with the renderer's fallback).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/boot/LanguageFonts.h"
#include "engine/ui/text/FontCoverage.h"
#include "texts/AllLanguages.h"

namespace {

std::string CodePoints(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}

TEST(LanguageFonts, BoldAndRegularFaceOfEachLanguagesScript) {
    const std::vector<std::string> families = {"Noto Sans",        "Noto Sans",        "Noto Sans",
                                               "Noto Sans",        "Noto Sans",        "Noto Sans",
                                               "Noto Sans Arabic", "Noto Sans CJK JP", "Noto Sans CJK KR",
                                               "Noto Sans CJK SC", "Noto Sans"};
    const auto a = LanguageFonts::FontsA();
    const auto b = LanguageFonts::FontsB();
    ASSERT_EQ(a.size(), 11u);
    ASSERT_EQ(b.size(), 11u);
    for (size_t l = 0; l < 11; ++l) {
        EXPECT_EQ(a[l]->family, families[l]) << l;
        EXPECT_EQ(b[l]->family, families[l]) << l;
        EXPECT_TRUE(a[l]->bold) << l;
        EXPECT_FALSE(b[l]->bold) << l;
        EXPECT_NE(a[l]->name, b[l]->name);
    }
}

// Each text is shown in its own language's fonts, so that is the chain it must be drawn with.
void ExpectCovered(const std::string& where, size_t language, const std::string& text,
                   const std::vector<engine::FontPtr>& a, const std::vector<engine::FontPtr>& b) {
    for (const auto* fonts : {&a, &b}) {
        const std::u32string missing = engine::MissingCharacters(*(*fonts)[language], text);
        EXPECT_TRUE(missing.empty()) << where << " in " << (*fonts)[language]->name << " misses "
                                     << CodePoints(missing) << ": " << text;
    }
}

TEST(LanguageFonts, EveryTextIsCoveredByItsLanguagesFonts) {
    const auto a = LanguageFonts::FontsA();
    const auto b = LanguageFonts::FontsB();
#define ER_TEXT_FIELD(n) \
    for (size_t l = 0; l < AllLanguages::n().size(); ++l) ExpectCovered(#n, l, AllLanguages::n()[l], a, b);
#define ER_JOINED_FIELD(n) ER_TEXT_FIELD(n)
#define ER_ITEM_FIELD(n)                                         \
    for (size_t i = 0; i < AllLanguages::n().size(); ++i)        \
        for (size_t l = 0; l < AllLanguages::n()[i].size(); ++l) \
            ExpectCovered(#n " item " + std::to_string(i), l, AllLanguages::n()[i][l], a, b);
#include "texts/AllFields.inc"
#undef ER_TEXT_FIELD
#undef ER_ITEM_FIELD
#undef ER_JOINED_FIELD
    // The picker shows each language's own name in that language's font A.
    for (size_t l = 0; l < 11; ++l) {
        const std::u32string missing = engine::MissingCharacters(*a[l], AllLanguages::listLanguage()[l]);
        EXPECT_TRUE(missing.empty()) << AllLanguages::listLanguage()[l];
    }
}

}  // namespace
