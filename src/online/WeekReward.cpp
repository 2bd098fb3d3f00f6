// The weekly top-three reward (see WeekReward.h).
#include "online/WeekReward.h"

#include <limits>

#include "online/BoardRows.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

int WeekReward::FindPlace(const std::vector<std::string>& ids, const std::vector<std::string>& flags,
                          const std::string& myId) {
    if (myId.empty() || myId == "-1") return 0;
    for (size_t j = 0; j < ids.size() && j < 3; ++j)
        if (ids[j] == myId) return j < flags.size() && flags[j] == "0" ? static_cast<int>(j) + 1 : 0;
    return 0;
}

bool WeekReward::IsPaid(const std::string& week) {
    long long paid = 0, asked = 0;
    if (!BoardRows::ReadInt(week, asked)) return true;  // no week, nothing to pay
    return BoardRows::ReadInt(SaveLoadData::LoadData(kPaidWeekKey), paid) && asked <= paid;
}

int WeekReward::Pay(const std::string& week, int place) {
    // A place given without a week (no record behind it) is paid as it is.
    if (place < 1 || place > 3 || (!week.empty() && IsPaid(week))) return 0;
    const int amount = kPrize[place - 1];
    SaveLoadData::Batch batch;
    Modules::totalCoin = static_cast<int>(std::min<long long>(
        static_cast<long long>(Modules::totalCoin) + amount, std::numeric_limits<int>::max()));
    Modules::SaveCoin();
    if (!week.empty()) SaveLoadData::SaveData(kPaidWeekKey, week);
    return amount;
}
