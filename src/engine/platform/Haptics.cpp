// The counted stand-in for the vibration motor (see Haptics.h).
#include "engine/platform/Haptics.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

// The map is built on first use and shared by all the methods here.
std::map<int, int>& Haptics::Counts() {
    static std::map<int, int> counts;
    return counts;
}

void Haptics::Vibrate(int pattern) {
    ++Counts()[pattern];
    Debug::Log("Haptics: vibrate, pattern " + std::to_string(pattern));
}

int Haptics::Count() {
    int total = 0;
    for (const auto& [pattern, n] : Counts()) total += n;
    return total;
}

// Looks the pattern up with find, since operator[] would add a zero entry for a pattern that was
// never used.
int Haptics::Count(int pattern) {
    auto it = Counts().find(pattern);
    return it == Counts().end() ? 0 : it->second;
}

void Haptics::ResetCounts() {
    Counts().clear();
}

}  // namespace engine
