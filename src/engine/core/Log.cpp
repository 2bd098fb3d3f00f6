/*
 * Writes prefixed lines to stderr, with one shared flag that gates Log alone.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace engine::Debug {

namespace {
bool& Verbose() {
    static bool v = false;
    return v;
}
void Print(const char* prefix, std::string_view line) {
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}
}  // namespace

void Log(std::string_view line) {
    if (Verbose()) Print("", line);
}
void LogWarning(std::string_view line) {
    Print("warning: ", line);
}
void LogError(std::string_view line) {
    Print("error: ", line);
}
void SetVerbose(bool on) {
    Verbose() = on;
}

}  // namespace engine::Debug
