// HTTP through curl against the loopback server: posts, gets, pictures and the limits.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/net/Http.h"
#include "engine/net/curl/CurlTransport.h"
#include "support/LoopbackServer.h"

using namespace engine;

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string
// rather than an error, so it shows up later as a failed picture check.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(ER_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs Http over real curl transfers to a server inside the test process. Each test registers
// replies by path on server_, issues requests to server_.Url, and pumps in wall time until they
// end, then compares what the caller got with what the server saw.
class HttpLoopbackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server_.ok());
        // A proxy from the environment must not carry loopback requests.
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);
        ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        Http::SetTransport(std::make_unique<CurlTransport>());
    }
    // Runs before the fixture's members are destroyed, so the transport is gone while the server
    // is still up.
    void TearDown() override { Http::SetTransport(nullptr); }

    // Pumps as the frame loop does, for at most `seconds` of wall time.
    static bool PumpUntilDone(const HttpRequestPtr& r, double seconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!r->isDone() && std::chrono::steady_clock::now() < end) {
            Http::Pump();
            // The pause leaves the processor to the server between pumps instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return r->isDone();
    }

    // gtest builds a new fixture for each test, so handlers and recorded requests do not carry
    // over.
    LoopbackServer server_;
};

TEST_F(HttpLoopbackTest, FormPostSendsFieldsEncodedInOrder) {
    server_.Handle("/Score.php", LoopbackServer::Reply{.body = "Done"});
    // The repeated name and the empty value show that the fields are kept as an ordered list: a
    // map would merge or reorder them. The note holds the characters that would break the form if
    // sent bare; its plus has to arrive as %2B, or it would be read as a space.
    auto r = Http::PostForm(
        server_.Url("/Score.php"),
        {{"name", "Anna Lee"}, {"score", "120"}, {"note", "a&b=c/ü+%;"}, {"empty", ""}, {"name", "again"}});
    EXPECT_FALSE(r->isDone());
    ASSERT_TRUE(PumpUntilDone(r));
    EXPECT_TRUE(r->succeeded()) << r->error();
    EXPECT_EQ(r->status(), 200);
    EXPECT_EQ(r->text(), "Done");
    auto seen = server_.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "name=Anna+Lee&score=120&note=a%26b%3Dc%2F%C3%BC%2B%25%3B&empty=&name=again");
    EXPECT_EQ(seen[0].headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(Http::pendingCount(), 0u);
}

TEST_F(HttpLoopbackTest, GetReturnsTextAndReportsErrorStatus) {
    // The handler sees the query without its question mark, hence "rows for table=Missions" below.
    server_.Handle("/Missions.php", [](const LoopbackServer::Request& q) {
        return LoopbackServer::Reply{.body = "rows for " + q.query};
    });
    server_.Handle("/Broken.php", LoopbackServer::Reply{.status = 500, .body = "oops"});
    auto ok = Http::Get(server_.Url("/Missions.php?table=Missions"));
    auto broken = Http::Get(server_.Url("/Broken.php"));
    auto missing = Http::Get(server_.Url("/nothing"));
    // All three transfers run side by side, and a Pump made while waiting for one also moves the
    // others on.
    for (auto& r : {ok, broken, missing}) ASSERT_TRUE(PumpUntilDone(r));

    EXPECT_TRUE(ok->succeeded()) << ok->error();
    EXPECT_EQ(ok->text(), "rows for table=Missions");
    // Which request the server saw first does not matter here, since all three are GETs.
    EXPECT_EQ(server_.requests().front().method, "GET");

    EXPECT_FALSE(broken->succeeded());
    EXPECT_EQ(broken->status(), 500);
    EXPECT_NE(broken->error().find("500"), std::string::npos);
    // An error status fails the request but keeps the body, so a caller can still read what the
    // server said.
    EXPECT_EQ(broken->text(), "oops");
    EXPECT_EQ(missing->status(), 404);
    EXPECT_FALSE(missing->succeeded());
}

