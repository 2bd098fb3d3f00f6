// Colour tags: what is taken as a tag, what stays visible text, and escaping players' names.
#include <gtest/gtest.h>

#include "engine/ui/text/RichText.h"

using engine::Color;
using engine::RichText;

namespace {

// Feeds label strings to RichText::Parse and checks two results together: the visible text and the
// coloured runs over it. One table drives the tag rules, a second test shows that run positions
// count bytes, and a third sends names through Escape and back through Parse. Expected colours are
// built from channel values of 0 to 255, opaque unless an alpha is given.
Color Rgb(int r, int g, int b, int a = 255) {
    return Color::FromRGBA8(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                            static_cast<uint8_t>(a));
}

// Runs are half-open ranges into plain, not into input: for "Go!" the run {0, 2} colours G and o
// and leaves the exclamation mark out.
struct Case {
    const char* input;
    const char* plain;
    std::vector<RichText::Run> runs;
};

}  // namespace

TEST(RichText, ParsesTagsAndKeepsEverythingElseVisible) {
    const Color green = Rgb(0, 128, 0), red = Rgb(255, 0, 0), lime = Rgb(0, 255, 0);
    // A closing tag pairs with the nearest open one. With red and green opened and one closing,
    // green is matched and the red tag stays as text; its 11 characters push the coloured a to
    // {11, 12}. Neighbouring runs of equal colour come out as one, as with grey and gray.
    const std::vector<Case> cases = {
        {"plain\ntext", "plain\ntext", {}},
        {"<color=green>Go</color>!", "Go!", {{0, 2, green}}},
        {"<color=red>a<color=#00FF00>b</color>c</color>", "abc", {{0, 1, red}, {1, 2, lime}, {2, 3, red}}},
        {"<color=#FF000080>x</color>", "x", {{0, 1, Rgb(255, 0, 0, 128)}}},
        {"<color=#ff0000>x</color>", "x", {{0, 1, red}}},
        {"<color = green>x</ color>", "x", {{0, 1, green}}},
        {"< color=green >x</color >", "x", {{0, 1, green}}},
        {"<COLOR=Lime>x</Color>", "x", {{0, 1, lime}}},
        {"<color=\"red\">x</color>", "x", {{0, 1, red}}},
        {"<color=grey>a</color><color=gray>b</color>", "ab", {{0, 2, Rgb(128, 128, 128)}}},
        {"<b>bold</b>", "<b>bold</b>", {}},
        {"<color=banana>x</color>", "<color=banana>x</color>", {}},
        {"<color=#12345>x</color>", "<color=#12345>x</color>", {}},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>", {}},
        {"a</color>b", "a</color>b", {}},
        {"<color=red>never closed", "<color=red>never closed", {}},
        {"<color=red>a</color></color>", "a</color>", {{0, 1, red}}},
        {"<color=red><color=green>a</color>", "<color=red>a", {{11, 12, green}}},
        {"x < y > z", "x < y > z", {}},
        {"<", "<", {}},
        {"<color=", "<color=", {}},
        {"<color=red></color>", "", {}},
    };
    for (const Case& c : cases) {
        RichText rt = RichText::Parse(c.input);
        EXPECT_EQ(rt.plain, c.plain) << "input: " << c.input;
        EXPECT_EQ(rt.runs, c.runs) << "input: " << c.input;
    }
}

TEST(RichText, MultiByteTextKeepsByteRanges) {
    RichText rt = RichText::Parse("Привет <color=orange>мир</color>");
    EXPECT_EQ(rt.plain, "Привет мир");
    ASSERT_EQ(rt.runs.size(), 1u);
    // These Cyrillic letters take two bytes each in UTF-8, so the run is bytes 13 to 19, not
    // characters 7 to 10.
    EXPECT_EQ(rt.plain.substr(rt.runs[0].begin, rt.runs[0].end - rt.runs[0].begin), "мир");
    EXPECT_EQ(rt.runs[0].color, Rgb(255, 165, 0));
}

TEST(RichText, EscapedPlayerNameShowsLiterallyInsideTaggedText) {
    const std::string name = "<b>Bob</color>";
    // Unescaped, the name's own closing tag would end the yellow run early and leave the outer one
    // as visible text.
    RichText rt = RichText::Parse("<color=yellow>" + RichText::Escape(name) + "</color> wins");
    EXPECT_EQ(rt.plain, name + " wins");
    ASSERT_EQ(rt.runs.size(), 1u);
    EXPECT_EQ(rt.runs[0].begin, 0u);
    EXPECT_EQ(rt.runs[0].end, name.size());
    EXPECT_EQ(rt.runs[0].color, Rgb(255, 255, 0));

    // A name that tries to colour itself, or to end the escaping, stays as typed.
    for (std::string hostile : {"<color=red>X</color>", "</noparse><color=red>X", "<noparse>", "a<<b"}) {
        EXPECT_EQ(RichText::Parse(RichText::Escape(hostile)).plain, hostile);
        EXPECT_TRUE(RichText::Parse(RichText::Escape(hostile)).runs.empty()) << hostile;
    }
    EXPECT_EQ(RichText::Escape("Bob"), "Bob");
}
