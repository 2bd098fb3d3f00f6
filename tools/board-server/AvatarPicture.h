// The picture the board server gives an avatar name it holds no file for: a drawn face on a
// colour taken from the name, as a small PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace board {

struct AvatarPicture {
    static constexpr int kSize = 64;
    static std::string Drawn(const std::string& name);
    // A PNG file of RGB pixels, stored without compression.
    static std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgb);
};

}  // namespace board
