// The board server's scripts on both stores: score posts keep the best, the boards read back in
// the game's row format, whitelists and injection attempts, likes, the weekly top three and
// its claims, the daily records, and the scripts over HTTP.
#include <gtest/gtest.h>
#include <httplib.h>

#include <sstream>
#include <thread>

#include "BoardRules.h"
#include "BoardServer.h"
#include "TestDatabase.h"

using namespace board;

namespace {
// Runs the server's script handlers against a fresh store, once for each store kind, and checks
// the reply text. The fixture opens a database, a store on it and a server on that store, and the
// server takes its time from the fixture's clock, so a test moves to another day or week by adding
// seconds. Most tests call the handlers directly with hand-built form fields; the last one binds a
// port and sends real requests through HTTP.
constexpr int64_t kMonday = 1704672000;  // 2024-01-08 00:00 UTC

// Puts the pairs where httplib keeps parsed form fields, so a handler can be called without a
// connection. A field left out of the list is absent, not empty, which the like test uses to send
// no identity.
httplib::Request Form(std::initializer_list<std::pair<std::string, std::string>> fields) {
    httplib::Request req;
    for (auto& [k, v] : fields) req.params.emplace(k, v);
    return req;
}

// Splits a reply into lines and each line at its semicolons. An empty last field yields no entry,
// and the reply "null" would come out as one row with one field, so tests for an empty board
// compare the raw text instead.
std::vector<std::vector<std::string>> Rows(const std::string& reply) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(reply);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string f; std::getline(parts, f, ';');) fields.push_back(f);
        rows.push_back(fields);
    }
    return rows;
}
}  // namespace

class BoardServerTest : public ::testing::TestWithParam<TestDatabase::Kind> {
  protected:
    // A skip here also keeps the test body from running, so the pointers below are not used while
    // still null.
    void SetUp() override {
        if (GetParam() == TestDatabase::Kind::Postgres && !TestDatabase::HavePostgres())
            GTEST_SKIP() << "no PostgreSQL cluster for this run (scripts/test starts one)";
        db = std::make_unique<TestDatabase>(GetParam());
        store = db->Open();
        // The lambda reads the member at each call, so a change to the clock in the middle of a
        // test takes effect at once.
        server = std::make_unique<BoardServer>(*store, db->dataDir(), [this] { return now; });
    }

    // Sends a complete score post. The parameter named week is the score made this week, not a
    // week number; the server takes the week from its clock.
    std::string Post(const std::string& id, const std::string& name, int64_t score, int64_t week,
                     const std::string& country = "US") {
        return server->PostScore(Form({{"table", "usetramvora"},
                                       {"idUser", id},
                                       {"name", name},
                                       {"avatar", "Null"},
                                       {"score", std::to_string(score)},
                                       {"scoreWeek", std::to_string(week)},
                                       {"country", country},
                                       {"win", "0"},
                                       {"lose", "0"},
                                       {"fail", "0"}}));
    }
    std::string World(int limit = 15) {
        return server->GetBoard(
            Form({{"table", "usetramvora"}, {"limit", std::to_string(limit)}, {"order", "ScoreWeek"}}),
            BoardKind::World);
    }
    // The form's "id" is the row being liked, while "idUser" is the player who likes it; swapping
    // them would still compile, as both are strings.
    std::string Like(const std::string& id, const std::string& row, const std::string& how) {
        return server->PostLike(Form({{"table", "usetramvora"}, {"id", row}, {"like", how}, {"idUser", id}}));
    }
    std::string Topper(const std::string& id) {
        return server->GetTopper(Form({{"table", "weeklyreward"}, {"myID", id}}));
    }

    // One hour into the week, so that the seconds left, 604800 - 3600 = 601200, differ from a full
    // week.
    int64_t now = kMonday + 3600;
    // Members are destroyed from the last to the first: server, store, then database. Keep this
    // order, since the database object deletes the folder and drops the database that the store
    // has open.
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<BoardStore> store;
    std::unique_ptr<BoardServer> server;
};

