// The text formats of stored values: integers, rounded scores, thousandths, ";"-joined lists
// and records, and float counters. Writers and readers live side by side so they stay in step.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StoredText {
  public:
    StoredText() = delete;

    // Halves to the even neighbour, then into the 32-bit range (clamped, NaN gives 0).
    static int RoundToInt(double value);
    // Decimal digits, a leading "-" only for a negative value.
    static std::string IntegerText(int value);
    // The float rounded half to even, then as integer text.
    static std::string RoundedScore(float value);
    // The value times 1000 in single precision, rounded half to even, as integer text.
    static std::string Thousandths(float value);
    static float ReadThousandths(std::string_view text);
    // A float counter: whole values as integer text, anything else as its shortest decimal.
    static std::string CounterText(float value);

    // Items joined by ";". An item holding ";" would split into two on reading, so it is left
    // out (with a warning) rather than corrupting the list.
    static std::string JoinList(const std::vector<std::string>& items);
    static std::string JoinInts(const std::vector<int>& items);
    // Split at ";", empty items dropped.
    static std::vector<std::string> SplitList(std::string_view text);
    // Every field of a ";"-record, empty ones included ("" gives one empty field).
    static std::vector<std::string_view> Fields(std::string_view text);
    // The first `parts` fields of a ";"-record, each read with ReadInteger; none when the
    // record has fewer fields or one is not an integer (so the caller's default applies).
    // Extra fields are ignored.
    static std::optional<std::vector<int>> ReadIntRecord(std::string_view text, size_t parts);
    // A stored integer: digits with at most one leading sign, within the 32-bit range; none
    // for anything else (the empty text, a mark, a space, a multi-byte letter, an overlong
    // number), so the caller's default applies.
    static std::optional<int> ReadInteger(std::string_view text);
    // The usual signed decimal parse of a 32-bit integer; none for anything else.
    static std::optional<int> ParseInt(std::string_view text);
};
