// Measuring, wrapping, rasterising and caching of label text, in the scripts the game uses.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/text/FontCoverage.h"
#include "engine/ui/text/TextLayout.h"

using namespace engine;

namespace {

// Checks label text through numbers, not reference pictures: Measure gives sizes, Rasterize gives
// pixels whose count and centre are examined, and MissingCharacters tells what the fonts cannot
// draw. The helpers build a font and a style, then reduce a texture to its ink. The texture cache
// is shared by the whole program, so the cache test empties it first and sets a large capacity
// again after shrinking it.
FontPtr MakeFont(const std::string& family, bool bold = false) {
    auto f = std::make_shared<Font>();
    f->name = family;
    f->family = family;
    f->bold = bold;
    return f;
}

// The default font is built anew on every call, so two plain Style() values are equal in content
// but hold different Font objects. The cache test relies on this.
TextStyle Style(float size = 24, FontPtr font = MakeFont("Noto Sans")) {
    TextStyle s;
    s.font = std::move(font);
    s.pixelSize = size;
    return s;
}

// While InkOf scans, cx and cy hold sums; they become averages only at the end. With no matching
// pixel they stay 0, so check count before trusting the centre.
struct Ink {
    int count = 0;
    double cx = 0, cy = 0;  // centre of the covered pixels
};

// Pixels of at least half opacity whose colour passes `match`.
template <class F>
Ink InkOf(const Texture& t, F match) {
    Ink ink;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            // Four bytes a pixel, row after row: in a texture 200 wide, pixel (3, 1) starts at
            // byte (200 + 3) * 4 = 812.
            const uint8_t* p = &t.rgba[(static_cast<size_t>(y) * t.width + x) * 4];
            if (p[3] >= 128 && match(p[0], p[1], p[2])) {
                ++ink.count;
                ink.cx += x;
                ink.cy += y;
            }
        }
    if (ink.count) {
        ink.cx /= ink.count;
        ink.cy /= ink.count;
    }
    return ink;
}

Ink AnyInk(const Texture& t) {
    return InkOf(t, [](int, int, int) { return true; });
}

}  // namespace

TEST(TextLayout, MeasureGrowsWithTextAndFontSize) {
    TextSize empty = TextLayout::Measure("", Style());
    TextSize hello = TextLayout::Measure("Hello", Style());
    TextSize longer = TextLayout::Measure("Hello world", Style());
    TextSize big = TextLayout::Measure("Hello", Style(48));
    EXPECT_EQ(empty.width, 0);
    EXPECT_GT(hello.width, 0);
    EXPECT_GT(longer.width, hello.width);
    // Width need not double exactly with the size: 60 at size 24 may measure 111 to 129 at size
    // 48.
    EXPECT_NEAR(big.width, 2 * hello.width, hello.width * 0.15);
    EXPECT_GT(big.height, 1.5 * hello.height);
    // Tags take no room; with rich text off they are shown and measured.
    TextStyle plain = Style();
    plain.richText = false;
    EXPECT_FLOAT_EQ(TextLayout::Measure("<color=red>Hello</color>", Style()).width, hello.width);
    EXPECT_GT(TextLayout::Measure("<color=red>Hello</color>", plain).width, hello.width);
    // Bold is a different face.
    EXPECT_NE(TextLayout::Measure("Hello", Style(24, MakeFont("Noto Sans", true))).width, hello.width);
}

