// Reads the colour tags of label text: <color=name>, <color=#RRGGBB> and <color=#RRGGBBAA>,
// closed by </color> and nested. Anything else that looks like a tag, and tags that do not
// pair up, are shown as they are written, so bad text can never break a label.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichText {
    // Bytes [begin, end) of `plain` are drawn in `color` (innermost tag wins).
    struct Run {
        size_t begin = 0;
        size_t end = 0;
        Color color;
        bool operator==(const Run&) const = default;
    };
    std::string plain;
    std::vector<Run> runs;

    static RichText Parse(std::string_view text);
    // Outside text (a player's name) made safe to put into tagged text: it shows literally.
    static std::string Escape(std::string_view text);
    // A colour name ("green", "grey") or "#RRGGBB" / "#RRGGBBAA", without blanks; case does not
    // matter. Returns false and leaves `out` alone for anything else.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