INSTANTIATE_TEST_SUITE_P(Stores, BoardServerTest,
                         ::testing::Values(TestDatabase::Kind::Sqlite, TestDatabase::Kind::Postgres),
                         [](const auto& info) {
                             return info.param == TestDatabase::Kind::Sqlite ? "Sqlite" : "Postgres";
                         });

TEST_P(BoardServerTest, PostsKeepTheBestScoresAndBoardsReadBackInOrder) {
    EXPECT_EQ(Post("a1", "Ann", 5000, 900), "Done");
    EXPECT_EQ(Post("b2", "Bob", 3000, 1200, "FR"), "Done");
    // A start-up post sends 0 for the week and a lower all-time score: both bests stay.
    EXPECT_EQ(Post("a1", "Ann", 100, 0), "Done");
    auto rows = Rows(World());
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 9u);
    // Bob leads with 1200 against 900 for the week, although Ann's all-time 5000 beats his 3000:
    // this board sorts by the weekly score.
    EXPECT_EQ(rows[0][0], "Bob");
    EXPECT_EQ(rows[0][3], "1200");
    EXPECT_EQ(rows[0][8], "FR");
    EXPECT_EQ(rows[1][0], "Ann");
    EXPECT_EQ(rows[1][2], "5000");
    EXPECT_EQ(rows[1][3], "900");
    // Fields 4 and 5 are the week number and the seconds left in it; field 6 is the row id and
    // field 7 the likes.
    EXPECT_EQ(rows[1][4], std::to_string(BoardRules::WeekOf(now)));
    EXPECT_EQ(rows[1][5], std::to_string(BoardRules::kWeekSeconds - 3600));
    EXPECT_EQ(rows[1][7], "0");

    auto country = Rows(server->GetBoard(
        Form({{"table", "usetramvora"}, {"limit", "15"}, {"country", "US"}, {"order", "ScoreWeek"}}),
        BoardKind::Country));
    ASSERT_EQ(country.size(), 1u);
    EXPECT_EQ(country[0][0], "Ann");

    // The bounds apply to the all-time score: Ann's 5000 lies between 4000 and 10000, Bob's 3000
    // does not.
    auto tier = Rows(server->GetBoard(Form({{"table", "usetramvora"},
                                            {"limit", "15"},
                                            {"order", "Score"},
                                            {"minScore", "4000"},
                                            {"maxScore", "10000"}}),
                                      BoardKind::Tier));
    ASSERT_EQ(tier.size(), 1u);
    EXPECT_EQ(tier[0][2], "5000");

    // A new week starts empty; the all-time scores stay.
    now += BoardRules::kWeekSeconds;
    EXPECT_EQ(World(), "null");
    EXPECT_EQ(
        server
            ->GetBoard(
                Form({{"table", "usetramvora"}, {"limit", "15"}, {"order", "Score"}, {"minScore", "0"}}),
                BoardKind::Tier)
            .empty(),
        false);
}

TEST_P(BoardServerTest, WhatAClientSendsCannotChangeTheQueries) {
    Post("a1", "x'); DROP TABLE players;--", 10, 10, "US' OR '1'='1");
    // The name imitates the rest of a row and a second line, the score is above the cap and the
    // weekly score is below zero.
    Post("b2", "Ann;Null;9;9;9;9;9;9;US\nEvil", 99999999999999999, -5);
    auto rows = Rows(World(1000000));
    ASSERT_EQ(rows.size(), 2u);
    // A semicolon or line break left in a name would shift the fields or add a row, so the field
    // count shows that the format held.
    for (const auto& r : rows) EXPECT_EQ(r.size(), 9u);
    // Only the semicolons are gone. The quotes stay in the name as plain text, and the table is
    // still there to be read.
    EXPECT_EQ(rows[0][0], "x') DROP TABLE players--");
    EXPECT_EQ(rows[0][8], "Null");
    EXPECT_EQ(rows[1][0], "AnnNull999999USEvil");
    EXPECT_EQ(rows[1][2], std::to_string(BoardRules::kMaxScore));
    EXPECT_EQ(rows[1][3], "0");
    // Unknown tables and orders read nothing; an over-long limit is clamped.
    EXPECT_EQ(server->GetBoard(Form({{"table", "players"}, {"limit", "15"}, {"order", "ScoreWeek"}}),
                               BoardKind::World),
              "null");
    EXPECT_EQ(
        server->GetBoard(
            Form({{"table", "usetramvora"}, {"limit", "15"}, {"order", "ScoreWeek; DELETE FROM players"}}),
            BoardKind::World),
        "null");
    EXPECT_EQ(Post("Null", "Nobody", 1, 1), "Error");
    EXPECT_EQ(Post("a'--", "Nobody", 1, 1), "Error");
    // With the two earlier players this makes 62 rows in the week, more than the limit lets
    // through, so the clamp decides the size of the reply.
    for (int i = 0; i < 60; ++i) Post("p" + std::to_string(i), "P", i, i + 1);
    EXPECT_EQ(Rows(World(1000000)).size(), static_cast<size_t>(BoardRules::kMaxLimit));
}