TEST(TextLayout, LineBreaksAndWrapMakeMoreLines) {
    TextStyle s = Style();
    float oneLine = TextLayout::Measure("one", s).height;
    EXPECT_NEAR(TextLayout::Measure("one\ntwo\nthree", s).height, 3 * oneLine, 2);

    const char* sentences[] = {
        "The quick brown fox jumps over the lazy dog again and again",
        "Нажмите, чтобы продолжить игру и собрать все монеты",
        "タップしてゲームを続けて、すべてのコインを集めましょう",  // no spaces: breaks between characters
        "انقر للمتابعة وجمع كل العملات في اللعبة",
    };
    for (const char* text : sentences) {
        // A wrap width of 0 turns wrapping off, which gives the one-line size to compare with.
        s.wrapWidth = 0;
        TextSize flat = TextLayout::Measure(text, s);
        s.wrapWidth = 150;
        TextSize wrapped = TextLayout::Measure(text, s);
        // More than 2.5 times the flat height means at least three evenly spaced lines. The width
        // check below allows half a pixel over the limit.
        EXPECT_GT(wrapped.height, 2.5 * flat.height) << text;
        EXPECT_LE(wrapped.width, 150.5f) << text;
        EXPECT_LT(wrapped.width, flat.width) << text;
    }
    s.lineSpacing = 2.0f;
    s.wrapWidth = 0;
    EXPECT_GT(TextLayout::Measure("one\ntwo", s).height,
              TextLayout::Measure("one\ntwo", Style()).height * 1.4);
}

TEST(TextLayout, NotoFamiliesCoverTheGamesLanguages) {
    struct Sample {
        const char* family;
        const char* text;
    };
    const Sample samples[] = {
        {"Noto Sans", "Tap to continue! 0123456789 %+-x:/"},
        {"Noto Sans", "Nhấn để tiếp tục — Thử thách hằng ngày, Nhiệm vụ"},
        {"Noto Sans", "Нажмите, чтобы продолжить. Ежедневное задание «Ёж»"},
        {"Noto Sans", "Appuyez pour continuer · Drücken Sie · ¡Pulsa! · Toque para começar ção"},
        {"Noto Sans Arabic", "انقر للمتابعة، المهمة اليومية ١٢٣"},
        {"Noto Sans CJK JP", "タップして続ける・毎日のミッション"},
        {"Noto Sans CJK KR", "계속하려면 탭하세요 일일 미션"},
        {"Noto Sans CJK SC", "点击继续，每日任务"},
        // The fallback chain draws what the chosen face lacks.
        {"Noto Sans", "<color=red>انقر</color> 点击继续 계속 タップ\n"},
    };
    for (const Sample& s : samples) {
        std::u32string missing = MissingCharacters(*MakeFont(s.family), s.text);
        EXPECT_TRUE(missing.empty()) << s.family << ": " << s.text << " lacks U+" << std::hex
                                     << (missing.empty() ? 0u : static_cast<unsigned>(missing[0]));
    }
}

TEST(TextLayout, MissingCharactersAreReportedOnce) {
    // U+0378 is unassigned, so no face has it; broken UTF-8 shows as the replacement character.
    std::u32string missing = MissingCharacters(*MakeFont("Noto Sans"), "a\u0378b\u0378\xff");
    // U+0378 occurs twice in the text but once in the result. The stray byte comes last in the
    // text yet its U+FFFD is listed first, so the list does not follow text order.
    EXPECT_EQ(missing, (std::u32string{0xFFFD, 0x0378}));
}

TEST(TextLayout, RasterisedTextIsDrawnInItsTagColour) {
    TextStyle s = Style(32);
    s.color = Color::white();
    TexturePtr tex = TextLayout::Rasterize("AB <color=red>CD</color>", s, 200, 60);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width, 200);
    EXPECT_EQ(tex->height, 60);
    ASSERT_EQ(tex->rgba.size(), 200u * 60u * 4u);
    // The two filters cannot count the same pixel: red needs green and blue below 60, white needs
    // both above 200.
    Ink red = InkOf(*tex, [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; });
    Ink white = InkOf(*tex, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; });
    EXPECT_GT(red.count, 20);
    EXPECT_GT(white.count, 20);
    EXPECT_GT(red.cx, white.cx);  // the tagged word comes second

    // Scripts that need shaping and fallback still put ink down.
    for (const char* text : {"انقر للمتابعة", "点击继续", "계속", "Nhấn để tiếp tục"})
        EXPECT_GT(AnyInk(*TextLayout::Rasterize(text, s, 200, 60)).count, 20) << text;
}

