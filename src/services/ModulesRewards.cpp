// The state holder's free-reward grant: the key or hoverboards of the main page's free boxes.
#include "services/ModulesRewards.h"

#include <algorithm>
#include <climits>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "state/Modules.h"

using namespace engine;

namespace {
// A random count from the range x (inclusive) to y (exclusive), both the nearest integer.
int BonusCount(Vector2 range) {
    const int lo = static_cast<int>(Mathf::RoundHalfEven(range.x));
    const int hi = static_cast<int>(Mathf::RoundHalfEven(range.y));
    return hi > lo ? Random::Range(lo, hi) : lo;
}
}  // namespace

void Modules::RewardKeysSkis() {
    if (itemBonusViewAds == "Skis") {
        const long long sum = static_cast<long long>(totalSkis) + BonusCount(numberSkisBonus);
        // Up to the cap; a stock above it already is kept as it is.
        const long long capped = std::min<long long>(sum, std::max(0, maxHoverboard));
        totalSkis = static_cast<int>(std::max<long long>(totalSkis, capped));
        SaveSkis();
    } else if (itemBonusViewAds == "Key") {
        const long long sum = static_cast<long long>(totalKey) + BonusCount(numberKeyBonus);
        totalKey = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
        SaveKey();
    }
}
