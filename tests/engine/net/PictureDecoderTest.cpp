// Picture bytes to RGBA, and the refusal of files that claim a size too large to hold.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/net/PictureDecoder.h"

using engine::PictureDecoder;

namespace {

// An unreadable file gives an empty string, and the replace calls at offset 16 would then throw.
std::string Fixture() {
    std::ifstream in(std::string(ER_FIXTURES_DIR) + "/avatar.png", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Most significant byte first, as PNG stores its sizes: 100000 becomes 00 01 86 A0.
std::string Big32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

TEST(PictureDecoderTest, ReadsDeclaredSizesFromHeaders) {
    std::string png = Fixture();
    std::string hugePng = png;
    // Width and height follow the 8-byte signature and the length and type of the first chunk, 4
    // bytes each. The chunk's checksum is left as it was, so the size must be read without it.
    hugePng.replace(16, 8, Big32(100000) + Big32(100000));
    // SOI, an APP0 segment, then a baseline frame header of 60000 x 50000 (height first).
    std::string jpeg =
        std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20) +
        std::string("\xFF\xC0\x00\x11\x08\xC3\x50\xEA\x60\x03", 10);
    // GIF stores sizes low byte first: 40 01 is 320 and C8 00 is 200. The explicit length keeps
    // the closing zero byte.
    std::string gif = std::string("GIF89a\x40\x01\xC8\x00", 10);
    // The cut JPEG ends right after the frame marker, before its size.
    struct Case {
        const char* name;
        std::string bytes;
        bool known;
        int width, height;
    } cases[] = {
        {"png", png, true, 300, 200},           {"huge png", hugePng, true, 100000, 100000},
        {"jpeg", jpeg, true, 60000, 50000},     {"gif", gif, true, 320, 200},
        {"text", "<html></html>", false, 0, 0}, {"cut jpeg", jpeg.substr(0, 22), false, 0, 0},
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(PictureDecoder::DeclaredSize(c.bytes, &w, &h), c.known) << c.name;
        if (c.known) {
            EXPECT_EQ(w, c.width) << c.name;
            EXPECT_EQ(h, c.height) << c.name;
        }
    }
}

TEST(PictureDecoderTest, RefusesOversizedAndBrokenPictures) {
    std::string hugePng = Fixture();
    hugePng.replace(16, 8, Big32(100000) + Big32(100000));
    std::string cutPng = Fixture().substr(0, 100);
    // The cut PNG still declares a valid size but lacks its data, and the bare GIF signature has
    // no size at all.
    for (const std::string& bytes : {hugePng, cutPng, std::string(), std::string("GIF89a")}) {
        std::string error;
        EXPECT_FALSE(PictureDecoder::Decode(bytes, "x", &error));
        EXPECT_NE(error.find("not a picture we can read"), std::string::npos) << error;
    }
    std::string error;
    // Decoded once more on its own, because only this refusal has to name the declared size.
    PictureDecoder::Decode(hugePng, "x", &error);
    EXPECT_NE(error.find("100000 x 100000"), std::string::npos) << error;
}

}  // namespace
