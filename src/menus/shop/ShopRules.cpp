// The shop's numbers (see ShopRules.h).
#include "menus/shop/ShopRules.h"

#include <cmath>
#include <limits>
#include <string>

#include "state/Modules.h"
#include "tasks/TaskData.h"

std::optional<int> ShopRules::PriceOfLabel(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return Modules::IntParseFast(text);
}

float ShopRules::UpgradePrice(int code, int level, float maxCost) {
    const float factor = code == 7 ? 500.0f : 250.0f;
    const float price = std::pow(2.0f, static_cast<float>(level + 1)) * factor;
    return price > maxCost ? maxCost : price;
}

std::string ShopRules::PriceText(float price) {
    if (price == std::floor(price) && std::fabs(price) < 1e15f)
        return std::to_string(static_cast<long long>(price));
    return std::to_string(price);
}

int* ShopRules::UpgradeLevel(int code) {
    switch (code) {
        case 0:
            return &Modules::levelUpgradeRocket;
        case 1:
            return &Modules::levelUpgradePower;
        case 2:
            return &Modules::levelUpgradeMagnet;
        case 3:
            return &Modules::levelUpgradeXPoint;
        case 4:
            return &Modules::levelUpgradeCable;
        case 5:
            return &Modules::levelUpgradeSkis;
        case 6:
            return &Modules::levelUpgradeJetBall;
        case 7:
            return &Modules::levelUpgradeDouble;
        default:
            return nullptr;
    }
}

void ShopRules::SaveUpgradeLevel(int code) {
    switch (code) {
        case 0:
            Modules::SaveLevelRocket();
            break;
        case 1:
            Modules::SaveLevelPower();
            break;
        case 2:
            Modules::SaveLevelMagnet();
            break;
        case 3:
            Modules::SaveLevelXPoint();
            break;
        case 4:
            Modules::SaveLevelCable();
            break;
        case 5:
            Modules::SaveLevelSkis();
            break;
        case 6:
            Modules::SaveLevelJetBall();
            break;
        case 7:
            Modules::SaveLevelDouble();
            break;
        default:
            break;
    }
}

int ShopRules::PlusOne(int n) {
    return n == std::numeric_limits<int>::max() ? n : n + 1;
}

void ShopRules::ReportSpend(int price) {
    static constexpr struct {
        int task;
        float target;
    } kSpend[] = {{53, 50000}, {64, 80000}, {94, 2000000}, {124, 400000}, {135, 800000}, {156, 900000}};
    for (const auto& t : kSpend) TaskData::HandleTask(t.task, static_cast<float>(price), t.target, 0);
}
