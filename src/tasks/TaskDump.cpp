// The task and mission sections of the state dump (see TaskDump.h).
#include "tasks/TaskDump.h"

#include <nlohmann/json.hpp>

#include "engine/core/StateDump.h"
#include "state/Modules.h"
#include "tasks/TaskData.h"

// Both callbacks capture nothing and read the static state when they run, so a dump shows the
// values of that moment, not those at registration.
void TaskDump::Register() {
    engine::StateDump::Register("tasks", [](nlohmann::json& j) {
        auto list = nlohmann::json::array();
        for (int slot = 0; slot < TaskData::kTasksPerPage; ++slot) {
            const int id = TaskData::pageTask * TaskData::kTasksPerPage + slot;
            // The counter is looked up by the task's full id and the flag by its slot: on page 3,
            // slot 4 is task 34. Tasks that compare a value do not add to their counter, so one
            // can be done with a counter of 0.
            list.push_back(
                {{"id", id}, {"counter", TaskData::Counter(id)}, {"done", TaskData::listTask[slot] != 0}});
        }
        // nlohmann::json turns a braced list into an object when each element is a pair starting
        // with a string; an element of another shape would make that level an array.
        j["tasks"] = {{"pageTask", TaskData::pageTask},         {"tasks", list},
                      {"newTaskDone", TaskData::newTaskDone},   {"newTaskPage", TaskData::newTaskPage},
                      {"countTimeRun", TaskData::countTimeRun}, {"scratchCards", Modules::totalScratchCard}};
    });
    engine::StateDump::Register("missions", [](nlohmann::json& j) {
        // The record strings stand beside the numbers that ResetMissions and ResetChallenge parse
        // from `use`, so after a new record is adopted the two can differ until the next reset.
        j["missions"] = {{"mission",
                          {{"use", Modules::dataMissionsUse},
                           {"new", Modules::dataMissionsNew},
                           {"old", Modules::dataMissionsOld},
                           {"item", Modules::indexItemMissions},
                           {"total", Modules::totalItemMissions},
                           {"run", Modules::runItemMissions},
                           {"bonusKind", Modules::indexBonusMissions},
                           {"bonus", Modules::totalBonusMissions},
                           {"paid", missionsPaid}}},
                         {"challenge",
                          {{"use", Modules::dataChallengeUse},
                           {"new", Modules::dataChallengeNew},
                           {"old", Modules::dataChallengeOld},
                           {"letters", Modules::listTextRequire},
                           {"collected", Modules::listTextColect},
                           {"bonusKind", Modules::indexBonusChallenge},
                           {"bonus", Modules::totalBonusChallenge},
                           {"paid", challengesPaid}}},
                         {"newMissions", Modules::newMissions},
                         {"newChallenge", Modules::newChallenge},
                         {"autoGetMissions", Modules::autoGetMissions},
                         {"autoGetChallenge", Modules::autoGetChallenge}};
    });
}
