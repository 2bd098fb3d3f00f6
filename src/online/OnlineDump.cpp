// The online section of the state dump (see OnlineDump.h).
#include "online/OnlineDump.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/StateDump.h"
#include "online/OnlineModules.h"
#include "online/WeekReward.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

namespace {
// Holds the latest rows of each board by name and writes them, with the player, likes, leader and
// reward state, as one JSON object. Remember fills the store as replies arrive, Forget empties it,
// and Register hands over a callback that reads the store and the Modules fields when it runs, not
// when it is registered. The store is shared by the whole program.
std::map<std::string, std::vector<BoardRow>>& Boards() {
    static std::map<std::string, std::vector<BoardRow>> boards;
    return boards;
}
}  // namespace

void OnlineDump::Remember(const std::string& board, const std::vector<BoardRow>& rows) {
    // Replaces the earlier rows of that board, even with an empty list, so the dump does not mix
    // two replies.
    Boards()[board] = rows;
}
void OnlineDump::Forget() {
    Boards().clear();
}

void OnlineDump::Register() {
    engine::StateDump::Register("online", [](nlohmann::json& j) {
        // Started as an explicit object so that having no boards gives {} and not null; each list
        // below is started as an array for the same reason.
        auto boards = nlohmann::json::object();
        for (const auto& [name, rows] : Boards()) {
            auto list = nlohmann::json::array();
            for (const BoardRow& r : rows)
                list.push_back({{"name", r.name},
                                {"avatar", r.avatar},
                                {"allTime", r.allTime},
                                {"score", r.boardScore},
                                {"week", r.week},
                                {"secondsLeft", r.secondsLeft},
                                {"rowId", r.rowId},
                                {"likes", r.likes},
                                {"country", r.country}});
            boards[name] = list;
        }
        // The JSON library reads a brace list as an object only if each item is a pair led by a
        // string; one item of another shape turns that level into an array.
        j["online"] = {
            {"server", Modules::serverPageLink},
            {"player",
             {{"id", OnlineModules::PlayerId()},
              {"name", Modules::fbName},
              {"score", OnlineModules::RoundScore(Modules::totalScore)},
              {"scoreWeek", OnlineModules::RoundScore(Modules::totalScoreWeek)},
              {"country", OnlineModules::StoredCountry()},
              {"rowId", Modules::myIDDB}}},
            {"boards", boards},
            {"likes", Modules::listIDLike},
            {"leader",
             {{"score", Modules::scoreTop},
              {"country", Modules::codeCountryTop},
              {"avatar", Modules::linkIconTop}}},
            {"competitors", Modules::fbNameEnemy.size()},
            {"weeklyReward",
             {{"week", Modules::lastWeek},
              {"ids", Modules::idGetReward},
              {"claimed", Modules::statusGetReward},
              {"place", Modules::typeWeekReward},
              {"paidWeek", SaveLoadData::LoadData(WeekReward::kPaidWeekKey)}}},
        };
    });
}
