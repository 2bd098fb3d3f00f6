// Plain debug lines on stderr (quiet unless enabled, so tests stay readable).
#pragma once

#include <string_view>

namespace engine {

namespace Debug {
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
void SetVerbose(bool on);  // Log lines print only when verbose; warnings and errors always
}  // namespace Debug

}  // namespace engine
