// The score label's text (see ScoreLabel.h).
#include "run/track/ScoreLabel.h"

#include <cmath>

#include "engine/core/Math.h"

std::string ScoreLabel::Text(double score) {
    // Wide, and clamped, so no score of a very long run wraps or goes negative.
    double rounded = engine::Mathf::RoundHalfEven(score);
    if (!(rounded > 0)) rounded = 0;
    if (rounded > 9.0e18) rounded = 9.0e18;
    std::string digits = std::to_string(static_cast<long long>(rounded));
    if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
    return digits;
}
