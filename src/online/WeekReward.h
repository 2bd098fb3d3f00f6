// The weekly top-three reward: a place found in the server's record of last week is paid
// once, in one save with the paid week (a tamper-checked key), and only then claimed; the
// claim is sent again until the server answers "Done", also at later starts.
#pragma once

#include <string>
#include <vector>

class WeekReward {
  public:
    static constexpr const char* kPaidWeekKey = "SaveWeekRewardPaid";
    static constexpr int kPrize[3] = {250000, 150000, 50000};

    // The record's place of `myId` not yet claimed (1 to 3), or 0; "-1" and "" never match.
    static int FindPlace(const std::vector<std::string>& ids, const std::vector<std::string>& flags,
                         const std::string& myId);
    static bool IsPaid(const std::string& week);
    // Pays place 1 to 3 of `week` unless that week was paid: coins and paid week in one save.
    // Returns the coins paid (0 when nothing was).
    static int Pay(const std::string& week, int place);
    // The week of the place waiting for the main page to pay it ("" when none).
    static inline std::string pendingWeek;
};
