// The request life cycle over the scripted transport: what is recorded, when replies arrive,
// time limits on the Http clock, and replacing the transport.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/net/Http.h"
#include "engine/net/fake/FakeTransport.h"

using namespace engine;

namespace {

// Runs Http over a scripted FakeTransport and a clock that stands still until a test adds to now_,
// so a reply or a time limit depends on Pump calls and explicit steps rather than on wall time. A
// test scripts replies by address, issues requests, pumps, then reads the request handles and the
// transport's records.
class HttpFakeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto fake = std::make_unique<FakeTransport>();
        // Taken before the move, which leaves the unique_ptr empty. Http owns the transport from
        // then on, so fake_ must not be used once another transport has been set.
        fake_ = fake.get();
        Http::SetTransport(std::move(fake));
        // The clock captures the fixture by pointer, so TearDown has to take it out before the
        // fixture is destroyed.
        Http::SetClock([this] { return now_; });
    }
    // Http keeps its settings in static state, so whatever a test changed, including the default
    // time limit, would carry over into the next one.
    void TearDown() override {
        Http::SetTransport(nullptr);
        Http::SetClock(nullptr);
        Http::SetDefaultTimeLimit(Http::kDefaultTimeLimit);
    }
    // Counts the Pump calls needed. A request that is already done gives 0, and one that never
    // ends gives `most` instead of hanging the test.
    static int PumpsUntilDone(const HttpRequestPtr& r, int most = 100) {
        int pumps = 0;
        while (!r->isDone() && pumps < most) {
            Http::Pump();
            ++pumps;
        }
        return pumps;
    }

    FakeTransport* fake_ = nullptr;
    double now_ = 100;
};

TEST_F(HttpFakeTest, RecordsRequestsAndAnswersOnlyInPump) {
    fake_->Script("http://server/Score.php", {.text = "Done"});
    auto post = Http::PostForm("http://server/Score.php", {{"id", "Null"}, {"score", "5 000"}});
    auto get = Http::Get("http://server/Other.php?table=a");
    // Even a reply scripted without a delay stays back until Pump runs, so a caller can finish its
    // setup after issuing a request.
    EXPECT_FALSE(post->isDone());
    EXPECT_EQ(Http::pendingCount(), 2u);

    Http::Pump();
    EXPECT_TRUE(post->succeeded());
    EXPECT_EQ(post->text(), "Done");
    EXPECT_EQ(get->status(), 404) << "unscripted addresses get a 404";
    EXPECT_FALSE(get->succeeded());
    EXPECT_EQ(Http::pendingCount(), 0u);

    // The records outlive the requests and stand in the order of issue, so index 0 is the post.
    ASSERT_EQ(fake_->requests().size(), 2u);
    const auto& rec = fake_->requests()[0];
    EXPECT_EQ(rec.method, HttpMethod::Post);
    EXPECT_EQ(rec.url, "http://server/Score.php");
    EXPECT_EQ(rec.fields, (HttpFields{{"id", "Null"}, {"score", "5 000"}}));
    EXPECT_EQ(rec.body, "id=Null&score=5+000");
    EXPECT_EQ(fake_->requests()[1].method, HttpMethod::Get);
}

TEST_F(HttpFakeTest, DelaysInFramesAndSeconds) {
    fake_->Script("http://s/frames", {.text = "f", .delayFrames = 3});
    fake_->Script("http://s/seconds", {.text = "s", .delaySeconds = 2});
    auto frames = Http::Get("http://s/frames");
    auto seconds = Http::Get("http://s/seconds");
    EXPECT_EQ(PumpsUntilDone(frames), 4) << "three frames without an answer, then the answer";
    // Those four pumps took no time on the clock, which still reads 100, so the two-second delay
    // has not begun to run down.
    EXPECT_FALSE(seconds->isDone());
    // The clock reads 101.99, just short of 100 + 2; the next step brings it to 102 and the reply
    // is due.
    now_ += 1.99;
    Http::Pump();
    EXPECT_FALSE(seconds->isDone());
    now_ += 0.01;
    Http::Pump();
    EXPECT_EQ(seconds->text(), "s");
}

