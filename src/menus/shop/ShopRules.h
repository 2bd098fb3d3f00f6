// ShopRules: the shop's numbers: reading a price back from its label, the price of the next
// upgrade level, and which level and saver each upgrade code names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "menus/shop/UpgradeItem.h"

class ShopRules {
  public:
    ShopRules() = delete;

    // A price label holds 1 to 9 plain decimal digits; anything else (empty, a sign, a space,
    // a separator, more digits than fit) is no price, and the purchase is refused.
    static std::optional<int> PriceOfLabel(std::string_view text);

    // 2^(level + 1) x 250 (x 500 for the double coins), never above maxCost.
    static float UpgradePrice(UpgradeItem code, int level, float maxCost = 512000);
    // The price as its label shows it: whole numbers without a fraction.
    static std::string PriceText(float price);

    // The upgrade level of a code and its saver; null outside the codes.
    static int* UpgradeLevel(UpgradeItem code);
    static void SaveUpgradeLevel(UpgradeItem code);

    // n + 1, kept at the largest int.
    static int PlusOne(int n);
};