TEST_P(BoardServerTest, OneLikePerPlayerAndRowNeverBelowZero) {
    Post("a1", "Ann", 10, 10);
    // Clients learn a row's id from the board itself, and likes refer to that id.
    const std::string row = Rows(World())[0][6];
    EXPECT_EQ(Like("v1", row, "add"), "Done");
    EXPECT_EQ(Like("v1", row, "add"), "Done");
    EXPECT_EQ(Like("v2", row, "add"), "Done");
    // Three adds make two likes, because the second one from v1 repeats the first. It is still
    // answered "Done", so a client can send it again.
    EXPECT_EQ(Rows(World())[0][7], "2");
    EXPECT_EQ(Like("v1", row, "rem"), "Done");
    EXPECT_EQ(Like("v1", row, "rem"), "Done");
    EXPECT_EQ(Like("v3", row, "rem"), "Done");
    // Of the three removals only the first by v1 takes a like away, 2 - 1 = 1; the repeat and the
    // one by v3, who never liked the row, change nothing.
    EXPECT_EQ(Rows(World())[0][7], "1");
    // No identity, an unknown row or action: nothing counted.
    EXPECT_EQ(server->PostLike(Form({{"table", "usetramvora"}, {"id", row}, {"like", "add"}})), "Error");
    EXPECT_EQ(Like("v4", "999999", "add"), "Error");
    EXPECT_EQ(Like("v4", row, "twice"), "Error");
    EXPECT_EQ(Rows(World())[0][7], "1");
}

TEST_P(BoardServerTest, TheWeeksTopThreeAreTheServersAndEachPlaceIsClaimedByItsOwner) {
    Post("a1", "Ann", 0, 300);
    Post("b2", "Bob", 0, 500);
    Post("c3", "Cid", 0, 100);
    Post("d4", "Dee", 0, 200);
    Post("z0", "Zed", 0, 0);
    // Taken before the clock moves, so it keeps naming the week that was played once that week is
    // over.
    const int week = BoardRules::WeekOf(now);
    // A client's report of a top three is heard and changes nothing.
    EXPECT_EQ(server->PostTopper(Form({{"table", "weeklyreward"}, {"idtoper", "9,9,9"}})), "Done");
    now += BoardRules::kWeekSeconds;
    // This week's posts do not change last week's top three.
    Post("c3", "Cid", 0, 100000);
    const std::string bob = std::to_string(*store->RowIdOf("b2"));
    const std::string ann = std::to_string(*store->RowIdOf("a1"));
    const std::string dee = std::to_string(*store->RowIdOf("d4"));
    const std::string reply = Topper("a1");
    // The reply holds the finished week, the three row ids from first to third, their claim flags
    // and the asker's own row id. With 500, 300 and 200 points the order is Bob, Ann, Dee.
    EXPECT_EQ(reply, std::to_string(week) + ";" + bob + "," + ann + "," + dee + ";0,0,0;" + ann);
    // Only the holder of a place claims it, and a claim repeated after a lost reply is still "Done".
    auto claim = [&](const std::string& id) {
        return server->PostTopper(Form(
            {{"table", "weeklyreward"}, {"week", std::to_string(week)}, {"sttoper", "1,1,1"}, {"myID", id}}));
    };
    EXPECT_EQ(claim("c3"), "Error");
    EXPECT_EQ(claim("a1"), "Done");
    EXPECT_EQ(claim("a1"), "Done");
    EXPECT_EQ(Topper("b2"), std::to_string(week) + ";" + bob + "," + ann + "," + dee + ";0,1,0;" + bob);
    // An id without a row gets -1 as its own row id and can still read the result.
    EXPECT_EQ(Topper("nobody"), std::to_string(week) + ";" + bob + "," + ann + "," + dee + ";0,1,0;-1");
    // The current week cannot be claimed.
    EXPECT_EQ(server->PostTopper(Form({{"table", "weeklyreward"},
                                       {"week", std::to_string(week + 1)},
                                       {"sttoper", "1,0,0"},
                                       {"myID", "c3"}})),
              "Error");
}

