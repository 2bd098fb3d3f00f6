// Turns the bytes of a picture file (PNG, JPEG, ...) into an RGBA8 texture.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Assets.h"

namespace engine {

class PictureDecoder {
  public:
    // Null, with `error` set, when the bytes are not a picture we can read.
    static TexturePtr Decode(std::string_view bytes, std::string name, std::string* error);
};

}  // namespace engine
