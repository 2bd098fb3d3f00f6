// The one engine-wide random source, seeded from the command line.
#pragma once

#include <cstdint>

namespace engine {

class Random {
  public:
    static void InitState(uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static constexpr uint64_t kDefaultSeed = 20261226;
};

}  // namespace engine
