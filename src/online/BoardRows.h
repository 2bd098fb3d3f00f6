// The rows of a board reply: one line per row, nine fields separated by ";" (name, avatar
// address, all-time score, board score, week, seconds left, row id, like count, country).
// A reply is read only as far as the rows asked for, every field is capped, and a row that
// cannot be read is skipped so the rest still count.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct BoardRow {
    std::string name, avatar;
    long long allTime = 0, boardScore = 0;
    int week = 0;
    long long secondsLeft = 0;
    std::string rowId;
    int likes = 0;
    std::string country;
};

class BoardRows {
  public:
    static constexpr size_t kMaxField = 256;
    static constexpr size_t kMaxName = 32;

    // Up to `maxRows` readable rows of `reply` in their order; "null" and "" give none.
    static std::vector<BoardRow> Read(std::string_view reply, size_t maxRows);
    // The non-blank lines of a reply, at most `maxLines`, each split at ";"
    static std::vector<std::vector<std::string>> Lines(std::string_view reply, size_t maxLines);
    // A signed decimal integer, the whole text; false for anything else.
    static bool ReadInt(std::string_view text, long long& value);
    // The country code of a row: two capital letters, else "Null".
    static std::string CountryOf(std::string_view code);
};
