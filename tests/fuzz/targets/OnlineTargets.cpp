// Fuzz targets for what the board server sends: board and weekly reward replies read as rows,
// and the pictures of board rows decoded.
#include <string>
#include <string_view>

#include "engine/net/PictureDecoder.h"
#include "fuzz/FuzzTargets.h"
#include "online/BoardRows.h"

namespace fuzz {

void BoardReplyTarget(const uint8_t* data, size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    for (const BoardRow& row : BoardRows::Read(reply, 15)) {
        if (row.name.size() > BoardRows::kMaxName || row.avatar.size() > BoardRows::kMaxField)
            __builtin_trap();
        if (row.likes < 0 || row.secondsLeft < 0) __builtin_trap();
    }
    if (BoardRows::Lines(reply, 4).size() > 4) __builtin_trap();
}

void PictureTarget(const uint8_t* data, size_t size) {
    std::string error;
    engine::TexturePtr t = engine::PictureDecoder::Decode(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", &error);
    if (t &&
        (t->width <= 0 || t->height <= 0 || t->rgba.size() != static_cast<size_t>(t->width) * t->height * 4))
        __builtin_trap();
}

}  // namespace fuzz
