// The server request routine: what a reply hands on, that every wait ends, and that the
// routine ends with the component it runs on.
#include <optional>

#include "OnlineTest.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
// Runs server request routines against scripted replies and checks what reaches the callback. Each
// test scripts a URL on http, starts the routine on a Probe and lets time pass with RunFor; the
// outcome is read only after that. The callbacks write into locals captured by reference, so those
// locals have to outlive the run.
struct Probe : Behaviour<Probe> {};
}  // namespace

class ServerRequestTest : public OnlineTest {
  protected:
    Probe* MakeProbe() { return GameObject::Create("Probe")->AddComponent<Probe>(); }
};

TEST_F(ServerRequestTest, ReplyTable) {
    struct Case {
        const char* name;
        FakeReply reply;
        std::string text;
        bool ok;
    };
    // A reply that is not ok hands on no text: the 500 case carries "Done", yet an empty string is
    // expected.
    const Case cases[] = {
        {"rows as sent", {.text = "a;b\nc;d\n"}, "a;b\nc;d\n", true},
        {"Done", {.text = "Done"}, "Done", true},
        {"null is no data", {.text = "null"}, "", true},
        {"empty", {.text = ""}, "", true},
        {"server error", {.status = 500, .text = "Done"}, "", false},
        {"network failure", {.failure = "refused"}, "", false},
        {"late but within the time limit", {.text = "Done", .delaySeconds = 12}, "Done", true},
        {"never answers", {.neverAnswers = true}, "", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own address (p0.php, p1.php and so on), so a script from an earlier
        // case cannot answer it.
        const std::string url = "https://s.example.com/p" + std::to_string(n++) + ".php";
        http->Script(url, c.reply);
        // The optional tells a callback that never ran from one that ran with an empty reply.
        std::optional<ServerReply> got;
        MakeProbe()->StartRoutine(
            ServerRequest::Post(url, {{"table", "t"}}, [&](const ServerReply& r) { got = r; }));
        // One second past the time limit, so even the case without an answer must have ended by
        // now.
        RunFor(Http::kDefaultTimeLimit + 1);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->text, c.text);
        EXPECT_EQ(got->ok(), c.ok);
        // Failed and timed-out waits must leave neither a routine nor a pending request behind.
        EXPECT_EQ(World::Get().routineCount(), 0u);
        EXPECT_EQ(Http::pendingCount(), 0u);
        World::Reset();
        Http::CancelAll();
    }
}

TEST_F(ServerRequestTest, PostSendsTheFieldsInOrderAndGetsAreGets) {
    http->Script("https://s.example.com/p.php", FakeReply{.text = "Done"});
    Probe* probe = MakeProbe();
    // The order table, b, a is not alphabetical, so sorting the fields on the way would show. The
    // empty callback checks that nobody has to listen.
    probe->StartRoutine(
        ServerRequest::Post("https://s.example.com/p.php", {{"table", "t"}, {"b", "2"}, {"a", "1"}}, {}));
    probe->StartRoutine(ServerRequest::Get("https://s.example.com/p.php?table=x", {}));
    RunFor(0.5);
    // Stops here on a wrong count, because the lines below index both entries.
    ASSERT_EQ(http->requests().size(), 2u);
    EXPECT_EQ(http->requests()[0].method, HttpMethod::Post);
    EXPECT_EQ(http->requests()[0].fields, (HttpFields{{"table", "t"}, {"b", "2"}, {"a", "1"}}));
    EXPECT_EQ(http->requests()[1].method, HttpMethod::Get);
}

TEST_F(ServerRequestTest, TheRoutineEndsWithItsComponentAndCallsNothingAfter) {
    http->Script("https://s.example.com/slow.php", FakeReply{.text = "Done", .delaySeconds = 2});
    bool called = false;
    Probe* probe = MakeProbe();
    probe->StartRoutine(ServerRequest::Post("https://s.example.com/slow.php", {},
                                            [&](const ServerReply&) { called = true; }));
    // The reply is due at 2 s. The object goes at 0.5 s and the run continues to 3.5 s, well past
    // the moment the callback would have fired.
    RunFor(0.5);
    World::Get().Destroy(probe->gameObject());
    RunFor(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(World::Get().routineCount(), 0u);
}

TEST_F(ServerRequestTest, ADownloadHearsItsProgressToTheEnd) {
    http->Script("https://s.example.com/bundle",
                 FakeReply{.text = std::string(1000, 'x'), .delaySeconds = 12});
    std::vector<float> heard;
    std::optional<ServerReply> got;
    // The limit of 20 s leaves room for the 12 s delay.
    MakeProbe()->StartRoutine(ServerRequest::Get(
        "https://s.example.com/bundle", [&](const ServerReply& r) { got = r; }, {.timeLimit = 20},
        [&](float p) { heard.push_back(p); }));
    RunFor(13);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->text.size(), 1000u);
    ASSERT_FALSE(heard.empty());
    // Heard past the ten seconds of polling, up to the whole reply.
    EXPECT_GT(heard.size(), 100u);
    EXPECT_EQ(heard.back(), 1.0f);
}

TEST_F(ServerRequestTest, APictureGetHandsOnThePicture) {
    auto pic = std::make_shared<Texture>();
    pic->width = pic->height = 2;
    // 2 x 2 pixels with 4 bytes each make 16.
    pic->rgba.assign(16, 255);
    http->Script("https://s.example.com/a.jpg", FakeReply{.picture = pic});
    std::optional<ServerReply> got;
    MakeProbe()->StartRoutine(
        ServerRequest::GetPicture("https://s.example.com/a.jpg", [&](const ServerReply& r) { got = r; }));
    RunFor(0.5);
    ASSERT_TRUE(got.has_value());
    // Compares the pointers, so the very same picture must arrive, not an equal copy.
    EXPECT_EQ(got->picture, pic);
}
