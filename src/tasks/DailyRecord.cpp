// Checked reading of the daily records (see DailyRecord.h).
#include "tasks/DailyRecord.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "state/StoredText.h"

std::optional<long long> DailyRecord::Number(std::string_view text, long long max) {
    if (text.empty() || text.size() > 12) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > max) return std::nullopt;
    return value;
}

std::vector<std::string> DailyRecord::SplitLetters(std::string_view word) {
    std::vector<std::string> letters;
    size_t i = 0;
    while (i < word.size()) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > word.size()) return {};
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(word[i + k]) & 0xC0) != 0x80) return {};
        letters.emplace_back(word.substr(i, length));
        i += length;
    }
    return letters;
}

std::optional<DailyRecord::Mission> DailyRecord::ParseMission(std::string_view record, int items) {
    std::vector<std::string_view> f = StoredText::Fields(record);
    if (f.size() != 6 || items <= 0) return std::nullopt;
    auto item = Number(f[2], items - 1);
    auto count = Number(f[3], kMaxCount);
    auto kind = Number(f[4], kRewardKinds - 1);
    auto amount = Number(f[5], kMaxAmount);
    if (!item || !count || *count < 1 || !kind || !amount) return std::nullopt;
    return Mission{static_cast<int>(*item), static_cast<int>(*count), static_cast<int>(*kind),
                   static_cast<int>(*amount)};
}

std::optional<DailyRecord::Challenge> DailyRecord::ParseChallenge(std::string_view record,
                                                                  const std::vector<std::string>& letters) {
    std::vector<std::string_view> f = StoredText::Fields(record);
    if (f.size() != 5) return std::nullopt;
    Challenge c;
    c.letters = SplitLetters(f[2]);
    if (c.letters.empty() || c.letters.size() > kMaxLetters) return std::nullopt;
    if (!letters.empty())
        for (const std::string& l : c.letters)
            if (std::find(letters.begin(), letters.end(), l) == letters.end()) return std::nullopt;
    auto kind = Number(f[3], kRewardKinds - 1);
    size_t comma = f[4].find(',');
    if (!kind || comma == std::string_view::npos) return std::nullopt;
    auto min = Number(f[4].substr(0, comma), kMaxAmount);
    auto max = Number(f[4].substr(comma + 1), kMaxAmount);
    if (!min || !max) return std::nullopt;
    c.kind = static_cast<int>(*kind);
    c.min = static_cast<int>(*min);
    c.max = static_cast<int>(*max);
    return c;
}

int DailyRecord::DrawAmount(int min, int max) {
    return min >= max ? min : engine::Random::Range(min, max);
}
