// Reading board replies (see BoardRows.h).
#include "online/BoardRows.h"

#include <algorithm>
#include <charconv>

namespace {
// Turns the raw text of a board reply into checked rows in two passes. Lines cuts the text into
// lines and capped fields without judging them, and Read then parses the fields by position,
// dropping a row as soon as a field it needs does not parse. Both store text through Capped, and
// nothing here keeps state between calls.
std::string Capped(std::string_view field, size_t max) {
    if (field.size() <= max) return std::string(field);
    // Steps back while the cut falls on a UTF-8 continuation byte: with max 32 and a two-byte
    // letter at bytes 31 and 32, the cut moves to 31 and the letter is dropped whole.
    size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(field[cut]) & 0xC0) == 0x80) --cut;
    return std::string(field.substr(0, cut));
}
}  // namespace

std::vector<std::vector<std::string>> BoardRows::Lines(std::string_view reply, size_t maxLines) {
    std::vector<std::vector<std::string>> lines;
    if (reply == "null") return lines;
    size_t at = 0;
    while (at < reply.size() && lines.size() < maxLines) {
        size_t end = reply.find('\n', at);
        if (end == std::string_view::npos) end = reply.size();
        std::string_view line = reply.substr(at, end - at);
        // For a last line without a newline this lands one past the end, which ends the loop.
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::vector<std::string> fields;
        size_t from = 0;
        // A row has a handful of fields: more are not looked at.
        while (fields.size() < 16) {
            size_t semi = line.find(';', from);
            fields.push_back(Capped(
                line.substr(from, semi == std::string_view::npos ? line.npos : semi - from), kMaxField));
            if (semi == std::string_view::npos) break;
            from = semi + 1;
        }
        lines.push_back(std::move(fields));
    }
    return lines;
}

bool BoardRows::ReadInt(std::string_view text, long long& value) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number followed by other text fails here, though value already holds the leading part:
    // "12x" returns false with 12 stored.
    return ec == std::errc() && ptr == text.data() + text.size();
}

std::string BoardRows::CountryOf(std::string_view code) {
    if (code.size() == 2 &&
        std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return std::string(code);
    return "Null";
}

std::vector<BoardRow> BoardRows::Read(std::string_view reply, size_t maxRows) {
    std::vector<BoardRow> rows;
    // A reply of far more lines than asked for is read no further than a few lines past them.
    for (const auto& f : Lines(reply, maxRows + 8)) {
        if (rows.size() >= maxRows) break;
        if (f.size() < 9) continue;
        BoardRow r;
        long long week = 0, likes = 0;
        if (!ReadInt(f[2], r.allTime) || !ReadInt(f[3], r.boardScore)) continue;
        if (!ReadInt(f[4], week) || !ReadInt(f[5], r.secondsLeft) || !ReadInt(f[7], likes)) continue;
        // The id "-1" is the filler that GetScoreTop sends for an empty place, so it does not
        // count as a row.
        if (f[6].empty() || f[6] == "-1") continue;
        r.name = Capped(f[0], kMaxName);
        r.avatar = f[1];
        // Clamped while still a long long, so the narrowing cast cannot wrap.
        r.week = static_cast<int>(std::clamp<long long>(week, -1, 1'000'000));
        r.secondsLeft = std::clamp<long long>(r.secondsLeft, 0, 7 * 24 * 3600);
        r.rowId = f[6];
        r.likes = static_cast<int>(std::clamp<long long>(likes, 0, 1'000'000'000));
        r.country = CountryOf(f[8]);
        rows.push_back(std::move(r));
    }
    return rows;
}