TEST_P(BoardServerTest, AWeekWithFewPlayersLeavesItsOtherPlacesEmpty) {
    Post("a1", "Ann", 0, 300);
    const int week = BoardRules::WeekOf(now);
    now += BoardRules::kWeekSeconds;
    const std::string ann = std::to_string(*store->RowIdOf("a1"));
    // Places nobody reached hold -1, so the reply keeps three ids and three flags even with one
    // player.
    EXPECT_EQ(Topper("a1"), std::to_string(week) + ";" + ann + ",-1,-1;0,0,0;" + ann);
}

TEST_P(BoardServerTest, DailyRecordsChangeWithTheDay) {
    const std::string mission = server->GetDaily(DailyKind::Mission);
    const std::string challenge = server->GetDaily(DailyKind::Challenge);
    // The counts match the seed records: "1;Coins;0;300;0;500" has five semicolons and
    // "1;Run;RUN;0;300,601" has four.
    EXPECT_EQ(std::count(mission.begin(), mission.end(), ';'), 5);
    EXPECT_EQ(std::count(challenge.begin(), challenge.end(), ';'), 4);
    now += 86400;
    // Holds only while the records of two neighbouring days differ, so equal seed missions next to
    // each other would break it.
    EXPECT_NE(server->GetDaily(DailyKind::Mission), mission);
}

TEST_P(BoardServerTest, ScriptsAnswerOverHttp) {
    // Port 0 lets the system pick a free one. Binding before the thread starts means port() is
    // known when the client is made.
    ASSERT_TRUE(server->Bind("127.0.0.1", 0));
    std::thread serving([this] { server->Serve(); });
    httplib::Client client("127.0.0.1", server->port());
    // A handler that hangs fails the test after five seconds instead of blocking the run.
    client.set_read_timeout(5, 0);
    auto post = client.Post(
        "/Tolvenka/Tolvenka/PostScoreQz.php",
        "table=usetramvora&idUser=a1&name=Ann%20%C3%A9&avatar=Null&score=10&scoreWeek=7&country=US"
        "&win=0&lose=0&fail=0",
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->body, "Done");
    auto board =
        client.Post("/Tolvenka/Tolvenka/GetScoreQz.php", "table=usetramvora&limit=15&order=ScoreWeek",
                    "application/x-www-form-urlencoded");
    ASSERT_TRUE(board);
    // The percent-encoded space and the two bytes C3 A9 come back decoded and unchanged, so the
    // name passes through form parsing, the store and the reply as UTF-8.
    EXPECT_EQ(Rows(board->body)[0][0], "Ann \xC3\xA9");
    auto mission = client.Get("/Tolvenka/Tolvenka/GetMissions.php?table=missionsebok");
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->body, server->GetDaily(DailyKind::Mission));
    auto avatar = client.Get("/Tolvenka/Tolvenka/Avatars/001.jpg");
    ASSERT_TRUE(avatar);
    // The content is a PNG although the path ends in .jpg. Its signature has the letters "PNG" at
    // bytes 1 to 3, after one byte that is not text.
    EXPECT_EQ(avatar->body.substr(1, 3), "PNG");
    // Decoded, this is ../../boards.sqlite, a path that climbs out of the avatar folder; the
    // answer has to be 404.
    auto outside = client.Get("/Tolvenka/Tolvenka/Avatars/..%2F..%2Fboards.sqlite");
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->status, 404);
    // Stop makes Serve return on the other thread; without it the join would wait forever.
    server->Stop();
    serving.join();
}
