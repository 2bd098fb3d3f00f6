// Reader of the interface-text data files (see TextData.h for the fallback rules).
#include "texts/TextData.h"

#include <map>
#include <optional>

namespace {

using Kind = TextData::Kind;
constexpr int kLanguages = TextData::kLanguageCount;

// One header with its language lines, as read and before it is matched to a declared field. A text
// slot stays unset when its line is missing or cannot be decoded, which Fill tells apart from a
// text that is present but empty.
struct Block {
    Kind kind = Kind::Plain;
    std::string name;
    int item = 0;
    std::string where;  // "file:line" of the header, for messages
    std::array<std::optional<std::string>, kLanguages> texts;
    std::array<std::optional<std::string>, kLanguages> tails;
    int next = 0;  // index of the language line expected next
};

// Starts a message with the place and name of a block, such as "menus.txt:12: title item 3".
std::string Describe(const Block& b) {
    std::string s = b.where + ": " + b.name;
    if (b.kind == Kind::Item) s += " item " + std::to_string(b.item);
    return s;
}

std::string_view KindWord(Kind k) {
    switch (k) {
        case Kind::Plain:
            return "@field";
        case Kind::Item:
            return "@item";
        case Kind::Joined:
            return "@joined";
    }
    return "?";
}

// The match is exact, including case; -1 makes the caller reject the line.
int CodeIndex(std::string_view code) {
    for (int i = 0; i < kLanguages; ++i)
        if (TextData::kCodes[i] == code) return i;
    return -1;
}

// Decodes one language line's text. A joined block needs exactly one `\|`, which splits the
// text into its two pieces; anywhere else `\|` is as wrong as any other unknown escape.
bool Unescape(std::string_view raw, bool joined, std::string& first, std::string& tail, std::string& error) {
    std::string out;
    int bars = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 1 == raw.size()) {
            error = "backslash at the end of the line";
            return false;
        }
        // Steps past the escaped character too, so that two backslashes followed by n become one
        // backslash and an n, not a line break.
        char e = raw[++i];
        if (e == 'n')
            out += '\n';
        else if (e == 't')
            out += '\t';
        else if (e == '\\')
            out += '\\';
        else if (e == '|' && joined) {
            if (++bars > 1) {
                error = "more than one \\| in a joined text";
                return false;
            }
            // What was collected so far becomes the first piece and the rest goes to the tail:
            // "Get \| coins" gives "Get " and " coins". The clear makes the moved-from string
            // surely empty before it is filled again.
            first = std::move(out);
            out.clear();
        } else {
            error = std::string("bad escape \\") + e;
            return false;
        }
    }
    if (joined && bars == 0) {
        error = "joined text without \\|";
        return false;
    }
    (joined ? tail : first) = std::move(out);
    return true;
}

// Four digits cap the index at 9999, so the sum cannot overflow and a mistyped index cannot blow
// up the item list. On failure value may hold a partial number, as 12 for "12x", and must not be
// used.
bool ParseIndex(std::string_view s, int& value) {
    if (s.empty() || s.size() > 4) return false;
    value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// Splits at runs of spaces and tabs and yields no empty words. A header line begins with '@', so
// Header gets at least one word.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Reads the sources line by line with at most one block open at a time. A header closes the block
// before it and opens the next, language lines fill the open one, and Close moves it to the shared
// block list. Both lists belong to the caller and must outlive the parser.
class Parser {
  public:
    Parser(std::vector<Block>& blocks, std::vector<std::string>& problems)
        : blocks_(blocks), problems_(problems) {}

    void Parse(const TextData::Source& src) {
        std::string_view text = src.text;
        // A UTF-8 byte order mark would otherwise hide the '@' or '#' that starts the first line.
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        int lineNo = 0;
        size_t pos = 0;
        // The last line needs no newline: end then becomes the text size, pos goes one past it and
        // the loop stops.
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(pos, end - pos);
            pos = end + 1;
            ++lineNo;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // Blank and comment lines may also stand inside a block without closing it.
            if (line.empty() || line.front() == '#') continue;
            std::string where = std::string(src.origin) + ":" + std::to_string(lineNo);
            if (line.front() == '@')
                Header(line, where);
            else
                Language(line, where);
        }
        // The last block has no header after it to close it, and a block must not run on into the
        // next source.
        Close();
    }

  private:
    void Problem(std::string message) { problems_.push_back(std::move(message)); }

    // An incomplete block is reported but still handed on, so the languages it does have are used.
    void Close() {
        if (!open_) return;
        Block& b = *open_;
        std::string missing;
        // Only the codes after the last accepted line are named here; Language has already
        // reported earlier gaps.
        for (int i = b.next; i < kLanguages; ++i)
            missing += (missing.empty() ? "" : ", ") + std::string(TextData::kCodes[i]);
        if (!missing.empty()) Problem(Describe(b) + ": missing language line(s) " + missing);
        blocks_.push_back(std::move(b));
        // Moving the block out leaves the optional engaged, so it has to be emptied explicitly.
        open_.reset();
    }

    void Header(std::string_view line, const std::string& where) {
        Close();
        skipping_ = true;  // until the header proves good, its language lines belong to nothing
        std::vector<std::string_view> w = Words(line);
        Block b;
        b.where = where;
        // The word count is tested before w[1] or w[2] is read, and a header with extra words is
        // refused.
        if (w[0] == "@field" && w.size() == 2)
            b.kind = Kind::Plain;
        else if (w[0] == "@joined" && w.size() == 2)
            b.kind = Kind::Joined;
        else if (w[0] == "@item" && w.size() == 3 && ParseIndex(w[2], b.item))
            b.kind = Kind::Item;
        else {
            Problem(where + ": malformed header \"" + std::string(line) + "\"");
            return;
        }
        b.name = std::string(w[1]);
        open_ = std::move(b);
        skipping_ = false;
    }

    void Language(std::string_view line, const std::string& where) {
        if (!open_) {
            // After a malformed header its language lines are dropped silently, so one mistake
            // gives one message rather than one per language.
            if (!skipping_) Problem(where + ": text outside a block");
            return;
        }
        Block& b = *open_;
        size_t tab = line.find('\t');
        int idx = tab == std::string_view::npos ? -1 : CodeIndex(line.substr(0, tab));
        if (idx < 0) {
            Problem(where + ": " + b.name + ": expected a language line \"CODE<TAB>TEXT\"");
            return;
        }
        // Codes must follow the order of kCodes. A repeated or late line is dropped and the slot
        // keeps what it had.
        if (idx < b.next) {
            Problem(where + ": " + b.name + ": language '" + std::string(TextData::kCodes[idx]) +
                    "' repeated or out of order");
            return;
        }
        // With next at 2 and a line for index 4, codes 2 and 3 are reported here and next becomes
        // 5, so Close does not name them again.
        for (int i = b.next; i < idx; ++i)
            Problem(where + ": " + b.name + ": missing language line " + std::string(TextData::kCodes[i]));
        // Moved on before the text is decoded, so a line with a bad escape is not also reported as
        // missing; its slot stays unset.
        b.next = idx + 1;
        std::string first, tail, error;
        if (!Unescape(line.substr(tab + 1), b.kind == Kind::Joined, first, tail, error)) {
            Problem(where + ": " + b.name + ": " + error);
            return;
        }
        b.texts[idx] = std::move(first);
        if (b.kind == Kind::Joined) b.tails[idx] = std::move(tail);
    }

    std::vector<Block>& blocks_;
    std::vector<std::string>& problems_;
    std::optional<Block> open_;
    bool skipping_ = false;
};

