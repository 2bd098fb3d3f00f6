// The packed copies the window keeps of pictures once GL holds them: the packing round-trips
// every kind of picture, refuses data that does not fit, and a picture's copy follows its
// version and its life.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/TexturePixels.h"

using namespace engine;

namespace {

std::vector<uint8_t> Picture(size_t pixels, uint32_t (*colour)(size_t)) {
    std::vector<uint8_t> rgba(pixels * 4);
    for (size_t i = 0; i < pixels; ++i) {
        uint32_t c = colour(i);
        std::memcpy(&rgba[i * 4], &c, 4);
    }
    return rgba;
}

TexturePtr Texture2x2(uint8_t red) {
    auto t = std::make_shared<Texture>();
    t->width = t->height = 2;
    for (int i = 0; i < 4; ++i) t->rgba.insert(t->rgba.end(), {red, 0, 0, 255});
    return t;
}

TEST(TexturePixels, PackingRoundTripsEveryKindOfPicture) {
    struct Case {
        const char* name;
        size_t pixels;
        uint32_t (*colour)(size_t);
    };
    const Case cases[] = {
        {"one pixel", 1, [](size_t) { return 0x11223344u; }},
        {"all clear", 1000, [](size_t) { return 0u; }},
        {"a run of exactly 128", 128, [](size_t) { return 7u; }},
        {"a run of 129", 129, [](size_t) { return 7u; }},
        {"all differing", 1000, [](size_t i) { return static_cast<uint32_t>(i * 2654435761u); }},
        {"pairs", 777, [](size_t i) { return static_cast<uint32_t>(i / 2); }},
        {"runs and noise", 5000,
         [](size_t i) { return (i / 300) % 2 ? static_cast<uint32_t>(i * 40503u) : 0xff00ff00u; }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> rgba = Picture(c.pixels, c.colour), packed, back;
        TexturePixels::Pack(rgba.data(), c.pixels, packed);
        ASSERT_TRUE(TexturePixels::Unpack(packed, c.pixels, back)) << c.name;
        EXPECT_EQ(back, rgba) << c.name;
    }
    // Flat pictures take a small part of their size.
    std::vector<uint8_t> flat = Picture(100000, [](size_t i) { return i < 50000 ? 0u : 0xffffffffu; }),
                         packed;
    TexturePixels::Pack(flat.data(), 100000, packed);
    EXPECT_LT(packed.size(), flat.size() / 50);
}

TEST(TexturePixels, PackedDataThatDoesNotMakeThePictureIsRefused) {
    std::vector<uint8_t> rgba = Picture(300, [](size_t i) { return static_cast<uint32_t>(i % 3); }), packed,
                         out;
    TexturePixels::Pack(rgba.data(), 300, packed);
    EXPECT_FALSE(TexturePixels::Unpack(packed, 299, out)) << "more pixels than the picture has";
    EXPECT_FALSE(TexturePixels::Unpack(packed, 301, out)) << "fewer";
    std::vector<uint8_t> cut(packed.begin(), packed.end() - 1);
    EXPECT_FALSE(TexturePixels::Unpack(cut, 300, out)) << "cut short";
}

TEST(TexturePixels, AReleasedPictureComesBackUntilItChangesOrDies) {
    TexturePixels store;
    TexturePtr t = Texture2x2(200);
    const std::vector<uint8_t> original = t->rgba;
    store.Release(t);
    EXPECT_TRUE(t->rgba.empty()) << "the texture's own copy is freed";
    ASSERT_TRUE(store.Has(t));
    const uint8_t* p = store.Get(t);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(p, p + 16), original);

    // Repainted: the texture's new pixels count, and once released, they are the ones kept.
    t->rgba = Texture2x2(9)->rgba;
    t->version++;
    EXPECT_EQ(store.Get(t)[0], 9);
    store.Release(t);
    EXPECT_EQ(store.Get(t)[0], 9);

    // A new version without pixels has none: drawn plain rather than with stale ones.
    t->version++;
    EXPECT_FALSE(store.Has(t));
    EXPECT_EQ(store.Get(t), nullptr);

    // A texture that died leaves nothing behind, and another at its address is not mistaken for it.
    TexturePtr u = Texture2x2(50);
    store.Release(u);
    EXPECT_EQ(store.count(), 2u);
    u.reset();
    store.Sweep();
    EXPECT_EQ(store.count(), 1u);
    auto stranger = std::make_shared<Texture>();
    stranger->width = stranger->height = 2;
    EXPECT_FALSE(store.Has(stranger));
}

}  // namespace
