// Two board-server processes on one PostgreSQL database, with clients posting and liking at
// once through both: every player's best score and every like is counted once.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "BoardServerProcess.h"
#include "BoardStore.h"
#include "TestDatabase.h"

// Starts two server processes on one database and lets 16 client threads use both at once, first
// to post scores and then to like one row. All threads of a phase are joined before its results
// are read, and the final check goes straight to the store, so it sees what was committed and not
// what a server replied.
TEST(TwoServersTest, ConcurrentPostsAndLikesThroughTwoServersAreCountedOnce) {
    if (!TestDatabase::HavePostgres())
        GTEST_SKIP() << "no PostgreSQL cluster for this run (scripts/test starts one)";
    TestDatabase db(TestDatabase::Kind::Postgres);
    db.Open();  // tables made before the servers race for them
    // Port 0 gives each process a free port of its own; the clients use the address each one
    // reports.
    board::BoardServerProcess a(ER_BOARD_SERVER_PATH,
                                {"--port", "0", "--data", db.dataDir(), "--database", db.url()});
    board::BoardServerProcess b(ER_BOARD_SERVER_PATH,
                                {"--port", "0", "--data", db.dataDir(), "--database", db.url()});
    ASSERT_FALSE(a.address().empty());
    ASSERT_FALSE(b.address().empty());

    constexpr int kPlayers = 16, kPosts = 20;
    // Everyone posts rising scores, alternating servers, and likes player 0's row twice over.
    std::atomic<int> failures{0};
    auto client = [&](int p) {
        httplib::Client ca(a.address()), cb(b.address());
        ca.set_read_timeout(10, 0);
        cb.set_read_timeout(10, 0);
        const std::string id = "player" + std::to_string(p);
        for (int i = 1; i <= kPosts; ++i) {
            // Odd posts go to the first server and even ones to the second, so each player's best
            // has to be kept across both processes.
            httplib::Client& c = (i % 2) ? ca : cb;
            auto r = c.Post("/Tolvenka/Tolvenka/PostScoreQz.php",
                            "table=usetramvora&idUser=" + id + "&name=P" + std::to_string(p) +
                                "&avatar=Null&score=" + std::to_string(i * 100 + p) + "&scoreWeek=" +
                                std::to_string(i * 10 + p) + "&country=US&win=0&lose=0&fail=0",
                            "application/x-www-form-urlencoded");
            if (!r || r->body != "Done") ++failures;
        }
    };
    std::vector<std::thread> threads;
    for (int p = 0; p < kPlayers; ++p) threads.emplace_back(client, p);
    for (auto& t : threads) t.join();
    ASSERT_EQ(failures.load(), 0);

    auto store = db.Open();
    const auto target = store->RowIdOf("player0");
    ASSERT_TRUE(target);
    threads.clear();
    for (int p = 0; p < kPlayers; ++p)
        threads.emplace_back([&, p] {
            // Each fan likes once through each server: 32 requests that must leave 16 likes.
            for (int twice = 0; twice < 2; ++twice) {
                httplib::Client c(twice ? a.address() : b.address());
                auto r = c.Post("/Tolvenka/Tolvenka/PostLikeQz.php",
                                "table=usetramvora&id=" + std::to_string(*target) + "&like=add&idUser=fan" +
                                    std::to_string(p),
                                "application/x-www-form-urlencoded");
                if (!r || r->body != "Done") ++failures;
            }
        });
    for (auto& t : threads) t.join();
    ASSERT_EQ(failures.load(), 0);

    board::BoardQuery q;
    q.kind = board::BoardKind::Tier;
    q.limit = 50;
    auto rows = store->Board(q);
    ASSERT_EQ(rows.size(), static_cast<size_t>(kPlayers));
    for (const auto& r : rows) {
        // The number is read back from the name, "P7" giving 7, so the check does not depend on
        // row order. That player's last and best post was 20 * 100 + 7 = 2007.
        const int p = std::stoi(r.name.substr(1));
        EXPECT_EQ(r.allTime, kPosts * 100 + p);
        EXPECT_EQ(r.likes, p == 0 ? kPlayers : 0);
    }
}
