// Drawn avatars and their PNG encoding (see AvatarPicture.h).
#include "AvatarPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace board {

namespace {
uint32_t Crc(const std::string& data, size_t from) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < data.size(); ++i)
        c = table[(c ^ static_cast<uint8_t>(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Put32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out += type;
    out += data;
    Put32(out, Crc(out, start));
}
}  // namespace

std::string AvatarPicture::EncodePng(int width, int height, const std::vector<uint8_t>& rgb) {
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        raw.append(reinterpret_cast<const char*>(rgb.data()) + static_cast<size_t>(y) * width * 3,
                   static_cast<size_t>(width) * 3);
    }
    // zlib stream of stored blocks.
    std::string z = {0x78, 0x01};
    for (size_t at = 0; at < raw.size() || at == 0;) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + n >= raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z.append(raw, at, n);
        at += n;
        if (last) break;
    }
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);

    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header += std::string{8, 2, 0, 0, 0};  // 8-bit RGB
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", "");
    return out;
}

std::string AvatarPicture::Drawn(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    const uint8_t bg[3] = {static_cast<uint8_t>(80 + (h & 0x7F)),
                           static_cast<uint8_t>(80 + ((h >> 8) & 0x7F)),
                           static_cast<uint8_t>(80 + ((h >> 16) & 0x7F))};
    std::vector<uint8_t> rgb(static_cast<size_t>(kSize) * kSize * 3);
    const float c = kSize / 2.0f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = x + 0.5f - c, dy = y + 0.5f - c * 0.8f;
            const float head = dx * dx + dy * dy;
            const float body =
                dx * dx * 0.5f + (y + 0.5f - kSize * 1.05f) * (y + 0.5f - kSize * 1.05f) * 0.9f;
            const bool skin = head < (kSize * 0.22f) * (kSize * 0.22f);
            const bool shirt = body < (kSize * 0.36f) * (kSize * 0.36f);
            const bool eye = (std::abs(dx) > 3 && std::abs(dx) < 8) && std::abs(dy + 2) < 2.5f;
            uint8_t* p = &rgb[(static_cast<size_t>(y) * kSize + x) * 3];
            if (eye)
                p[0] = p[1] = p[2] = 40;
            else if (skin)
                p[0] = 245, p[1] = 205, p[2] = 170;
            else if (shirt)
                p[0] = 255 - bg[0], p[1] = 255 - bg[1], p[2] = 255 - bg[2];
            else
                p[0] = bg[0], p[1] = bg[1], p[2] = bg[2];
        }
    return EncodePng(kSize, kSize, rgb);
}

}  // namespace board
