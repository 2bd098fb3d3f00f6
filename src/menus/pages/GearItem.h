// GearItem: one catalogue entry of the gear page read the same way for every kind: the template
// and the fields of its record (hero, board, jetpack or boat), found by kind and code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "state/Modules.h"

struct GearItem {
    enum class Kind { hero = 0, skis = 1, jetpack = 2, boat = 3 };

    engine::GameObject* templateObject = nullptr;
    int index = 0;  // in the kind's catalogue list
    std::string code;
    float cost = 10000;
    int note = 0;
    engine::SpritePtr iconSale;
    float speedPercent = 0;
    engine::GameObject* effectUnlock = nullptr;
    bool isHoverbike = false, isBroom = false;
    int groupHero = 0;                            // heroes
    engine::GameObject* modelIdelShow = nullptr;  // heroes

    // The kind's catalogue list of templates (display order).
    static const Modules::ObjectList& List(Kind kind);
    // The entry of `templateObject` when it carries the kind's record.
    static std::optional<GearItem> Read(Kind kind, engine::GameObject* templateObject, int index);
    // The first entry of the kind's list with `code`; none when no entry has it.
    static std::optional<GearItem> Find(Kind kind, std::string_view code);
    // Every entry of the kind's list that carries a record, in display order.
    static std::vector<GearItem> All(Kind kind);
    // The price in whole coins, never negative.
    long long Price() const;
};
