// What the window screenshot tests share: their output folder beside the built program and
// the size a saved PNG says it has.
#pragma once

#include <fstream>
#include <string>
#include <utility>

#include "support/Scenario.h"

namespace screenshots {

// test-output/`name` beside the built program, made when missing.
inline scenario::fs::path OutputFolder(const std::string& name) {
    const auto dir = scenario::fs::path(ER_PROGRAM_PATH).parent_path() / "test-output" / name;
    scenario::fs::create_directories(dir);
    return dir;
}

// A PNG's width and height from its header, or 0 x 0.
inline std::pair<int, int> PngSize(const scenario::fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

}  // namespace screenshots
