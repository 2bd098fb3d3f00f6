#include "engine/time/Time.h"

#include <cmath>

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

int64_t Time::StepsFor(double seconds) {
    if (seconds <= 0) return 0;
    // Round the product to a millionth of a step first, so 3.0 * 50 = 150 even when the
    // decimal value of the input is a hair above or below.
    double micro = std::nearbyint(seconds * kStepsPerSecond * 1e6);
    return static_cast<int64_t>(std::ceil(micro / 1e6));
}

}  // namespace engine
