#include "engine/time/Time.h"

#include <charconv>
#include <cmath>

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

int64_t Time::StepsFor(double seconds) {
    if (!(seconds > 0)) return 0;  // NaN too
    // Far beyond any game duration; keeps the conversion below defined.
    if (seconds > 1e12) seconds = 1e12;
    // Round the product to a millionth of a step first, so 3.0 * 50 = 150 even when the
    // decimal value of the input is a hair above or below.
    double micro = std::nearbyint(seconds * kStepsPerSecond * 1e6);
    return static_cast<int64_t>(std::ceil(micro / 1e6));
}

int64_t Time::StepsFor(float seconds) {
    // The shortest decimal that reads back as this float is the value that was written.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, seconds);
    double exact = seconds;
    if (ec == std::errc()) std::from_chars(buf, end, exact);
    return StepsFor(exact);
}

}  // namespace engine
