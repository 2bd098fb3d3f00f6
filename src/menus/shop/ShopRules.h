// ShopRules: the shop's numbers: reading a price back from its label, the price of the next
// upgrade level, and which level and saver each upgrade code names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class ShopRules {
  public:
    ShopRules() = delete;

    // A price label holds 1 to 9 plain decimal digits; anything else (empty, a sign, a space,
    // a separator, more digits than fit) is no price, and the purchase is refused.
    static std::optional<int> PriceOfLabel(std::string_view text);

    // 2^(level + 1) x 250 (x 500 for code 7), never above maxCost.
    static float UpgradePrice(int code, int level, float maxCost = 512000);
    // The price as its label shows it: whole numbers without a fraction.
    static std::string PriceText(float price);

    // The upgrade level of codes 0 to 7 and its saver; null outside them.
    static int* UpgradeLevel(int code);
    static void SaveUpgradeLevel(int code);

    // Coins spent on a purchase count toward the spending tasks, with the price as the amount.
    static void ReportSpend(int price);

    // n + 1, kept at the largest int.
    static int PlusOne(int n);
};
