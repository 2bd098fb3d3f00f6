// The daily mission and challenge in the game as shipped, against a loopback stand-in for the
// server's two scripts: fetched when the menu is set up, adopted, shown in their boxes (which the
// back key closes), shown in the pause box without touching the run's progress, and hostile
// records refused without a crash.
#include <gtest/gtest.h>

#include <string>

#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/LoopbackServer.h"
#include "support/Scenario.h"

namespace {

using nlohmann::json;

// Play takes its length in frames, so a time in seconds is multiplied by this: 10 * kFps is 600
// frames. The times inside the scripts stay in seconds.
constexpr int kFps = 60;

// Owns the server, so it must stay in scope for as long as a test still calls Play with its Args.
// Both replies are in place before the game starts, and both carry the same status.
struct Daily {
    LoopbackServer server;
    Daily(std::string mission, std::string challenge, int status = 200) {
        server.Handle("/Tolvenka/Tolvenka/GetMissions.php",
                      LoopbackServer::Reply{status, std::move(mission)});
        server.Handle("/Tolvenka/Tolvenka/GetChallenge.php",
                      LoopbackServer::Reply{status, std::move(challenge)});
    }
    // Url("") gives only the base address; the game adds the script paths registered above.
    std::vector<std::string> Args() const { return {"--server", server.Url("")}; }
};

}  // namespace

TEST(DailyScenarioTest, TheMenuFetchesAndAdoptsTheDaysRecordsAndTheMissionsBoxShowsAndClosesWithBack) {
    // The checks below trace these fields: the mission's fourth, 3, is the total and its last,
    // 500, the bonus. In the challenge, GO is split into single letters and the bonus is the first
    // number of "4,5".
    Daily daily("11;22;2;3;0;500", "5;6;GO;1;4,5");
    ASSERT_TRUE(daily.server.ok());
    scenario::Folder folder;
    scenario::PlayerWith(folder, {.bonusFirst = 1});
    const auto shown = scenario::Play(folder, "9.0 press ButtonMissionsClick\n", 10 * kFps, daily.Args());
    ASSERT_EQ(shown.exitCode, 0) << shown.errors;
    const json& m = shown.dump["missions"];
    EXPECT_EQ(m["mission"]["use"], "11;22;2;3;0;500") << m.dump();
    EXPECT_EQ(m["mission"]["total"], 3);
    EXPECT_EQ(m["mission"]["bonus"], 500);
    EXPECT_EQ(m["challenge"]["letters"], json::array({"G", "O"}));
    EXPECT_EQ(m["challenge"]["bonus"], 4);
    EXPECT_EQ(m["autoGetMissions"], false);
    EXPECT_EQ(scenario::LabelEnding(shown.dump, "MissionsBox/Panel/Header/TextTitle"), "MISSIONS");
    EXPECT_EQ(scenario::LabelEnding(shown.dump, "ParentContent/NumRequire"), "x3");
    EXPECT_EQ(scenario::LabelEnding(shown.dump, "ParentContent/NumResult"), "x500");
    EXPECT_EQ(scenario::LabelEnding(shown.dump, "ButtonApplyCancel/Text"), "Cancel");
    // Read back from the player's folder after the program has exited, so this proves the raw
    // records were saved and not only held in memory.
    EXPECT_EQ(scenario::StoredValue(folder, "SaveDataMissions"), "11;22;2;3;0;500");
    EXPECT_EQ(scenario::StoredValue(folder, "SaveDataChallenge"), "5;6;GO;1;4,5");
    // The menu asked with a plain get and the lower-case table names.
    bool asked = false;
    // The server logs other requests too, such as the one for the challenge, so any match in the
    // list will do. The query is compared whole: an extra parameter or another letter case would
    // not count.
    for (const auto& r : daily.server.requests())
        asked = asked || (r.method == "GET" && r.path == "/Tolvenka/Tolvenka/GetMissions.php" &&
                          r.query == "table=missionsebok");
    EXPECT_TRUE(asked);

    // A second start on the same folder. Escape comes 0.6 s after the press, once the box is open,
    // and leaves 0.4 s for it to close before the final dump.
    const auto closed =
        scenario::Play(folder, "9.0 press ButtonMissionsClick\n9.6 key Escape\n", 10 * kFps, daily.Args());
    ASSERT_EQ(closed.exitCode, 0) << closed.errors;
    EXPECT_EQ(scenario::LabelEnding(closed.dump, "MissionsBox/Panel/Header/TextTitle"), "<none>");
}

TEST(DailyScenarioTest, ThePauseBoxShowsTheHeldChallengeAndKeepsTheRunsProgress) {
    Daily daily("1;2;0;2;1;3", "1;2;ABC;0;100,101");
    scenario::Folder folder;
    scenario::PlayerWith(folder, {.bonusFirst = 1});
    // The tap starts the run and the pause comes 2.5 s later; the state is dumped half a second
    // after that.
    const auto r =
        scenario::Play(folder, "9.0 tap 240 400\n11.5 press ButtonPauseGameClick\n", 12 * kFps, daily.Args());
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(scenario::LabelEnding(r.dump, "ChallengePause/ParentContent/TextValueText"), "ABC");
    EXPECT_EQ(scenario::LabelEnding(r.dump, "MissionsPause/ParentContent/NumRequire"), "x2");
    EXPECT_EQ(r.dump["missions"]["challenge"]["bonus"], 100);
}

