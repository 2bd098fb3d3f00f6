// Reader of the interface-text data files: turns the blocks of every group file into the
// entries of the declared text fields, and names every fault it finds so a designer's typo
// shows up as a message instead of a blank label or a crash.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class TextData {
  public:
    static constexpr int kLanguageCount = 11;
    // The language order of every block, and of every per-language list of the table.
    static constexpr std::array<std::string_view, kLanguageCount> kCodes = {
        "en", "ru", "fr", "de", "es", "pt", "ar", "ja", "ko", "zh", "vi"};

    enum class Kind { Plain, Item, Joined };

    struct Field {
        std::string name;
        Kind kind = Kind::Plain;
    };

    // One group file: `origin` only labels the messages.
    struct Source {
        std::string_view origin;
        std::string_view text;
    };

    // The entries of one declared field. Plain: `texts`; Item: `items`; Joined: `texts` holds
    // the first pieces and `tails` the second ones, joined around a number by the table.
    struct Entry {
        std::vector<std::string> texts;
        std::vector<std::vector<std::string>> items;
        std::vector<std::string> tails;
    };

    struct Result {
        std::vector<Entry> entries;  // one per declared field, in declaration order
        std::vector<std::string> problems;
    };

    // Never throws on bad data: a missing or broken language entry takes the block's English
    // text (empty when the English line itself is the broken one), a field without data gets
    // empty entries, and every such fault is added to `problems`.
    static Result Build(const std::vector<Field>& fields, const std::vector<Source>& sources);
};
