// The online boards as a player meets them in the shipped game, against the board server on
// 127.0.0.1: the start-up sync posts the score and reads the leader; a run ends on the results
// page, whose score shows on the world and country boards; a like counts once; the weekly
// reward is paid once and claimed until the server takes the claim; and a hostile server
// leaves the pages usable and the game running.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "BoardServerProcess.h"
#include "support/LoopbackServer.h"
#include "support/Scenario.h"

namespace {

constexpr int kFps = 60;
constexpr double kPlayAt = scenario::kMenuReady + 0.5;

std::string At(double t, const std::string& line) {
    return std::to_string(t) + " " + line + "\n";
}

// The board server program on a free port with its own SQLite folder.
class BoardServer {
  public:
    explicit BoardServer(const scenario::fs::path& data)
        : process_(ER_BOARD_SERVER_PATH, {"--port", "0", "--data", data.string()}),
          url_(process_.address()) {}
    const std::string& url() const { return url_; }
    std::string Post(const std::string& script, const std::string& form) const {
        httplib::Client c(url_);
        auto r = c.Post("/Tolvenka/Tolvenka/" + script, form, "application/x-www-form-urlencoded");
        return r ? r->body : std::string("(no reply)");
    }
    void Rival(const std::string& id, const std::string& name, long long best, long long week) const {
        Post("PostScoreQz.php", "table=usetramvora&idUser=" + id + "&name=" + name +
                                    "&avatar=Null&score=" + std::to_string(best) +
                                    "&scoreWeek=" + std::to_string(week) + "&country=US&win=0&lose=0&fail=0");
    }
    std::string World() const { return Post("GetScoreQz.php", "table=usetramvora&limit=15&order=ScoreWeek"); }

  private:
    board::BoardServerProcess process_;
    std::string url_;
};

scenario::Result PlayOn(const scenario::Folder& folder, const std::string& server, const std::string& script,
                        double seconds) {
    return scenario::Play(folder, script, static_cast<int>(seconds * kFps),
                          {"--server", server, "--ads", "unavailable"});
}

bool PageActive(const nlohmann::json& dump, const char* page) {
    for (const auto& p : dump["pages"]["active"])
        if (p == page) return true;
    return false;
}

}  // namespace

TEST(OnlineScenarioTest, TheStartUpSyncPostsTheScoreAndReadsTheWeeksLeader) {
    scenario::Folder folder;
    BoardServer server(folder.path() / "server");
    ASSERT_FALSE(server.url().empty());
    server.Rival("rival1", "Leader", 90000, 7000);
    server.Rival("rival2", "Second", 50000, 3000);
    scenario::PlayerWith(folder, {.bestScore = 40000});
    const auto r = PlayOn(folder, server.url(), "", scenario::kMenuReady + 2);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto& online = r.dump["online"];
    EXPECT_EQ(online["leader"]["score"], 7000);
    EXPECT_EQ(online["player"]["country"], "US");
    // The server holds the player's best.
    const std::string world = server.World();
    EXPECT_NE(world.find(";40000;"), std::string::npos) << world;
}

TEST(OnlineScenarioTest, ARunEndsOnTheResultsPageAndItsBoardsShowThePlayer) {
    scenario::Folder folder;
    BoardServer server(folder.path() / "server");
    ASSERT_FALSE(server.url().empty());
    server.Rival("rival1", "Leader", 90000, 900000);
    // A best far above the run's score: no high-score page comes between the run and the results.
    scenario::PlayerWith(folder, {.bonusFirst = 1, .keys = 0, .bestScore = 500000});
    // A run with no input crashes within seconds; the revive box runs out.
    const auto r = PlayOn(folder, server.url(), At(kPlayAt, "tap 240 400"), 45);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_TRUE(r.dump.contains("lastRun")) << r.dump["boxes"].dump();
    EXPECT_TRUE(PageActive(r.dump, "containAchievement")) << r.dump["pages"].dump();
    const auto& boards = r.dump["online"]["boards"];
    ASSERT_TRUE(boards.contains("world")) << r.dump["online"].dump();
    ASSERT_TRUE(boards.contains("country"));
    // The run's score is the player's weekly best, on the world and the country board.
    const long long week = r.dump["online"]["player"]["scoreWeek"];
    EXPECT_GT(week, 0);
    ASSERT_EQ(boards["world"].size(), 2u);
    EXPECT_EQ(boards["world"][0]["name"], "Leader");
    EXPECT_EQ(boards["world"][1]["score"], week);
    ASSERT_EQ(boards["country"].size(), 2u);
    EXPECT_EQ(boards["country"][1]["score"], week);
}

