// The shop's numbers: which price labels sell, and what each upgrade level costs.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menus/shop/ShopRules.h"

TEST(ShopRulesTest, APriceLabelSellsOnlyWithOneToNinePlainDigits) {
    // An empty optional means the label does not sell, which differs from "0", a valid price of
    // nothing. Leading zeros are accepted and count as digits. The limit goes by length: nine
    // digits always fit a 32-bit int, ten may not.
    const struct {
        const char* label;
        std::optional<int> price;
    } cases[] = {
        {"500", 500},
        {"0", 0},
        {"0001", 1},
        {"999999999", 999999999},
        {"", std::nullopt},
        {"1234567890", std::nullopt},  // would wrap past the largest int
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {" 500", std::nullopt},
        {"500 ", std::nullopt},
        {"1,000", std::nullopt},
        {"1.5", std::nullopt},
        {"\xd9\xa5\xd9\xa0\xd9\xa0", std::nullopt},  // Arabic-Indic digits
    };
    for (const auto& c : cases) EXPECT_EQ(ShopRules::PriceOfLabel(c.label), c.price) << '"' << c.label << '"';
}

TEST(ShopRulesTest, UpgradePricesDoublePerLevelUpToTheCap) {
    // The price is 500 * 2^level, so level 9 costs 500 * 512 = 256000. The doubleCoin row starts
    // at 1000 and reaches 512000, the cap, at level 9.
    const int jetpack[] = {500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000};
    const int frenzy[] = {1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 512000};
    for (int level = 0; level < 10; ++level) {
        EXPECT_EQ(ShopRules::PriceText(ShopRules::UpgradePrice(UpgradeItem::rocket, level)),
                  std::to_string(jetpack[level]));
        EXPECT_EQ(ShopRules::PriceText(ShopRules::UpgradePrice(UpgradeItem::jetBall, level)),
                  std::to_string(jetpack[level]));
        EXPECT_EQ(ShopRules::PriceText(ShopRules::UpgradePrice(UpgradeItem::doubleCoin, level)),
                  std::to_string(frenzy[level]));
    }
    // Past the last level (never reached by a purchase) the price stays at the cap.
    EXPECT_EQ(ShopRules::PriceText(ShopRules::UpgradePrice(UpgradeItem::rocket, 11)), "512000");
    // Level 40 is far beyond what plain doubling could hold in a 32-bit int, so the cap has to
    // apply before the price overflows.
    EXPECT_EQ(ShopRules::PriceText(ShopRules::UpgradePrice(UpgradeItem::doubleCoin, 40)), "512000");
}

// The valid codes are 0 to 7. The values -1 and 8 lie just outside either end and must give a null
// pointer, not a neighbouring level.
TEST(ShopRulesTest, UpgradeCodesOutsideTheEightHaveNoLevel) {
    EXPECT_EQ(ShopRules::UpgradeLevel(static_cast<UpgradeItem>(-1)), nullptr);
    EXPECT_EQ(ShopRules::UpgradeLevel(static_cast<UpgradeItem>(8)), nullptr);
    for (int code = 0; code < 8; ++code)
        EXPECT_NE(ShopRules::UpgradeLevel(static_cast<UpgradeItem>(code)), nullptr) << code;
}