// Missing slots take the English entry: a half-translated text still reads as something.
std::vector<std::string> Fill(const std::array<std::optional<std::string>, kLanguages>& slots) {
    std::vector<std::string> out;
    out.reserve(kLanguages);
    // Slot 0 is the fallback for the others; when it is unset too, they become empty. A slot that
    // holds an empty text is left empty.
    const std::string english = slots[0].value_or("");
    for (const auto& s : slots) out.push_back(s.value_or(english));
    return out;
}

}  // namespace

TextData::Result TextData::Build(const std::vector<Field>& fields, const std::vector<Source>& sources) {
    Result result;
    std::vector<Block> blocks;
    // The parser writes into the same problem list, so reading faults come before the matching
    // faults added below.
    Parser parser(blocks, result.problems);
    for (const Source& s : sources) parser.Parse(s);

    // Maps a name to its position in fields, which is also its position in the result.
    std::map<std::string, size_t, std::less<>> byName;
    for (size_t i = 0; i < fields.size(); ++i) byName.emplace(fields[i].name, i);
    // Sized up front so that entries[i] belongs to fields[i] even when a field gets no data;
    // AllLanguages relies on that when it takes them by position.
    result.entries.resize(fields.size());
    std::vector<bool> filled(fields.size(), false);

    for (const Block& b : blocks) {
        auto it = byName.find(b.name);
        if (it == byName.end()) {
            result.problems.push_back(Describe(b) + ": no such text field");
            continue;
        }
        const size_t fi = it->second;
        const Field& f = fields[fi];
        // A block of the wrong kind is dropped without marking the field, so the field is also
        // reported as having no data unless another block fills it.
        if (f.kind != b.kind) {
            result.problems.push_back(Describe(b) + ": the field is declared for " +
                                      std::string(KindWord(f.kind)) + " blocks, not " +
                                      std::string(KindWord(b.kind)));
            continue;
        }
        Entry& e = result.entries[fi];
        if (b.kind == Kind::Item) {
            // The count is the next free position, so items have to come in ascending order. With
            // 3 items present, item 1 is a duplicate, item 3 is appended, and item 5 first adds
            // blank items 3 and 4.
            const size_t count = e.items.size();
            if (static_cast<size_t>(b.item) < count) {
                result.problems.push_back(Describe(b) + ": duplicate item");
                continue;
            }
            // A gap keeps later items at their own positions; the gap itself stays blank.
            if (static_cast<size_t>(b.item) > count) {
                result.problems.push_back(Describe(b) + ": items " + std::to_string(count) + " to " +
                                          std::to_string(b.item - 1) + " are missing");
                e.items.resize(b.item, std::vector<std::string>(kLanguages));
            }
            // The list now has exactly b.item entries, so the new one lands at its own index.
            e.items.push_back(Fill(b.texts));
            filled[fi] = true;
            continue;
        }
        if (filled[fi]) {
            result.problems.push_back(Describe(b) + ": duplicate field, the first one is kept");
            continue;
        }
        e.texts = Fill(b.texts);
        if (b.kind == Kind::Joined) e.tails = Fill(b.tails);
        filled[fi] = true;
    }

    // Fields without data get one blank text per language, so indexing by language still works; an
    // item field keeps an empty list.
    for (size_t i = 0; i < fields.size(); ++i) {
        if (filled[i]) continue;
        result.problems.push_back("text field " + fields[i].name + " has no data");
        if (fields[i].kind != Kind::Item) result.entries[i].texts.assign(kLanguages, "");
        if (fields[i].kind == Kind::Joined) result.entries[i].tails.assign(kLanguages, "");
    }
    return result;
}
