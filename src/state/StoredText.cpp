// Stored value formats.
#include "state/StoredText.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "state/Modules.h"

namespace {

// Converts numbers and lists to the text of stored values and back, without touching the store
// itself. The integer writers round first where needed and end in IntegerText, while the list and
// record readers cut their text with SplitAll. Its parts are views into the caller's text, which
// must outlive them. There is one part more than there are semicolons, so "1;;2" gives "1", "" and
// "2". ReadIntRecord, ReadInteger and ParseInt return nullopt on bad input, which keeps it
// distinct from a stored 0.
std::vector<std::string_view> SplitAll(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t semi = text.find(';', start);
        parts.push_back(
            text.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
    return parts;
}

}  // namespace

int StoredText::RoundToInt(double v) {
    // A value that does not fit is clamped instead of being undefined.
    if (std::isnan(v)) return 0;
    double r = engine::Mathf::RoundHalfEven(v);
    // Compared as doubles before the cast, which also catches both infinities.
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

std::string StoredText::IntegerText(int value) {
    return std::to_string(value);
}

std::string StoredText::RoundedScore(float value) {
    return IntegerText(RoundToInt(static_cast<double>(value)));
}

std::string StoredText::Thousandths(float value) {
    float product = value * 1000.0f;  // in single precision, as the stored values always were
    return IntegerText(RoundToInt(static_cast<double>(product)));
}

// The minus comes off before the parse and goes back after the division: "-1500" is parsed as
// "1500" and ends as -1.5.
float StoredText::ReadThousandths(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    std::string digits;
    for (char c : text)
        if (!negative || c != '-') digits += c;
    float v = static_cast<float>(Modules::IntParseFast(digits)) / 1000.0f;
    return negative ? -v : v;
}

std::string StoredText::CounterText(float value) {
    // The bound keeps the cast inside int range; 12.0 gives "12", while 0.5 and 3e9 go on to
    // to_chars.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 2.0e9f)
        return IntegerText(static_cast<int>(value));
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so res.ptr marks the end of the text.
    return std::string(buf, res.ptr);
}

std::string StoredText::JoinList(const std::vector<std::string>& items) {
    std::string out;
    bool first = true;
    for (const auto& item : items) {
        if (item.find(';') != std::string::npos) {
            engine::Debug::LogWarning("settings: a list item holding ';' is not stored: " + item);
            continue;
        }
        if (!first) out += ';';
        out += item;
        // Cleared only once an item is written, so a skipped first item leaves no leading
        // separator: {"a;b", "c"} gives "c".
        first = false;
    }
    return out;
}

std::string StoredText::JoinInts(const std::vector<int>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ';';
        out += IntegerText(items[i]);
    }
    return out;
}

std::vector<std::string_view> StoredText::Fields(std::string_view text) {
    return SplitAll(text);
}

// Dropping empty parts shifts positions: "a;;b" gives two items. Fields keeps them where position
// matters.
std::vector<std::string> StoredText::SplitList(std::string_view text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    for (std::string_view part : SplitAll(text))
        if (!part.empty()) out.emplace_back(part);
    return out;
}

std::optional<std::vector<int>> StoredText::ReadIntRecord(std::string_view text, size_t parts) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string_view> fields = SplitAll(text);
    if (fields.size() < parts) return std::nullopt;
    std::vector<int> out;
    out.reserve(parts);
    // Fields past `parts` are never parsed: "1;2;x" gives {1, 2} for two parts and none for three.
    for (size_t i = 0; i < parts; ++i) {
        auto v = ReadInteger(fields[i]);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

std::optional<int> StoredText::ReadInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
        // Checked per digit so n cannot overflow on long input. The extra 1 lets 2147483648
        // through for INT_MIN; the range test after the sign rejects it when positive.
        if (n > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) n = -n;
    if (n > INT_MAX || n < INT_MIN) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<int> StoredText::ParseInt(std::string_view text) {
    // Surrounding blanks are accepted, as the usual integer parse does.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus, so the plus is stripped by hand; without this test
        // "+-5" would read as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, or "12a" would pass as 12.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}
