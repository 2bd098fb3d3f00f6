// Turns the bytes of a picture file (PNG, JPEG, ...) into an RGBA8 texture.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Assets.h"

namespace engine {

class PictureDecoder {
  public:
    // Larger pictures are refused: a small file can claim a huge size and would take all memory.
    static constexpr int kMaxSide = 4096;

    // Null, with `error` set, when the bytes are not a picture we can read.
    static TexturePtr Decode(std::string_view bytes, std::string name, std::string* error);
    // The size a PNG, JPEG or GIF file declares, read from its header without decoding it.
    static bool DeclaredSize(std::string_view bytes, int* width, int* height);
};

}  // namespace engine