TEST(TextLayout, AlignmentPlacesTheTextInTheBox) {
    TextStyle s = Style(20);
    // The lambda changes the shared style, but each call sets the alignment anew, so the order of
    // calls does not matter.
    auto centreFor = [&](TextAlign a) {
        s.align = a;
        return AnyInk(*TextLayout::Rasterize("Hi", s, 200, 100));
    };
    Ink ul = centreFor(TextAlign::UpperLeft), mc = centreFor(TextAlign::MiddleCenter),
        lr = centreFor(TextAlign::LowerRight);
    // Row 0 is the top of the texture, so upper text has a small cy and lower text a large one.
    EXPECT_LT(ul.cx, 40);
    EXPECT_LT(ul.cy, 30);
    EXPECT_NEAR(mc.cx, 100, 10);
    EXPECT_NEAR(mc.cy, 50, 10);
    EXPECT_GT(lr.cx, 160);
    EXPECT_GT(lr.cy, 70);
}

TEST(TextLayout, CacheReturnsTheSameTextureUntilSomethingChanges) {
    TextLayout::ClearCache();
    TextStyle s = Style();
    TexturePtr a = TextLayout::Rasterize("Score 10", s, 120, 40);
    // This compares pointers, not pixels: equal means the cache handed back the same texture.
    EXPECT_EQ(TextLayout::Rasterize("Score 10", s, 120, 40), a);
    EXPECT_EQ(TextLayout::Rasterize("Score 10", Style(), 120, 40), a);  // an equal style, another font object
    EXPECT_NE(TextLayout::Rasterize("Score 11", s, 120, 40), a);
    EXPECT_NE(TextLayout::Rasterize("Score 10", s, 121, 40), a);
    s.color = Color(1, 0, 0, 1);
    EXPECT_NE(TextLayout::Rasterize("Score 10", s, 120, 40), a);

    TextLayout::SetCacheCapacity(2);
    // Four different pictures have been made by now, so lowering the capacity has to drop entries
    // at once, not at the next Rasterize.
    EXPECT_LE(TextLayout::cacheSize(), 2u);
    TexturePtr first = TextLayout::Rasterize("one", s, 50, 20);
    TextLayout::Rasterize("two", s, 50, 20);
    TextLayout::Rasterize("three", s, 50, 20);
    EXPECT_NE(TextLayout::Rasterize("one", s, 50, 20), first);  // it was the least recently used
    EXPECT_LE(TextLayout::cacheSize(), 2u);
    // With room for 512 entries, the 400 pictures below can only be held back by the byte bound,
    // not by the entry count.
    TextLayout::SetCacheCapacity(512);

    // A counter shows a new value every frame: the pictures it leaves behind stay within the
    // cache's pixel bound, however long it counts.
    TextLayout::ClearCache();
    for (int score = 0; score < 400; ++score)
        TextLayout::Rasterize("Score " + std::to_string(score), s, 600, 100);
    // Each picture takes 600 * 100 * 4 = 240000 bytes, so eight fit in 2 MiB while all 400 would
    // need 96 million. The lower bound below shows that the cache still keeps several, not just
    // the last.
    EXPECT_LE(TextLayout::cacheBytes(), size_t{2} << 20);
    EXPECT_GT(TextLayout::cacheBytes(), size_t{1} << 20);
}

TEST(TextLayout, BadInputNeverBreaksALabel) {
    TextStyle s = Style();
    EXPECT_GT(TextLayout::Measure("ok\xff\xfe\xc3", s).width, 0);
    // The explicit length keeps the zero byte and the b after it; a plain literal would end at a.
    EXPECT_GT(TextLayout::Measure(std::string("a\0b", 3), s).width, 0);
    // An empty or negative box still yields a texture, one pixel of four bytes, so callers get no
    // null here.
    TexturePtr none = TextLayout::Rasterize("text", s, 0, -5);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->width, 1);
    EXPECT_EQ(none->rgba.size(), 4u);
    // These settings pile up on the same style: the last check draws with all three odd values and
    // no font, and still expects ink.
    s.pixelSize = NAN;
    s.wrapWidth = INFINITY;
    s.lineSpacing = -3;
    EXPECT_GT(TextLayout::Measure("text", s).width, 0);
    s.font = nullptr;
    EXPECT_GT(AnyInk(*TextLayout::Rasterize("text", s, 100, 40)).count, 0);
}