TEST_F(HttpLoopbackTest, PictureGetDecodesToRgbaWithRowZeroAtTheTop) {
    // The path ends in .jpg while the body is a PNG, so the picture must be recognised without
    // relying on the extension.
    server_.Handle("/Avatars/001.jpg",
                   LoopbackServer::Reply{.body = ReadFixture("avatar.png"), .contentType = "image/png"});
    // This reply has a good status and a body that is no picture, so the failure comes from
    // decoding and not from HTTP.
    server_.Handle("/Avatars/bad.jpg", LoopbackServer::Reply{.body = "<html>not here</html>"});
    auto r = Http::GetPicture(server_.Url("/Avatars/001.jpg"));
    auto bad = Http::GetPicture(server_.Url("/Avatars/bad.jpg"));
    ASSERT_TRUE(PumpUntilDone(r));
    ASSERT_TRUE(PumpUntilDone(bad));

    ASSERT_TRUE(r->succeeded()) << r->error();
    const TexturePtr& t = r->picture();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width, 300);
    EXPECT_EQ(t->height, 200);
    // Checked with ASSERT because the pixel lookups below index straight into this buffer.
    ASSERT_EQ(t->rgba.size(), 300u * 200u * 4u);
    // Rows lie one after another from the top, four bytes a pixel: (0, 199) starts at (199 * 300 +
    // 0) * 4 = 238800.
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &t->rgba[(static_cast<size_t>(y) * 300 + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    // The fixture is red above, green below, with blue added in its right half.
    EXPECT_EQ(pixel(0, 0), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(299, 0), (std::vector<int>{255, 0, 255, 255}));
    EXPECT_EQ(pixel(0, 199), (std::vector<int>{0, 255, 0, 255}));

    EXPECT_FALSE(bad->succeeded());
    EXPECT_FALSE(bad->picture());
    EXPECT_NE(bad->error().find("not a picture"), std::string::npos) << bad->error();
}

TEST_F(HttpLoopbackTest, RepliesOverTheSizeLimitFail) {
    server_.Handle("/big", LoopbackServer::Reply{.body = std::string(Http::kMaxTextBytes + 1, 'a')});
    server_.Handle("/exact", LoopbackServer::Reply{.body = std::string(1000, 'b')});
    // Without a length up front only the count of arriving bytes can stop it.
    server_.Handle("/stream", LoopbackServer::Reply{.body = std::string(Http::kMaxTextBytes + 1, 'd'),
                                                    .noLength = true});
    server_.Handle("/bigpicture",
                   LoopbackServer::Reply{.body = std::string(Http::kMaxPictureBytes + 1, 'c')});
    auto big = Http::Get(server_.Url("/big"));
    // The limit is inclusive: the same 1000-byte reply passes at 1000 and fails at 999.
    auto exact = Http::Get(server_.Url("/exact"), {.maxBytes = 1000});
    auto over = Http::Get(server_.Url("/exact"), {.maxBytes = 999});
    auto bigPicture = Http::GetPicture(server_.Url("/bigpicture"));
    auto stream = Http::Get(server_.Url("/stream"));
    for (auto& r : {big, exact, over, bigPicture, stream}) ASSERT_TRUE(PumpUntilDone(r));

    EXPECT_TRUE(exact->succeeded()) << exact->error();
    EXPECT_EQ(exact->text().size(), 1000u);
    for (auto& r : {big, over, bigPicture, stream}) {
        EXPECT_FALSE(r->succeeded()) << r->url();
        EXPECT_NE(r->error().find("larger than the limit"), std::string::npos) << r->error();
        // No part of an oversized body is handed out, not even the bytes that arrived before the
        // limit was passed.
        EXPECT_TRUE(r->text().empty());
    }
}

TEST_F(HttpLoopbackTest, ServerThatNeverAnswersHitsTheTimeLimit) {
    server_.Handle("/silent", LoopbackServer::Reply{.neverAnswer = true});
    auto start = std::chrono::steady_clock::now();
    auto r = Http::Get(server_.Url("/silent"), {.timeLimit = 0.3});
    // The pump allowance is far longer than the limit of 0.3 s, so it is the request's own limit
    // that ends it.
    ASSERT_TRUE(PumpUntilDone(r, 10));
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(r->succeeded());
    EXPECT_NE(r->error().find("time limit of 0.3 s"), std::string::npos) << r->error();
    // Shows that the request really waited instead of failing at once. The bound sits a little
    // under 0.3 s to leave room for timer differences.
    EXPECT_GE(took, 0.25);
    EXPECT_EQ(Http::pendingCount(), 0u);
}

TEST_F(HttpLoopbackTest, OnlyHttpAddressesAreFetchedAndRedirectsStayOnHttp) {
    // Beside other schemes, the list has addresses without a host, a relative path, a space, and a
    // line break that could otherwise start a header line of its own.
    for (std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1:70/",
                            "javascript:alert(1)", "", "http://", "http://:80/x", "/relative/path",
                            "http://127.0.0.1/a b", "http://127.0.0.1/\nInjected: yes"}) {
        auto r = Http::Get(url);
        // Refused inside Get, before any Pump, so such a request never counts as pending.
        EXPECT_TRUE(r->isDone()) << url;
        EXPECT_FALSE(r->succeeded()) << url;
        EXPECT_NE(r->error().find("only http and https"), std::string::npos) << r->error();
    }
    EXPECT_EQ(Http::pendingCount(), 0u);
    // The scheme is compared without regard to case. The address is only checked here, not
    // fetched.
    EXPECT_TRUE(Http::IsAllowedUrl("HTTPS://example.com/x?y=1"));
    EXPECT_TRUE(Http::IsAllowedUrl(server_.Url("/a")));

    // The first address is allowed, so the refusal has to come during the transfer, when the
    // Location header names a file.
    server_.Handle("/moved",
                   LoopbackServer::Reply{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    auto moved = Http::Get(server_.Url("/moved"));
    ASSERT_TRUE(PumpUntilDone(moved));
    EXPECT_FALSE(moved->succeeded());
    // "root:" is what the contents of that file would show.
    EXPECT_EQ(moved->text().find("root:"), std::string::npos);
    EXPECT_NE(moved->error().find("not http or https"), std::string::npos) << moved->error();
}

TEST_F(HttpLoopbackTest, AReplyThatIsNotHttpIsNotCalledARedirect) {
    // A status of four digits makes a status line curl refuses.
    server_.Handle("/bad", LoopbackServer::Reply{.status = 1000, .body = "x"});
    auto r = Http::Get(server_.Url("/bad"));
    ASSERT_TRUE(PumpUntilDone(r));
    EXPECT_FALSE(r->succeeded());
    EXPECT_EQ(r->error().find("redirected"), std::string::npos) << r->error();
    EXPECT_NE(r->error().find("not valid HTTP"), std::string::npos) << r->error();
}

TEST_F(HttpLoopbackTest, ADownloadReportsItsBytesAsTheyArrive) {
    const std::string body(4000, 'p');
    // The body comes in four pieces 0.3 s apart, so polling every few milliseconds should catch
    // shares such as 0.25, 0.5 and 0.75.
    server_.Handle("/bundle", LoopbackServer::Reply{.body = body, .pieceBytes = 1000, .pieceSeconds = 0.3});
    server_.Handle("/unsized", LoopbackServer::Reply{.body = body, .noLength = true});
    auto r = Http::Get(server_.Url("/bundle"));
    EXPECT_EQ(r->progress(), 0.0f);
    std::vector<float> seen;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!r->isDone() && std::chrono::steady_clock::now() < end) {
        Http::Pump();
        // Sampled only while the request runs; the final 1.0 would otherwise be among the values.
        if (!r->isDone()) seen.push_back(r->progress());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(r->succeeded()) << r->error();
    EXPECT_EQ(r->progress(), 1.0f);
    EXPECT_EQ(r->bytesExpected(), body.size());
    ASSERT_FALSE(seen.empty());
    // Equal neighbours count as sorted, so this demands only that progress never goes back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.1f && p < 0.9f; }))
        << "no share between the first and the last piece";

    // Without a length there is nothing to measure against until the end.
    auto unsized = Http::Get(server_.Url("/unsized"));
    while (!unsized->isDone()) {
        Http::Pump();
        if (!unsized->isDone()) {
            EXPECT_EQ(unsized->progress(), 0.0f);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(unsized->progress(), 1.0f);
}

TEST_F(HttpLoopbackTest, UnreachableServerFailsWithAnError) {
    // Declared outside the block because the number has to outlive the server it came from.
    int port;
    {
        LoopbackServer gone;
        port = gone.port();
    }  // nothing listens there any more
    // The limit of 5 s lies below the 10 s of pumping, so the request ends by itself even if the
    // connection is not refused at once.
    auto r = Http::Get("http://127.0.0.1:" + std::to_string(port) + "/x", {.timeLimit = 5});
    ASSERT_TRUE(PumpUntilDone(r));
    EXPECT_FALSE(r->succeeded());
    // The wording is left open, as it depends on how the connection fails.
    EXPECT_FALSE(r->error().empty());
    EXPECT_EQ(r->status(), 0);
}

}  // namespace
