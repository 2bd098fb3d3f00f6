// The board server's input rules (see BoardRules.h).
#include "BoardRules.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace board {

namespace {
// Every code the game's country table can produce.
constexpr std::array<std::string_view, 38> kCountries = {
    "ZA", "SA", "US", "BY", "BJ", "ES", "CN", "HK", "DK", "BE", "FR", "FI", "EE",
    "FU", "DE", "JR", "IL", "HU", "IS", "ID", "IT", "JP", "KR", "LV", "LT", "NO",
    "PL", "PT", "RO", "RU", "SP", "SK", "SI", "SE", "TH", "TR", "UA", "VN"};
// 1970-01-05 was a Monday.
constexpr int64_t kFirstMonday = 4 * 24 * 3600;
}  // namespace

std::string BoardRules::CleanText(std::string_view text, size_t max) {
    std::string out;
    out.reserve(std::min(text.size(), max));
    for (unsigned char c : text) {
        if (c == ';' || c == ',' || c < 0x20 || c == 0x7f) continue;
        out.push_back(static_cast<char>(c));
    }
    const size_t b = out.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    out = out.substr(b, out.find_last_not_of(' ') - b + 1);
    if (out.size() > max) {
        size_t cut = max;
        // Step back over continuation bytes so no character is cut in two.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    return out;
}

std::string BoardRules::CleanCountry(std::string_view code) {
    for (std::string_view c : kCountries)
        if (c == code) return std::string(c);
    return "Null";
}

int64_t BoardRules::ClampNumber(std::string_view text, int64_t lo, int64_t hi, int64_t fallback) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Over-long digit runs clamp instead of failing.
    bool negative = !text.empty() && text.front() == '-';
    std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return fallback;
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc::result_out_of_range) return negative ? lo : hi;
    if (ec != std::errc() || ptr != text.data() + text.size()) return fallback;
    return std::clamp(v, lo, hi);
}

std::optional<std::string> BoardRules::CheckIdUser(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdUser || id == "Null") return std::nullopt;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
              c == '_'))
            return std::nullopt;
    return std::string(id);
}

int BoardRules::WeekOf(int64_t unixSeconds) {
    return static_cast<int>((unixSeconds - kFirstMonday) / kWeekSeconds) + 1;
}

int64_t BoardRules::SecondsLeftInWeek(int64_t unixSeconds) {
    const int64_t into = (unixSeconds - kFirstMonday) % kWeekSeconds;
    return kWeekSeconds - into;
}

}  // namespace board
