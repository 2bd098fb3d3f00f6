// The colour-tag reader. Texts come from translators and from players, so the reader is strict:
// only well-formed colour tags that pair up are taken; everything else stays visible text.
#include "engine/ui/text/RichText.h"

#include <array>
#include <cctype>
#include <optional>

namespace engine {

namespace {

// Text between this pair is taken as plain characters and the markers themselves are dropped.
// Tokenize reads them and Escape writes them, so both work from the same two constants.
constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// The usual colour names of UI rich text.
constexpr std::array<NamedColor, 25> kNamed{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},    {"pink", 0xffc0cb},
    {"gold", 0xffd700},
}};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Folds case byte by byte. The casts to unsigned char matter because std::tolower is undefined for
// negative values, which UTF-8 bytes can be where char is signed.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Needs pos <= s.size(), otherwise the unsigned subtraction wraps around. At pos == s.size() it is
// simply false for a non-empty prefix.
bool StartsWithNoCase(std::string_view s, size_t pos, std::string_view prefix) {
    return s.size() - pos >= prefix.size() && EqualsNoCase(s.substr(pos, prefix.size()), prefix);
}

size_t FindNoCase(std::string_view s, std::string_view needle, size_t from) {
    // Adding the needle's length to i, rather than subtracting it from s.size(), keeps the test
    // correct when s is shorter than the needle.
    for (size_t i = from; i + needle.size() <= s.size(); ++i)
        if (EqualsNoCase(s.substr(i, needle.size()), needle)) return i;
    return std::string_view::npos;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

enum class TokKind { Text, Open, Close };

// A piece of the source. The view points into the string given to Tokenize, which must outlive the
// tokens.
struct Token {
    TokKind kind;
    std::string_view text;  // the source bytes (for a tag: the whole tag as written)
    Color color;
    // Set by RichText::Parse once a tag has its partner; a tag still false there is output as
    // written.
    bool matched = false;
};

void SkipBlanks(std::string_view s, size_t& i) {
    while (i < s.size() && IsBlank(s[i])) ++i;
}

// Reads a colour tag starting at s[pos] == '<'. Returns its length, or nothing when the text
// there is not a well-formed colour tag.
std::optional<size_t> ReadTag(std::string_view s, size_t pos, TokKind& kind, Color& color) {
    size_t i = pos + 1;
    SkipBlanks(s, i);
    bool closing = false;
    if (i < s.size() && s[i] == '/') {
        closing = true;
        ++i;
        SkipBlanks(s, i);
    }
    // Only the prefix is tested here; a longer word such as "colors" fails below, where '=' or '>'
    // must follow.
    if (!StartsWithNoCase(s, i, "color")) return std::nullopt;
    i += 5;
    SkipBlanks(s, i);
    if (closing) {
        if (i < s.size() && s[i] == '>') {
            kind = TokKind::Close;
            return i + 1 - pos;
        }
        return std::nullopt;
    }
    if (i >= s.size() || s[i] != '=') return std::nullopt;
    ++i;
    SkipBlanks(s, i);
    char quote = 0;
    // The opening quote is remembered because only the same character may close it: "red" and
    // 'red' pass, a mixed pair does not.
    if (i < s.size() && (s[i] == '"' || s[i] == '\'')) quote = s[i++];
    size_t start = i;
    while (i < s.size() && s[i] != '>' && !IsBlank(s[i]) && s[i] != '"' && s[i] != '\'' && s[i] != '<') ++i;
    std::string_view value = s.substr(start, i - start);
    if (quote) {
        if (i >= s.size() || s[i] != quote) return std::nullopt;
        ++i;
    }
    SkipBlanks(s, i);
    if (i >= s.size() || s[i] != '>') return std::nullopt;
    // An empty value or unknown name ends here, so the whole tag stays visible. The color is
    // written only on success.
    if (!RichText::ParseColor(value, color)) return std::nullopt;
    kind = TokKind::Open;
    return i + 1 - pos;
}

// Splits the text into tokens in one pass. Characters from textStart up to i are text not yet
// emitted; flush turns them into a token before a tag or a noparse block is added.
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> toks;
    size_t textStart = 0;
    auto flush = [&](size_t end) {
        if (end > textStart) toks.push_back(Token{TokKind::Text, s.substr(textStart, end - textStart), {}});
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        if (StartsWithNoCase(s, i, kNoParseOpen)) {
            size_t close = FindNoCase(s, kNoParseClose, i + kNoParseOpen.size());
            // With no closing marker the opening one is ordinary text, and colour tags after it
            // are still read.
            if (close != std::string_view::npos) {
                flush(i);
                size_t inner = i + kNoParseOpen.size();
                if (close > inner) toks.push_back(Token{TokKind::Text, s.substr(inner, close - inner), {}});
                i = close + kNoParseClose.size();
                textStart = i;
                continue;
            }
        }
        TokKind kind;
        Color color;
        // ReadTag sets kind whenever it returns a length, so the uninitialised kind is never read.
        // For a closing tag the color keeps its default.
        if (auto len = ReadTag(s, i, kind, color)) {
            flush(i);
            toks.push_back(Token{kind, s.substr(i, *len), color});
            i += *len;
            textStart = i;
        } else {
            ++i;
        }
    }
    flush(s.size());
    return toks;
}

}  // namespace

