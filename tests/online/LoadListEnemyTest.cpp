// The start-up sync: the score post and its fields, the top three and competitors after an
// accepted post, bounded waits after a refused one, and the weekly reward paid before it is
// claimed, once per week, with the claim repeated until the server accepts it.
#include "OnlineTest.h"
#include "engine/platform/Application.h"
#include "online/LoadListEnemy.h"
#include "online/WeekReward.h"
#include "state/SaveLoadData.h"

using namespace engine;

class LoadListEnemyTest : public OnlineTest {
  protected:
    void SetUp() override {
        OnlineTest::SetUp();
        Application::SetDeviceUniqueIdentifier("dev123");
        // The pending week is static and outlives a test, so it is cleared here to keep one test's
        // unclaimed week out of the next.
        WeekReward::pendingWeek.clear();
    }
    // Adding the component is all it takes: no test calls the sync itself, it runs as the frames
    // pass in RunFor.
    LoadListEnemy* Start() { return GameObject::Create("Sync")->AddComponent<LoadListEnemy>(); }
    // Returns copies of the requests made so far to exactly this address, in sending order. It is
    // a snapshot, so call it again after running more frames.
    std::vector<FakeTransport::Record> To(const std::string& url) const {
        std::vector<FakeTransport::Record> out;
        for (const auto& r : http->requests())
            if (r.url == url) out.push_back(r);
        return out;
    }
};

TEST_F(LoadListEnemyTest, TheScorePostSendsEveryFieldInOrder) {
    Modules::fbName = "Ann";
    Modules::fbLinkAvatar = "";
    // The two halves show the rounding: 2.5 is sent as "2" and 3.5 as "4", to the even neighbour.
    // Rounding halves up would send "3" for the first.
    Modules::totalScore = 2.5f;
    Modules::totalScoreWeek = 3.5f;
    http->Script(Modules::linkPost, FakeReply{.text = "Done"});
    Start();
    RunFor(0.5);
    const auto posts = To(Modules::linkPost);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].fields, (HttpFields{{"table", "usetramvora"},
                                           {"idUser", "dev123"},
                                           {"name", "Ann"},
                                           {"avatar", "Null"},
                                           {"score", "2"},
                                           {"scoreWeek", "4"},
                                           {"country", "Null"},
                                           {"win", "0"},
                                           {"lose", "0"},
                                           {"fail", "0"}}));
}

TEST_F(LoadListEnemyTest, AnAcceptedPostBringsTheTopThreeAndTheCompetitors) {
    Modules::totalScore = 1000;
    http->Script(Modules::linkPost, FakeReply{.text = "Done"});
    http->Script(Modules::linkGet,
                 FakeReply{.text = "Top;Null;9;90000;5;100;41;0;FR\nSec;Null;9;800;5;100;42;0;US\n"});
    http->Script(
        Modules::linkGetCountry,
        FakeReply{
            .text = "A;https://a/"
                    "1.jpg;1;5000;5;1;1;0;US\nbroken\nB;Null;1;1000;5;1;2;0;US\nC;Null;1;999;5;1;3;0;US\n"});
    Start();
    RunFor(3);
    EXPECT_EQ(Modules::scoreTop, 90000);
    EXPECT_EQ(Modules::codeCountryTop, "FR");
    const auto reports = To(Modules::linkPostTop);
    ASSERT_EQ(reports.size(), 1u);
    // Only two rows came back, so the third place is filled with -1 to keep three ids in the list.
    EXPECT_EQ(reports[0].fields,
              (HttpFields{{"table", "weeklyreward"}, {"idtoper", "41,42,-1"}, {"myID", "dev123"}}));
    // The player has 1000 points. B with exactly 1000 counts as a competitor, C with 999 does not,
    // and the broken line is skipped. The scores come from the third field, the all-time score,
    // not from the fourth.
    EXPECT_EQ(Modules::fbNameEnemy, (Modules::TextList{"A", "B"}));
    EXPECT_EQ(Modules::fbHighScore, (Modules::FloatList{5000, 1000}));
    EXPECT_EQ(Modules::fbAvatarEnemy, (Modules::TextList{"https://a/1.jpg", "Null"}));
}

TEST_F(LoadListEnemyTest, ARefusedOrUnansweredPostEndsTheWaits) {
    // Only the exact text "Done" accepts the post, so "Done" with a newline is a refusal. The
    // second reply never arrives, which leaves the sync to end its wait by itself.
    for (FakeReply reply : {FakeReply{.text = "Done\n"}, FakeReply{.neverAnswers = true}}) {
        World::Reset();
        Http::CancelAll();
        http->Script(Modules::linkPost, reply);
        LoadListEnemy* sync = Start();
        RunFor(60);
        EXPECT_FALSE(sync->statusPost);
        // No repeating call may be left after the 60 seconds, or the sync would go on polling for
        // an answer for as long as the game runs.
        EXPECT_FALSE(sync->IsInvoking());
        EXPECT_TRUE(To(Modules::linkGet).empty());
        EXPECT_TRUE(To(Modules::linkGetCountry).empty());
    }
}

