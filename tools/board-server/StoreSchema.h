// The tables both board stores keep, and the daily records a new database starts with.
#pragma once

#include <string>
#include <vector>

namespace board {

struct StoreSchema {
    // `autoId` is the dialect's auto-numbered key column type.
    static std::vector<std::string> Tables(const std::string& autoId);
    static const std::vector<std::string>& SeedMissions();
    static const std::vector<std::string>& SeedChallenges();
};

}  // namespace board
