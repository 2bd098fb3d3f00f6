// DailyRecord: the checked reading of the daily mission and challenge records that the server
// sends and the save keeps. A record is taken only when every field the game reads is valid, so a
// broken or hostile line is refused as a whole instead of reading past a catalogue.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DailyRecord {
  public:
    DailyRecord() = delete;

    static constexpr int kRewardKinds = 7;            // 0 coins ... 6 scratch cards
    static constexpr long long kMaxCount = 1000;      // items to collect in one run
    static constexpr long long kMaxAmount = 1000000;  // a reward amount or range end
    static constexpr size_t kMaxLetters = 24;

    // "a;b;item;count;kind;amount"
    struct Mission {
        int item = 0, count = 0, kind = 0, amount = 0;
    };
    // "a;b;word;kind;min,max"
    struct Challenge {
        std::vector<std::string> letters;
        int kind = 0, min = 0, max = 0;
    };

    // `items`: the size of the mission catalogue.
    static std::optional<Mission> ParseMission(std::string_view record, int items);
    // `letters`: the letters the track can show (any letter when empty).
    static std::optional<Challenge> ParseChallenge(std::string_view record,
                                                   const std::vector<std::string>& letters);
    // The characters of a UTF-8 word, one text each; empty when the word is not valid UTF-8.
    static std::vector<std::string> SplitLetters(std::string_view word);
    // Decimal digits only, at most `max`.
    static std::optional<long long> Number(std::string_view text, long long max);
    // The challenge's reward amount: a whole number in [min, max), min when min >= max.
    static int DrawAmount(int min, int max);
};