TEST_F(LoadListEnemyTest, WithoutADeviceIdNothingIsPostedAndTheFetchesRunAtOnce) {
    Application::SetDeviceUniqueIdentifier("");
    http->Script(Modules::linkGet, FakeReply{.text = "null"});
    Start();
    RunFor(0.5);
    EXPECT_TRUE(To(Modules::linkPost).empty());
    EXPECT_TRUE(To(Modules::linkGetTop).empty());
    // With no post to wait for, the fetch has gone out within half a second, and just once.
    EXPECT_EQ(To(Modules::linkGet).size(), 1u);
}

TEST_F(LoadListEnemyTest, AWeeklyPlaceIsPaidOnceAndClaimedAfterThePayment) {
    Modules::totalCoin = 100;
    http->Script(Modules::linkPost, FakeReply{.text = "Done"});
    // The reply holds the week, the row ids of the three places, a claimed flag for each place,
    // and the player's own row id. Here the player is b, in second place with flag 0, so place 2
    // is still to be paid.
    http->Script(Modules::linkGetTop, FakeReply{.text = "12;a,b,c;1,0,0;b"});
    // The first claim fails; the second is accepted.
    http->Script(Modules::linkPostTop, FakeReply{.status = 500});
    http->Script(Modules::linkPostTop, FakeReply{.text = "Done"});
    Start();
    RunFor(2);
    EXPECT_EQ(Modules::typeWeekReward, 2);
    // The report of the top three goes to the same address with "idtoper" as its second field, so
    // claims are told apart by "week" in that position.
    auto claims = [&] {
        std::vector<HttpFields> out;
        for (const auto& r : To(Modules::linkPostTop))
            if (r.fields.size() > 1 && r.fields[1].first == "week") out.push_back(r.fields);
        return out;
    };
    // Nothing is claimed before the coins are paid and stored.
    EXPECT_TRUE(claims().empty());
    // Pay adds 150000 to the 100 coins and stores week 12 as paid. That stored week is what allows
    // the claim and blocks a second payment.
    EXPECT_EQ(WeekReward::Pay(WeekReward::pendingWeek, Modules::typeWeekReward), 150000);
    Modules::typeWeekReward = 0;
    EXPECT_EQ(Modules::totalCoin, 150100);
    EXPECT_EQ(SaveLoadData::LoadData(WeekReward::kPaidWeekKey), "12");
    RunFor(8);
    ASSERT_EQ(claims().size(), 2u);
    // The claim sends the flags back with the player's own place set: 1,0,0 becomes 1,1,0 for
    // place 2.
    EXPECT_EQ(
        claims()[0],
        (HttpFields{{"table", "weeklyreward"}, {"week", "12"}, {"sttoper", "1,1,0"}, {"myID", "dev123"}}));
    RunFor(10);
    EXPECT_EQ(claims().size(), 2u);

    // A later start whose server still shows the place unclaimed claims again and pays nothing.
    World::Reset();
    Http::CancelAll();
    http->Script(Modules::linkGetTop, FakeReply{.text = "12;a,b,c;1,0,0;b"});
    Start();
    RunFor(2);
    EXPECT_EQ(Modules::typeWeekReward, 0);
    // Pay refuses week 12 by itself, even when called directly with a valid place, so the coins do
    // not rest on typeWeekReward alone.
    EXPECT_EQ(WeekReward::Pay("12", 2), 0);
    EXPECT_EQ(Modules::totalCoin, 150100);
    // The transport was not replaced, so the count still includes the two claims from before the
    // restart.
    EXPECT_EQ(claims().size(), 3u);
}

TEST_F(LoadListEnemyTest, NoPlaceForAPlayerWithoutARow) {
    struct Case {
        const char* reply;
        int place;
    };
    // In order: ids of -1, an empty own id that equals an empty place, a place already claimed, a
    // third place without its flag, an unclaimed third place, and text that is no reply. Only the
    // fifth case gives a place.
    for (const Case& c :
         {Case{"12;-1,-1,-1;0,0,0;-1", 0}, Case{"12;,b,c;0,0,0;", 0}, Case{"12;a,b,c;1,1,0;b", 0},
          Case{"12;a,b,c;1,1;c", 0}, Case{"12;a,b,c;0,0,0;c", 3}, Case{"garbage", 0}}) {
        World::Reset();
        Http::CancelAll();
        Modules::typeWeekReward = 0;
        http->Script(Modules::linkGetTop, FakeReply{.text = c.reply});
        Start();
        RunFor(1);
        EXPECT_EQ(Modules::typeWeekReward, c.place) << c.reply;
        http = nullptr;
        auto fake = std::make_unique<FakeTransport>();
        // The raw pointer is taken before the move, since Http owns the transport afterwards. A
        // new transport per case carries over no scripted replies or records.
        http = fake.get();
        Http::SetTransport(std::move(fake));
    }
}