bool RichText::ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return false;
        // Alpha starts at 255, so the six-digit form is opaque. "#ff8000" runs the loop three
        // times and gives 255, 128, 0, 255.
        uint8_t c[4] = {0, 0, 0, 255};
        for (size_t k = 0; k < (v.size() - 1) / 2; ++k) {
            int hi = HexDigit(v[1 + 2 * k]), lo = HexDigit(v[2 + 2 * k]);
            if (hi < 0 || lo < 0) return false;
            c[k] = static_cast<uint8_t>(hi * 16 + lo);
        }
        out = Color::FromRGBA8(c[0], c[1], c[2], c[3]);
        return true;
    }
    for (const auto& n : kNamed) {
        if (EqualsNoCase(v, n.name)) {
            // Each cast keeps the low byte: for brown, 0xa52a2a >> 8 is 0xa52a, which becomes
            // 0x2a.
            out = Color::FromRGBA8(static_cast<uint8_t>(n.rgb >> 16), static_cast<uint8_t>(n.rgb >> 8),
                                   static_cast<uint8_t>(n.rgb));
            return true;
        }
    }
    return false;
}

RichText RichText::Parse(std::string_view text) {
    std::vector<Token> toks = Tokenize(text);

    // Pair the tags; a close without an open, or an open never closed, becomes plain text.
    std::vector<size_t> open;
    for (size_t i = 0; i < toks.size(); ++i) {
        if (toks[i].kind == TokKind::Open) {
            // The stack holds indices of open tags, so a close pairs with the nearest one. In
            // "<color=red>a<color=blue>b</color>" blue is matched and the red tag stays visible.
            open.push_back(i);
        } else if (toks[i].kind == TokKind::Close && !open.empty()) {
            toks[open.back()].matched = true;
            toks[i].matched = true;
            open.pop_back();
        }
    }

    RichText out;
    out.plain.reserve(text.size());
    std::vector<Color> colors;
    for (const Token& t : toks) {
        // Matched tags nest properly, so each matched close finds its own color on top of the
        // stack and the pop never meets an empty one.
        if (t.kind != TokKind::Text && t.matched) {
            if (t.kind == TokKind::Open)
                colors.push_back(t.color);
            else
                colors.pop_back();
            continue;
        }
        size_t begin = out.plain.size();
        // Plain text and unpaired tags both land here; an unpaired tag inside a matched pair takes
        // that pair's color.
        out.plain.append(t.text);
        if (colors.empty() || t.text.empty()) continue;
        // Touching pieces of equal color become one run. A noparse block inside a red tag splits
        // the text into several tokens but still yields a single red run.
        if (!out.runs.empty() && out.runs.back().end == begin && out.runs.back().color == colors.back())
            out.runs.back().end = out.plain.size();
        else
            out.runs.push_back(Run{begin, out.plain.size(), colors.back()});
    }
    return out;
}

std::string RichText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Every tag and marker begins with '<', so wrapping that one character is enough: "a<b"
        // becomes "a<noparse><</noparse>b", which Parse turns back into "a<b".
        if (c == '<') {
            out += kNoParseOpen;
            out += '<';
            out += kNoParseClose;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
