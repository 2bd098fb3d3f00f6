// The shop's numbers (see ShopRules.h).
#include "menus/shop/ShopRules.h"

#include <cmath>
#include <limits>
#include <string>

#include "state/Modules.h"

// Turns prices into label text and back, computes upgrade prices, and maps upgrade codes to the
// level counters and savers in Modules. PriceText and PriceOfLabel form a pair: the buy buttons
// charge what the label says, so a price must be written as plain digits to be buyable. The class
// keeps no state of its own.
std::optional<int> ShopRules::PriceOfLabel(std::string_view text) {
    // Nine digits reach 999999999 at most, which fits a 32-bit int; ten might not.
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return Modules::IntParseFast(text);
}

float ShopRules::UpgradePrice(UpgradeItem code, int level, float maxCost) {
    const float factor = code == UpgradeItem::doubleCoin ? 500.0f : 250.0f;
    // Level 0 costs 2 * 250 = 500 and level 3 costs 16 * 250 = 4000. Level 10 gives exactly
    // 512000, the default cap, and level 11 would double that but is held there.
    const float price = std::pow(2.0f, static_cast<float>(level + 1)) * factor;
    return price > maxCost ? maxCost : price;
}

std::string ShopRules::PriceText(float price) {
    // std::to_string on a float would give "500.000000", whose point PriceOfLabel refuses. The
    // size limit keeps the cast within the range of long long.
    if (price == std::floor(price) && std::fabs(price) < 1e15f)
        return std::to_string(static_cast<long long>(price));
    return std::to_string(price);
}

// Returns the live counter, not a copy: adding through the pointer changes the level at once but
// does not save it.
int* ShopRules::UpgradeLevel(UpgradeItem code) {
    switch (code) {
        case UpgradeItem::rocket:
            return &Modules::levelUpgradeRocket;
        case UpgradeItem::power:
            return &Modules::levelUpgradePower;
        case UpgradeItem::magnet:
            return &Modules::levelUpgradeMagnet;
        case UpgradeItem::xPoint:
            return &Modules::levelUpgradeXPoint;
        case UpgradeItem::cable:
            return &Modules::levelUpgradeCable;
        case UpgradeItem::skis:
            return &Modules::levelUpgradeSkis;
        case UpgradeItem::jetBall:
            return &Modules::levelUpgradeJetBall;
        case UpgradeItem::doubleCoin:
            return &Modules::levelUpgradeDouble;
        default:
            return nullptr;
    }
}

void ShopRules::SaveUpgradeLevel(UpgradeItem code) {
    switch (code) {
        case UpgradeItem::rocket:
            Modules::SaveLevelRocket();
            break;
        case UpgradeItem::power:
            Modules::SaveLevelPower();
            break;
        case UpgradeItem::magnet:
            Modules::SaveLevelMagnet();
            break;
        case UpgradeItem::xPoint:
            Modules::SaveLevelXPoint();
            break;
        case UpgradeItem::cable:
            Modules::SaveLevelCable();
            break;
        case UpgradeItem::skis:
            Modules::SaveLevelSkis();
            break;
        case UpgradeItem::jetBall:
            Modules::SaveLevelJetBall();
            break;
        case UpgradeItem::doubleCoin:
            Modules::SaveLevelDouble();
            break;
        default:
            break;
    }
}

// Adding one to the largest int would be signed overflow, which is undefined in C++.
int ShopRules::PlusOne(int n) {
    return n == std::numeric_limits<int>::max() ? n : n + 1;
}