TEST(DailyScenarioTest, HostileOrFailedRecordsAreRefusedWithoutACrash) {
    struct Case {
        std::string mission, challenge;
        int status;
    } cases[] = {
        {"1;2;99;3;0;500", "1;2;GO;9;1,2", 200},  // an item and a kind past the lists
        {"1;2;0;3", "1;2;GO", 200},               // short
        {"1;2;0;3;0;99999999999999999999", "1;2;GO;0;1,99999999999999", 200},  // huge
        {"1;2;0;-3;0;500", "1;2;GO;0;-5,2", 200},                              // negative
        {"1;2;0;3;0;500", "1;2;ДОМ;0;1,2", 200},  // letters the track has none of
        {"1;2;0;3;0;500", "1;2;GO;0;1,2", 500},   // an error reply's body
    };
    // A new server and folder for each case keep a record saved by one from showing up in the
    // next.
    for (const Case& c : cases) {
        Daily daily(c.mission, c.challenge, c.status);
        scenario::Folder folder;
        scenario::PlayerWith(folder, {.bonusFirst = 1});
        const auto r = scenario::Play(folder, "9.0 press ButtonChallengeClick\n", 10 * kFps, daily.Args());
        ASSERT_EQ(r.exitCode, 0) << c.mission << " " << r.errors;
        // True for the fifth case alone, whose good mission must survive its bad challenge. The
        // sixth sends the same mission text, but with status 500, so it must be refused.
        const bool validMission = c.mission == "1;2;0;3;0;500" && c.status == 200;
        EXPECT_EQ(r.dump["missions"]["mission"]["use"], validMission ? c.mission : "") << c.mission;
        // No case has an acceptable challenge: five are refused for their text, the last only for
        // its status.
        EXPECT_EQ(r.dump["missions"]["challenge"]["use"], "") << c.challenge;
        EXPECT_EQ(scenario::LabelEnding(r.dump, "ChallengeBox/Panel/TextNoContent"), "No challenge")
            << c.challenge;
    }
}

TEST(DailyScenarioTest, WithNoRecordHeldThePauseBoxSaysSoAtOnceAndShowsARecordFetchedWhilePaused) {
    struct Case {
        const char* what;
        LoopbackServer::Reply mission, challenge;
        // Whether the pause box's own request is expected to bring a record.
        bool fetched;
    } cases[] = {
        {"no record", {200, "null"}, {200, "null"}, false},
        {"a silent server", {.neverAnswer = true}, {.neverAnswer = true}, false},
        {"a record", {.body = "1;2;0;2;1;3"}, {.body = "1;2;AB;0;5,6"}, true},
    };
    for (const Case& c : cases) {
        LoopbackServer server;
        scenario::Folder folder;
        scenario::PlayerWith(folder, {.bonusFirst = 1});
        // The menu's own fetches find nothing; the pause box asks again.
        server.Handle("/Tolvenka/Tolvenka/GetMissions.php", [&](const LoopbackServer::Request& r) {
            // The menu asks with GET and the pause box with POST. Answering "null" to every GET
            // means that in the first play a record can only come from the request made while
            // paused.
            return r.method == "POST" ? c.mission : LoopbackServer::Reply{200, "null"};
        });
        server.Handle("/Tolvenka/Tolvenka/GetChallenge.php", [&](const LoopbackServer::Request& r) {
            return r.method == "POST" ? c.challenge : LoopbackServer::Reply{200, "null"};
        });
        // The pause is at 11.5, so these look 0.5 s and 2 s after it. Both plays share the folder,
        // and the second starts with whatever the first saved.
        for (double at : {12.0, 13.5}) {
            const auto r = scenario::Play(folder, "9.0 tap 240 400\n11.5 press ButtonPauseGameClick\n",
                                          static_cast<int>(at * kFps), {"--server", server.Url("")});
            ASSERT_EQ(r.exitCode, 0) << c.what << " " << r.errors;
            // Game time stands still here, so neither the request nor the change of rows may
            // depend on it moving.
            EXPECT_EQ(r.dump["timeScale"], 0) << c.what << " paused";
            // Half a second after the pause and later, the rows say there is nothing, or show the
            // record that came while the run stood paused.
            const bool shown = c.fetched;
            // With the silent server the first look comes only half a second after the pause, so
            // the row must say this without waiting for the request to end.
            EXPECT_EQ(scenario::LabelEnding(r.dump, "MissionsPause/TextNoContent"),
                      shown ? "<none>" : "No mission")
                << c.what << " at " << at;
            EXPECT_EQ(scenario::LabelEnding(r.dump, "ChallengePause/TextNoContent"),
                      shown ? "<none>" : "No challenge")
                << c.what << " at " << at;
            // The other side of the check above: without a record the letters' label must be
            // absent, not just empty.
            EXPECT_EQ(scenario::LabelEnding(r.dump, "ChallengePause/ParentContent/TextValueText"),
                      shown ? "AB" : "<none>")
                << c.what << " at " << at;
        }
    }
}
