// Haptics: the phone's short vibration. The desktop and headless builds have no motor, so each
// request is counted (by pattern) and logged; tests read the counts.
#pragma once

#include <map>

namespace engine {

class Haptics {
  public:
    Haptics() = delete;
    // One short vibration in the given pattern (the game uses a few small numbers).
    static void Vibrate(int pattern);
    // Vibrations asked for since start (or the last reset), all patterns together and by pattern.
    static int Count();
    static int Count(int pattern);
    static void ResetCounts();

  private:
    static std::map<int, int>& Counts();
};

}  // namespace engine