TEST(OnlineScenarioTest, TheWeeklyRewardIsPaidOnceAndClaimedUntilTheServerTakesIt) {
    LoopbackServer server;
    ASSERT_TRUE(server.ok());
    server.Handle("/Tolvenka/Tolvenka/PostScoreQz.php", LoopbackServer::Reply{.body = "Done"});
    server.Handle("/Tolvenka/Tolvenka/GetScoreQz.php", LoopbackServer::Reply{.body = "null"});
    server.Handle("/Tolvenka/Tolvenka/GetToperQz.php", LoopbackServer::Reply{.body = "12;5,77,9;1,0,0;77"});
    // The claim is refused at first, then taken.
    int claims = 0;
    server.Handle("/Tolvenka/Tolvenka/PostToperQz.php", [&claims](const LoopbackServer::Request& req) {
        if (req.body.find("sttoper") == std::string::npos) return LoopbackServer::Reply{.body = "Done"};
        return ++claims == 1 ? LoopbackServer::Reply{.status = 500, .body = "Error"}
                             : LoopbackServer::Reply{.body = "Done"};
    });
    scenario::Folder folder;
    scenario::PlayerWith(folder, {.coins = 100});
    auto r = PlayOn(folder, server.Url(""), "", scenario::kMenuReady + 12);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["totals"]["coin"], 150100);
    EXPECT_EQ(r.dump["online"]["weeklyReward"]["paidWeek"], "12");
    auto sent = [&] {
        std::vector<std::string> out;
        for (const auto& q : server.requests())
            if (q.path == "/Tolvenka/Tolvenka/PostToperQz.php" && q.body.find("sttoper") != std::string::npos)
                out.push_back(q.body);
        return out;
    };
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_NE(sent()[0].find("week=12"), std::string::npos) << sent()[0];
    EXPECT_NE(sent()[0].find("sttoper=1%2C1%2C0"), std::string::npos) << sent()[0];
    // The next start finds the same record (the server lost the claim): claimed again, not paid again.
    r = PlayOn(folder, server.Url(""), "", scenario::kMenuReady + 4);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["totals"]["coin"], 150100);
    EXPECT_EQ(sent().size(), 3u);
}

TEST(OnlineScenarioTest, ALikeCountsOnce) {
    scenario::Folder folder;
    BoardServer server(folder.path() / "server");
    ASSERT_FALSE(server.url().empty());
    server.Rival("rival1", "Leader", 90000, 900000);
    scenario::PlayerWith(folder, {.coins = 100});
    // The results page from the menu, the leader's like tapped twice over two openings.
    const std::string likeOnce = At(scenario::kMenuReady, "press ButtonRankingClick") +
                                 At(scenario::kMenuReady + 3, "press ClickLike");
    auto r = PlayOn(folder, server.url(), likeOnce, scenario::kMenuReady + 5);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["online"]["likes"].size(), 1u) << r.dump["online"].dump();
    r = PlayOn(folder, server.url(), likeOnce + At(scenario::kMenuReady + 3.5, "press ClickLike"),
               scenario::kMenuReady + 5);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // The second opening took the like back and gave it again: still one like on the server.
    const std::string world = server.World();
    EXPECT_NE(world.find(";900000;"), std::string::npos) << world;
    EXPECT_NE(world.find(";1;US"), std::string::npos) << world;
}

TEST(OnlineScenarioTest, AHostileServerLeavesThePagesUsableAndTheGameRunning) {
    LoopbackServer hostile;
    ASSERT_TRUE(hostile.ok());
    std::string many;
    for (int i = 0; i < 10000; ++i)
        many +=
            "<color=red>P" + std::to_string(i) + "</color>;Null;1;1;1;1;" + std::to_string(i + 1) + ";0;US\n";
    hostile.Handle("/Tolvenka/Tolvenka/PostScoreQz.php", LoopbackServer::Reply{.body = "Done"});
    hostile.Handle("/Tolvenka/Tolvenka/GetScoreQz.php", LoopbackServer::Reply{.body = many});
    hostile.Handle("/Tolvenka/Tolvenka/GetScoreCountryQz.php",
                   LoopbackServer::Reply{.body = std::string(200000, 'x') + "\nshort;row\n;;;;;;;;\n"});
    hostile.Handle("/Tolvenka/Tolvenka/GetDCScoreQz.php", LoopbackServer::Reply{.neverAnswer = true});
    hostile.Handle("/Tolvenka/Tolvenka/GetToperQz.php",
                   LoopbackServer::Reply{.body = "12;-1,-1,-1;0,0,0;-1"});
    hostile.Handle("/Tolvenka/Tolvenka/GetScoreRankQz.php",
                   LoopbackServer::Reply{.body = "garbage\n\x01\x02;;"});
    scenario::Folder folder;
    scenario::PlayerWith(folder, {.coins = 100});
    const std::string script = At(scenario::kMenuReady, "press ButtonRankingClick") +
                               At(scenario::kMenuReady + 8, "press ButtonGoHomeClick") +
                               At(scenario::kMenuReady + 9, "press ButtonRankClick");
    const auto r = PlayOn(folder, hostile.Url(""), script, scenario::kMenuReady + 14);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto& boards = r.dump["online"]["boards"];
    ASSERT_TRUE(boards.contains("world")) << r.dump["online"].dump();
    EXPECT_EQ(boards["world"].size(), 15u);
    EXPECT_EQ(boards["world"][0]["name"], "<color=red>P0</color>");
    EXPECT_EQ(boards["country"].size(), 0u);
    EXPECT_EQ(r.dump["online"]["weeklyReward"]["place"], 0);
    EXPECT_EQ(r.dump["totals"]["coin"], 100);
    // The tier page counted its unreadable answers and shows its lists.
    EXPECT_TRUE(PageActive(r.dump, "containRank")) << r.dump["pages"].dump();
    EXPECT_EQ(boards["tier-gold"].size(), 0u);
}
