// Picture decoding through SDL_image, converted to the engine's RGBA8 layout (row 0 at the top).
#include "engine/net/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace engine {

namespace {

// Reads a picture's declared size from its header, then decodes it with SDL_image into a tightly
// packed texture. Decode asks DeclaredSize first, so an oversized PNG, GIF or JPEG is refused
// before pixel memory is taken; other formats are measured after decoding. The byte readers below
// do no bounds checks, so their callers test the length first. Going through uint8_t keeps bytes
// above 0x7F from turning negative: 01 90 reads as 400.
uint32_t Big16(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at]) << 8 | static_cast<uint8_t>(b[at + 1]));
}
uint32_t Big32(std::string_view b, size_t at) {
    return Big16(b, at) << 16 | Big16(b, at + 2);
}
uint32_t Little16(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1]) << 8 | static_cast<uint8_t>(b[at]));
}

}  // namespace

bool PictureDecoder::DeclaredSize(std::string_view b, int* width, int* height) {
    // Clamping keeps a huge 32-bit value from becoming a negative int that would pass the side
    // limit: 0xFFFFFFFF becomes 2147483647.
    auto set = [&](uint32_t w, uint32_t h) {
        *width = static_cast<int>(std::min<uint32_t>(w, INT32_MAX));
        *height = static_cast<int>(std::min<uint32_t>(h, INT32_MAX));
        return true;
    };
    // The 8-byte signature and a 4-byte chunk length come before "IHDR" at 12; width and height
    // follow at 16 and 20, so 24 bytes are enough.
    if (b.size() >= 24 && b.substr(0, 8) == "\x89PNG\r\n\x1a\n" && b.substr(12, 4) == "IHDR") {
        return set(Big32(b, 16), Big32(b, 20));
    }
    if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) {
        // GIF stores the low byte first: 40 01 is 320.
        return set(Little16(b, 6), Little16(b, 8));
    }
    if (b.size() >= 4 && static_cast<uint8_t>(b[0]) == 0xFF && static_cast<uint8_t>(b[1]) == 0xD8) {
        // Walk the JPEG segments to the first frame header (SOF0..SOF15 without DHT, JPG, DAC).
        size_t at = 2;
        while (at + 4 <= b.size()) {
            if (static_cast<uint8_t>(b[at]) != 0xFF) return false;
            uint8_t marker = static_cast<uint8_t>(b[at + 1]);
            if (marker == 0xFF) {  // fill byte
                ++at;
                continue;
            }
            // These markers stand alone with no length field, so only their two bytes are skipped.
            if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
                at += 2;
                continue;
            }
            uint32_t length = Big16(b, at + 2);
            bool frame =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                // After marker and length come one precision byte, then height at +5 and width at
                // +7, so the header must reach +9.
                if (at + 9 > b.size()) return false;
                return set(Big16(b, at + 7), Big16(b, at + 5));
            }
            // The length counts its own two bytes but not the marker, so less than 2 is malformed.
            // A segment at 2 with length 16 puts the next marker at 20.
            if (length < 2) return false;
            at += 2 + length;
        }
    }
    return false;
}

TexturePtr PictureDecoder::Decode(std::string_view bytes, std::string name, std::string* error) {
    auto fail = [&](const std::string& why) -> TexturePtr {
        if (error) *error = "the reply is not a picture we can read (" + why + ")";
        return nullptr;
    };
    if (bytes.empty()) return fail("it is empty");
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) return fail("it is too large");
    auto tooBig = [](int w, int h) { return w > kMaxSide || h > kMaxSide; };
    int declaredWidth = 0, declaredHeight = 0;
    // An unrecognised header is no failure here; the bytes still go to SDL_image.
    if (DeclaredSize(bytes, &declaredWidth, &declaredHeight) && tooBig(declaredWidth, declaredHeight)) {
        return fail("it claims " + std::to_string(declaredWidth) + " x " + std::to_string(declaredHeight) +
                    " pixels, more than " + std::to_string(kMaxSide) + " a side");
    }
    // SDL reads straight from `bytes` without copying, so the caller's buffer has to stay alive
    // until loading ends.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(SDL_GetError());
    // The 1 makes SDL_image close `rw`, on failure too, so it must not be closed again here.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return fail(IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return fail(SDL_GetError());
    if (tooBig(rgba->w, rgba->h)) {  // formats whose header we do not read
        SDL_FreeSurface(rgba);
        return fail("it is larger than " + std::to_string(kMaxSide) + " pixels a side");
    }

    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->width = rgba->w;
    texture->height = rgba->h;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    texture->rgba.resize(rowBytes * static_cast<size_t>(rgba->h));
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied singly because a surface's pitch may include padding beyond width * 4,
        // which the texture does not have.
        std::memcpy(texture->rgba.data() + rowBytes * static_cast<size_t>(y),
                    pixels + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), rowBytes);
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace engine
