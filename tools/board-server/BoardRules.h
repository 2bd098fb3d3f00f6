// What the board server accepts from a client before it reaches the store: names and
// addresses cleaned and capped, numbers clamped, countries checked against the game's table,
// board kinds chosen from a fixed list, and the board week computed from the clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace board {

struct BoardRules {
    static constexpr size_t kMaxName = 32;
    static constexpr size_t kMaxAvatar = 256;
    static constexpr size_t kMaxIdUser = 64;
    static constexpr int kMaxLimit = 50;
    static constexpr int64_t kMaxScore = 1'000'000'000'000;
    static constexpr int64_t kWeekSeconds = 7 * 24 * 3600;

    // Drops the characters that break a row (";", ",", line breaks, other control characters),
    // trims blanks and caps the length at `max` bytes without cutting a UTF-8 character.
    static std::string CleanText(std::string_view text, size_t max);
    // A country code of the game's table, else "Null".
    static std::string CleanCountry(std::string_view code);
    // A decimal integer, clamped to [lo, hi]; `fallback` when the text is no number.
    static int64_t ClampNumber(std::string_view text, int64_t lo, int64_t hi, int64_t fallback);
    // A player id: 1 to kMaxIdUser letters, digits, "-" or "_"; "Null" and anything else: none.
    static std::optional<std::string> CheckIdUser(std::string_view id);

    // Board weeks start on Mondays at 00:00 UTC; week 1 is the week of 1970-01-05.
    static int WeekOf(int64_t unixSeconds);
    static int64_t SecondsLeftInWeek(int64_t unixSeconds);
};

}  // namespace board
