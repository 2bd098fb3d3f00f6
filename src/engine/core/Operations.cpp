/*
 * Converts the one loosely typed operation argument to the type a bound method takes. Each
 * converter tests its own type first and then tries the others, so data holding a different type
 * still works. An empty argument gives zero, false or empty text.
 */
#include "engine/core/Operations.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

int ArgToInt(const Arg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) {
        // NaN and both infinities become 0, so saturation applies to finite values.
        if (!std::isfinite(*f)) return 0;
        // Out of range the cast is undefined: saturate instead.
        if (*f >= 2147483647.0f) return std::numeric_limits<int>::max();
        if (*f <= -2147483648.0f) return std::numeric_limits<int>::min();
        // Drops the fraction: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<int>(*f);
    }
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&a)) {
        int v = 0;
        // Reads a leading number, so "12px" gives 12. Text without one, or a number too large for
        // int, leaves v at 0.
        std::from_chars(s->data(), s->data() + s->size(), v);
        return v;
    }
    return 0;
}

float ArgToFloat(const Arg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
    if (auto* s = std::get_if<std::string>(&a)) {
        float v = 0;
        std::from_chars(s->data(), s->data() + s->size(), v);
        return v;
    }
    return 0;
}

bool ArgToBool(const Arg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    if (auto* f = std::get_if<float>(&a)) return *f != 0;
    if (auto* s = std::get_if<std::string>(&a)) return *s == "true" || *s == "1";
    return false;
}

std::string ArgToString(const Arg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    // to_string prints six decimals, so 1.5 becomes "1.500000".
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
    return {};
}

}  // namespace engine
