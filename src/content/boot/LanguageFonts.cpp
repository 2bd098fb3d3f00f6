// The per-language interface fonts (see LanguageFonts.h).
#include "content/boot/LanguageFonts.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

using namespace engine;

namespace {

constexpr int kLanguages = 11;

// By language index: en ru fr de es pt ar ja ko zh vi. Latin, Cyrillic and Vietnamese share
// one family; Arabic and the three CJK languages need their own, and each CJK language takes
// the regional cut so shared ideographs are drawn the way its readers expect.
constexpr std::array<std::string_view, kLanguages> kFamilies = {
    "Noto Sans",        "Noto Sans",        "Noto Sans",        "Noto Sans",        "Noto Sans", "Noto Sans",
    "Noto Sans Arabic", "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans"};

constexpr std::array<std::string_view, kLanguages> kShort = {"EN", "RU", "FR", "DE", "ES", "PT",
                                                             "SA", "JP", "KR", "CN", "VN"};

std::vector<FontPtr> Make(bool bold) {
    std::vector<FontPtr> fonts;
    fonts.reserve(kLanguages);
    for (int i = 0; i < kLanguages; ++i) {
        auto f = std::make_shared<Font>();
        f->name = std::string(bold ? "FontA-" : "FontB-") + std::string(kShort[i]);
        f->family = std::string(kFamilies[i]);
        f->bold = bold;
        fonts.push_back(std::move(f));
    }
    return fonts;
}

}  // namespace

std::vector<FontPtr> LanguageFonts::FontsA() {
    return Make(true);
}
std::vector<FontPtr> LanguageFonts::FontsB() {
    return Make(false);
}
