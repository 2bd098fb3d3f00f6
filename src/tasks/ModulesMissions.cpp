// The state holder's reading of the adopted daily mission and challenge into the run's counters.
// A record that does not validate (a save written by an older or tampered game, or a server
// record that slipped past) is dropped rather than read past a catalogue.
#include "tasks/ModulesMissions.h"

#include "state/Modules.h"
#include "tasks/DailyRecord.h"
#include "tasks/ListChallengeClass.h"

std::vector<std::string> Modules::ChallengeLetters() {
    std::vector<std::string> letters;
    for (const auto& row : listChallenge)
        if (row) letters.push_back(row->value);
    return letters;
}

void Modules::ResetMissions() {
    if (dataMissionsUse.empty()) return;
    auto mission = DailyRecord::ParseMission(dataMissionsUse, static_cast<int>(listMissions.size()));
    if (!mission) {
        dataMissionsUse = "";
        SaveDataMissions();
        return;
    }
    indexItemMissions = mission->item;
    totalItemMissions = mission->count;
    indexBonusMissions = mission->kind;
    runItemMissions = 0;
    totalBonusMissions = mission->amount;
}

void Modules::ResetChallenge() {
    if (dataChallengeUse.empty()) return;
    auto challenge = DailyRecord::ParseChallenge(dataChallengeUse, ChallengeLetters());
    if (!challenge) {
        dataChallengeUse = "";
        SaveDataChallenge();
        return;
    }
    listTextRequire = challenge->letters;
    listTextColect.clear();
    indexBonusChallenge = challenge->kind;
    totalBonusChallenge = DailyRecord::DrawAmount(challenge->min, challenge->max);
}