TEST_F(HttpFakeTest, TimeLimitEndsARequestThatNeverAnswers) {
    fake_->Script("http://s/silent", {.neverAnswers = true});
    Http::SetDefaultTimeLimit(10);
    // The default is taken over when the request is made; a limit given in the options replaces it
    // for that request alone.
    auto byDefault = Http::Get("http://s/silent");
    auto shortOne = Http::Get("http://s/silent", {.timeLimit = 2});
    EXPECT_EQ(byDefault->timeLimit(), 10);
    // Nothing is scripted for this address, so the next Pump ends it with a 404 and it does not
    // disturb the pending count checked last.
    EXPECT_EQ(Http::GetPicture("http://s/p")->maxBytes(), Http::kMaxPictureBytes);

    now_ += 1.9;
    Http::Pump();
    EXPECT_FALSE(shortOne->isDone());
    now_ += 0.1;
    Http::Pump();
    EXPECT_TRUE(shortOne->isDone());
    EXPECT_EQ(shortOne->error(), "no reply within the time limit of 2 s");
    EXPECT_FALSE(byDefault->isDone());
    // The clock is now at 110, ten seconds after the request was issued at 100.
    now_ += 8;
    Http::Pump();
    EXPECT_EQ(byDefault->error(), "no reply within the time limit of 10 s");
    EXPECT_EQ(fake_->pendingCount(), 0u) << "the transport let go of both";
}

TEST_F(HttpFakeTest, ScriptedRepliesInTurnFailuresAndQueries) {
    fake_->Script("http://s/Missions.php", {.failure = "could not resolve host"});
    fake_->Script("http://s/Missions.php", {.text = "row1"});
    // Scripts are matched without the query, and two scripts for one address queue up: the first
    // request takes the failure, the second takes row1.
    auto first = Http::Get("http://s/Missions.php?table=Missions");
    auto second = Http::Get("http://s/Missions.php?table=Missions");
    auto third = Http::Get("http://s/Missions.php");
    Http::Pump();
    EXPECT_FALSE(first->succeeded());
    EXPECT_EQ(first->error(), "could not resolve host");
    // Status 0 means that no HTTP reply came at all, unlike a 404.
    EXPECT_EQ(first->status(), 0);
    EXPECT_EQ(second->text(), "row1");
    EXPECT_EQ(third->text(), "row1") << "the last reply keeps answering";
}

TEST_F(HttpFakeTest, PictureRepliesAndLimitsGoThroughTheSameChecks) {
    auto made = std::make_shared<Texture>();
    made->width = made->height = 64;
    made->rgba.assign(64 * 64 * 4, 255);
    std::ifstream in(std::string(ER_FIXTURES_DIR) + "/avatar.png", std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), {});
    fake_->Script("http://s/made.jpg", {.picture = made});
    fake_->Script("http://s/file.png", {.text = png});
    fake_->Script("http://s/missing.jpg", {.status = 404, .text = "no"});
    fake_->Script("http://s/long", {.text = std::string(50, 'x')});

    auto a = Http::GetPicture("http://s/made.jpg");
    auto b = Http::GetPicture("http://s/file.png");
    auto c = Http::GetPicture("http://s/missing.jpg");
    auto d = Http::Get("http://s/long", {.maxBytes = 49});
    Http::Pump();
    // Compares the pointers: a scripted picture is handed over as the same object, while file.png
    // arrives as bytes and has to be decoded.
    EXPECT_EQ(a->picture(), made);
    ASSERT_TRUE(b->picture()) << b->error();
    EXPECT_EQ(b->picture()->width, 300);
    EXPECT_FALSE(c->succeeded());
    EXPECT_FALSE(c->picture());
    EXPECT_EQ(d->error(), "the reply is larger than the limit of 49 bytes");
}

TEST_F(HttpFakeTest, ReplacingTheTransportCancelsPendingRequests) {
    fake_->Script("http://s/slow", {.delayFrames = 100});
    auto r = Http::Get("http://s/slow");
    auto wait = WaitForRequest(r);
    // An empty predicate could not be called below, so the test stops here if there is none.
    ASSERT_TRUE(wait.wait.predicate);
    EXPECT_FALSE(wait.wait.predicate());
    // The request ends inside SetTransport itself, with no Pump in between.
    Http::SetTransport(std::make_unique<FakeTransport>());
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "cancelled");
    EXPECT_TRUE(wait.wait.predicate()) << "a routine waiting on it resumes";
    EXPECT_EQ(Http::pendingCount(), 0u);
}

TEST(HttpFormTest, EncodesReservedAndUnicodeBytes) {
    // A space becomes a plus, and other bytes outside the unreserved set become %XX one UTF-8 byte
    // at a time, so Ä gives two escapes and 日 three. An empty name with an empty value still
    // leaves its equals sign.
    struct Case {
        HttpFields fields;
        std::string expected;
    } cases[] = {
        {{}, ""},
        {{{"a", "1"}}, "a=1"},
        {{{"sp ace", "x y"}}, "sp+ace=x+y"},
        {{{"k", "-._~*'()!"}}, "k=-._~%2A%27%28%29%21"},
        {{{"k", "Ä日"}}, "k=%C3%84%E6%97%A5"},
        {{{"", ""}, {"b", "\r\n"}}, "=&b=%0D%0A"},
    };
    for (const auto& c : cases) EXPECT_EQ(Http::EncodeForm(c.fields), c.expected);
}

}  // namespace
