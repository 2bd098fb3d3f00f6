// The terrain pools: the built-in path in one pass, the progress the loading screen reads, and
// the bundle path against a loopback server (version check, cache, failures and time limits).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "content/run/Terrains.h"
#include "engine/net/Http.h"
#include "engine/net/curl/CurlTransport.h"
#include "engine/net/fake/FakeTransport.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "run/items/HighItemsController.h"
#include "run/track/CreatePoolTerrains.h"
#include "run/track/PieceBuilder.h"
#include "run/track/PieceSlot.h"
#include "run/track/TerrainInformation.h"
#include "state/Modules.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Two scenes give five entries to build: X1 X2 X1 X1 in S and X2 in T. These tests load that text,
// a served variant and the shipped pieces through CreatePoolTerrains, which first obtains the
// pieces (index 0) and then builds one instance per scene entry (index 1). PoolTest covers the
// build on its own, and BundleTest puts a real HTTP client and a loopback server in front of it.
// Control runs from StartLoading through stepped frames to GetPercent reaching 1, with CallStart
// between the two passes when pieces are fetched. The loaded bundle is static state, so it must be
// cleared wherever a fresh fetch is wanted.
const char* kBuiltIn = R"(piece "P1"
	code X1
	length 10
	ground
		box 0 -0.5 0 16 1 10 solid
piece "P2"
	code X2
	length 10
scene "S" normal
	codes X1 X2 X1 X1
scene "T" temple
	codes X2
)";

// The same pieces as the server has them: longer, so a test can tell which were used.
const char* kServed = R"(piece "P1"
	code X1
	length 30
piece "P2"
	code X2
	length 30
)";

// Clears the state that outlives a single test: the static loaded bundle, the builder's hooks, the
// Modules values and the data path.
class PoolTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A bundle left by an earlier test would be used at once, and the server and cache paths
        // would not be exercised.
        CreatePoolTerrains::loadedBundle = nullptr;
        // These pieces are built bare, whatever components an earlier test had the run attach.
        PieceBuilder::SetObstacleHook(nullptr);
        PieceBuilder::SetItemHook(nullptr);
    }
    void TearDown() override {
        CreatePoolTerrains::loadedBundle = nullptr;
        // Also undoes the server link that BundleTest stores in Modules.
        Modules::RestoreDefaults();
        Application::SetDataPath("");
        EngineTest::TearDown();
    }

    // A pool carrier as the loading scene has it, with templates from `builtIn`.
    static CreatePoolTerrains* MakePool(const char* builtIn, bool useLocalAsset) {
        // A parse error only marks the test as failed; the pool is still made from whatever the
        // bundle holds. An empty text gives a pool with neither templates nor scenes.
        PieceBundle b;
        std::string error;
        EXPECT_TRUE(PieceData::Parse(builtIn, "built-in", b, error)) << error;
        GameObject* go = GameObject::Create("PoolTerrains");
        auto* pool = go->AddComponent<CreatePoolTerrains>();
        pool->useLocalAsset = useLocalAsset;
        for (const PieceRecord& p : b.pieces) {
            // Name and template are appended in the same turn, so both lists keep the same index
            // for a piece.
            pool->listNameTerrain.push_back(p.name);
            pool->listTypeTerrain.emplace_back(PieceBuilder::BuildTemplate(p));
        }
        for (const PieceScene& s : b.scenes) pool->listSceneTerrain.emplace_back(s.codes);
        return pool;
    }

    // Frames until `done`, pumping HTTP as the program does; false after `wallSeconds`.
    static bool RunUntil(const std::function<bool()>& done, double wallSeconds = 10) {
        // The limit is wall time, while the world advances 1/60 s per turn whatever time really
        // passed. The short sleep gives the server and the transport real time to answer between
        // turns.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Http::Pump();
            World::Get().Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The loading screen's two passes: fetch (when not built in), then build.
    static bool Load(CreatePoolTerrains* pool, double wallSeconds = 10) {
        // Built-in pieces are already at index 1 after this call, so the first wait covers the
        // whole build and CallStart is skipped. A fetch stays at index 0 until CallStart moves it
        // on.
        pool->StartLoading();
        if (!RunUntil([&] { return pool->GetPercent() >= 1 || !pool->loadError.empty(); }, wallSeconds))
            return false;
        if (pool->GetIndexLoad() == 0) {
            // An error may come with a percentage of 1, when a fallback was found, and loading
            // then goes on. An error below 1 means there is nothing to build.
            if (pool->GetPercent() < 1) return false;
            pool->CallStart();
        }
        return RunUntil([&] { return pool->GetPercent() >= 1; }, wallSeconds);
    }

    // Tells where the pieces came from: the first entry is X1, which is 10 long in kBuiltIn and 30
    // in kServed. It needs a finished build, since at() throws on an empty list and the entry is
    // dereferenced.
    static float LengthOfFirstPiece(CreatePoolTerrains* pool) {
        return pool->listUseTerrain.at(0)
            .listTerrain.at(0)
            ->GetComponent<TerrainInformation>()
            ->lengthTerrain;
    }
};

TEST_F(PoolTest, BuiltInPiecesFillEveryPoolInOnePass) {
    auto fake = std::make_unique<FakeTransport>();
    // The raw pointer is kept because ownership moves to Http on the next line. It may be used
    // only until the transport is replaced at the end of the test.
    FakeTransport* transport = fake.get();
    Http::SetTransport(std::move(fake));
    GameObject* go = Terrains::CreatePoolTerrainsObject(true);
    auto* pool = go->GetComponent<CreatePoolTerrains>();
    pool->StartLoading();
    EXPECT_EQ(pool->GetIndexLoad(), 1) << "built-in pieces go straight to the build";
    // No frame has run yet, so runTime is still 0 out of a total above 0.
    EXPECT_FLOAT_EQ(pool->GetPercent(), 0);
    ASSERT_TRUE(RunUntil([&] { return pool->GetPercent() >= 1; }));
    EXPECT_EQ(pool->runTime, pool->totalObject);
    ASSERT_EQ(pool->listUseTerrain.size(), pool->listSceneTerrain.size());
    // Pieces and codes must match index for index, because a scene's entry is found by its
    // position. Each instance waits inactive under the carrier.
    for (size_t s = 0; s < pool->listSceneTerrain.size(); ++s) {
        const auto& codes = pool->listSceneTerrain[s].listTerrain;
        const auto& pieces = pool->listUseTerrain[s].listTerrain;
        ASSERT_EQ(pieces.size(), codes.size());
        for (size_t k = 0; k < codes.size(); ++k) {
            ASSERT_TRUE(pieces[k]) << "scene " << s << " entry " << k;
            EXPECT_FALSE(pieces[k]->activeSelf());
            EXPECT_EQ(pieces[k]->transform()->parent(), go->transform());
            EXPECT_EQ(pieces[k]->GetComponent<TerrainInformation>()->codeTerrain, codes[k]);
        }
    }
    EXPECT_TRUE(transport->requests().empty()) << "the server is never asked";
    EXPECT_TRUE(pool->loadError.empty());

    // The pools survive the change to the main scene.
    Ref<GameObject> carrier = go;
    // Both references are taken before the scene change and tested after it; a carrier or child
    // destroyed with the old scene would fail the check.
    Ref<GameObject> piece = pool->listUseTerrain[0].listTerrain[0];
    World::Get().RegisterScene("MainGame", [] {});
    World::Get().LoadSceneNow("MainGame");
    EXPECT_TRUE(carrier && piece);
    Http::SetTransport(nullptr);
}

TEST_F(PoolTest, TheSkyItemPoolsAreMadeHiddenAndKeptAcrossScenes) {
    GameObject* go = Terrains::CreatePoolOthersObject();
    auto* pools = go->GetComponent<HighItemsController>();
    ASSERT_NE(pools, nullptr);
    ASSERT_FALSE(pools->listCoins.empty());
    ASSERT_FALSE(pools->listItems.empty());
    for (auto& coin : pools->listCoins) {
        EXPECT_FALSE(coin->activeSelf());
        EXPECT_TRUE(coin->GetComponent<PieceSlot>()->heightItem);
    }
    // One coin and one item are switched on first, so that ResetAllItems has something to hide.
    pools->listCoins[0]->SetActive(true);
    pools->listItems[0]->SetActive(true);
    pools->ResetAllItems();
    EXPECT_FALSE(pools->listCoins[0]->activeSelf());
    EXPECT_FALSE(pools->listItems[0]->activeSelf());
    Ref<GameObject> carrier = go;
    Ref<GameObject> coin = pools->listCoins[0];
    World::Get().RegisterScene("MainGame", [] {});
    World::Get().LoadSceneNow("MainGame");
    EXPECT_TRUE(carrier && coin);
}

TEST_F(PoolTest, ARepeatedCodeGetsAnInstanceForEachOccurrence) {
    CreatePoolTerrains* pool = MakePool(kBuiltIn, true);
    pool->StartLoading();
    // Four entries in S and one in T; repeated codes are counted each time.
    EXPECT_EQ(pool->totalObject, 5);
    // Each FixedUpdate builds one entry, so two of them give 2 / 5 = 0.4 and five give 1. Calling
    // it directly keeps the count exact, with no frame timing involved.
    pool->FixedUpdate();
    pool->FixedUpdate();
    EXPECT_FLOAT_EQ(pool->GetPercent(), 0.4f);
    pool->FixedUpdate();
    pool->FixedUpdate();
    pool->FixedUpdate();
    EXPECT_FLOAT_EQ(pool->GetPercent(), 1);
    // A sixth call finds runTime equal to totalObject and must leave it there.
    pool->FixedUpdate();
    EXPECT_EQ(pool->runTime, 5) << "nothing is built past the total";
    const auto& s = pool->listUseTerrain.at(0).listTerrain;
    ASSERT_EQ(s.size(), 4u);
    // Entries 0, 2 and 3 all have code X1. A shared instance could not stand at two places on the
    // track at once.
    EXPECT_NE(s[0].get(), s[2].get());
    EXPECT_NE(s[2].get(), s[3].get());
    EXPECT_EQ(s[3]->GetComponent<TerrainInformation>()->codeTerrain, "X1");
    EXPECT_EQ(pool->listUseTerrain.at(1).listTerrain.size(), 1u);
}

TEST_F(PoolTest, ACodeWithoutTemplateLeavesAnEmptyEntry) {
    CreatePoolTerrains* pool = MakePool(kBuiltIn, true);
    // Replaced before StartLoading, after which the total is fixed for the build.
    pool->listSceneTerrain = {ListCodeTerrain({"X1", "NOPE", "X2"})};
    pool->StartLoading();
    // Three updates are enough for three codes, the one without a template included. Its empty
    // entry stays in the list, so X2 keeps index 2 and does not slide to 1.
    for (int i = 0; i < 3; ++i) pool->FixedUpdate();
    const auto& s = pool->listUseTerrain.at(0).listTerrain;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_TRUE(s[0] && !s[1] && s[2]);
}

TEST_F(PoolTest, PercentIsAClampedFraction) {
    struct Case {
        int indexLoad;
        float processLoad;
        int runTime, totalObject;
        float expected;
    };
    // At index 0 the result is processLoad held within 0 to 1: -0.1 gives 0 and 1.3 gives 1. At
    // index 1 it is runTime / totalObject, so 1 of 3 gives a third and 9 of 8 is held at 1. A
    // total of 0 counts as finished, which avoids a division by zero and a loading screen that
    // never ends.
    const Case cases[] = {
        {0, -0.1f, 0, 0, 0}, {0, 0.45f, 0, 0, 0.45f}, {0, 1.0f, 0, 0, 1},
        {0, 1.3f, 0, 0, 1},  {1, 0, 0, 0, 1},         {1, 0, 0, 8, 0},
        {1, 0, 1, 2, 0.5f},  {1, 0, 1, 3, 1.0f / 3},  {1, 0, 9, 8, 1},
    };
    GameObject* go = GameObject::Create("Pool");
    auto* pool = go->AddComponent<CreatePoolTerrains>();
    for (const Case& c : cases) {
        // The fields are set directly, without StartLoading, so each case depends on its four
        // numbers alone.
        pool->indexLoad = c.indexLoad;
        pool->processLoad = c.processLoad;
        pool->runTime = c.runTime;
        pool->totalObject = c.totalObject;
        EXPECT_FLOAT_EQ(pool->GetPercent(), c.expected)
            << c.indexLoad << " " << c.processLoad << " " << c.runTime << "/" << c.totalObject;
    }
}

TEST(PoolVersion, ReadsTheVersionScriptsReply) {
    struct Case {
        const char* reply;
        bool ok;
        int version;
    };
    // Space around the reply is accepted, but the prefix is required and nothing may follow the
    // digits, so "1x" is refused. 99999999999 is refused because it does not fit a 32-bit int,
    // whose largest value is 2147483647.
    const Case cases[] = {
        {"version: 12", true, 12},
        {"version: 3\n", true, 3},
        {" version: 0 ", true, 0},
        {"", false, 0},
        {"12", false, 0},
        {"version: ", false, 0},
        {"version: 1x", false, 0},
        {"version: 99999999999", false, 0},
        {"<html>version</html>", false, 0},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that a reply accepted without setting v cannot pass as version 0. After
        // a refusal the value is not checked.
        int v = -1;
        EXPECT_EQ(CreatePoolTerrains::ReadVersion(c.reply, v), c.ok) << c.reply;
        if (c.ok) {
            EXPECT_EQ(v, c.version) << c.reply;
        }
    }
}

// Runs the fetch over real HTTP against a server on this machine, with the piece cache in a folder
// of the test's own. A test sets the stored version, the cache file and the two replies, then
// calls Load and looks at which pieces were built and what was stored.
class BundleTest : public PoolTest {
  protected:
    void SetUp() override {
        PoolTest::SetUp();
        ASSERT_TRUE(server.ok());
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);
        ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        // The no_proxy entries are set before the transport is made, so a proxy configured in the
        // environment does not catch requests to the loopback address.
        Http::SetTransport(std::make_unique<CurlTransport>());
        // Process id and test name keep tests that run at the same time out of each other's cache.
        // Clearing the folder removes what an earlier run with the same id left behind.
        dataDir =
            fs::temp_directory_path() / ("er-pieces-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        Application::SetDataPath(dataDir.string());
        Modules::SetServerPageLink(server.Url(""));
    }
    void TearDown() override {
        // The transport goes first, while the folder and the server still exist; the server is a
        // member and outlives TearDown.
        Http::SetTransport(nullptr);
        fs::remove_all(dataDir);
        PoolTest::TearDown();
    }

    void ServeVersion(LoopbackServer::Reply reply) {
        server.Handle("/Tolvenka/Tolvenka/AssetBundles/GetVersion.php", std::move(reply));
    }
    void ServeBundle(LoopbackServer::Reply reply) {
        server.Handle("/Tolvenka/Tolvenka/AssetBundles/Android/terrainsdata", std::move(reply));
    }
    // Counts over the whole test, not per load. The fixture is made anew for each test, so the
    // count starts at 0.
    int BundleRequests() const {
        int n = 0;
        for (const auto& r : server.requests())
            n += r.path == "/Tolvenka/Tolvenka/AssetBundles/Android/terrainsdata";
        return n;
    }
    // The parent folder is made first because ofstream creates no folders. Binary mode keeps the
    // bytes as given, so the cache can be compared with the served text exactly.
    static void WriteCache(const std::string& text) {
        fs::create_directories(fs::path(CreatePoolTerrains::CachePath()).parent_path());
        std::ofstream(CreatePoolTerrains::CachePath(), std::ios::binary) << text;
    }
    // A missing file also reads as an empty string, so tests for an absent cache ask fs::exists
    // instead.
    static std::string ReadCache() {
        std::ifstream in(CreatePoolTerrains::CachePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    LoopbackServer server;
    fs::path dataDir;
};

TEST_F(BundleTest, ANewVersionDownloadsTheBundleAndCachesIt) {
    Settings::SetInt("AssetVersion", 1);
    WriteCache(kBuiltIn);  // the old version's bundle
    ServeVersion({.body = "version: 2"});
    ServeBundle({.body = kServed});
    CreatePoolTerrains* pool = MakePool(kBuiltIn, false);
    ASSERT_TRUE(Load(pool));
    EXPECT_EQ(Settings::GetInt("AssetVersion", 0), 2);
    // Setting the version is not enough: the last entry in the store's log has to be a flush, with
    // no write after it.
    EXPECT_EQ(memoryStore->log().back().kind, SettingsWrite::Kind::Flush);
    EXPECT_EQ(BundleRequests(), 1);
    EXPECT_EQ(ReadCache(), kServed);
    EXPECT_FLOAT_EQ(LengthOfFirstPiece(pool), 30) << "the downloaded pieces are built";
    EXPECT_TRUE(pool->loadError.empty()) << pool->loadError;
}

TEST_F(BundleTest, TheSameVersionUsesTheCache) {
    Settings::SetInt("AssetVersion", 2);
    WriteCache(kServed);
    ServeVersion({.body = "version: 2"});
    // A download would fail here, so a load that ignored the cache could not reach length 30.
    ServeBundle({.status = 500});
    CreatePoolTerrains* pool = MakePool(kBuiltIn, false);
    ASSERT_TRUE(Load(pool));
    EXPECT_EQ(BundleRequests(), 0);
    EXPECT_FLOAT_EQ(LengthOfFirstPiece(pool), 30);

    // A second load in the same process has the bundle at once.
    CreatePoolTerrains* again = MakePool(kBuiltIn, false);
    // Called without StartLoading and without pumping HTTP, so only the bundle already held in
    // memory can bring the percentage to 1.
    again->CallBack(2);
    EXPECT_FLOAT_EQ(again->GetPercent(), 1);
}

TEST_F(BundleTest, AFailedOrEmptyVersionReplyKeepsTheVersionAndTheCache) {
    // The first reply carries a readable version 7 under status 500: the status decides, and the
    // stored 4 stays. The other two succeed but hold no version.
    for (LoopbackServer::Reply reply :
         {LoopbackServer::Reply{.status = 500, .body = "version: 7"}, LoopbackServer::Reply{.body = ""},
          LoopbackServer::Reply{.body = "<html>maintenance</html>"}}) {
        SCOPED_TRACE(reply.body);
        // Without this, the second and third rounds would take the bundle from memory and never
        // read the cache.
        CreatePoolTerrains::loadedBundle = nullptr;
        Settings::SetInt("AssetVersion", 4);
        WriteCache(kServed);
        ServeVersion(reply);
        ServeBundle({.status = 404});
        CreatePoolTerrains* pool = MakePool(kBuiltIn, false);
        ASSERT_TRUE(Load(pool));
        EXPECT_EQ(Settings::GetInt("AssetVersion", 0), 4);
        EXPECT_EQ(ReadCache(), kServed);
        EXPECT_FLOAT_EQ(LengthOfFirstPiece(pool), 30);
    }
    // One check after the loop covers all three rounds.
    EXPECT_EQ(BundleRequests(), 0);
}

TEST_F(BundleTest, AServerThatNeverAnswersEndsByTheTimeLimitAndFallsBack) {
    ServeVersion({.neverAnswer = true});
    ServeBundle({.neverAnswer = true});
    CreatePoolTerrains* pool = MakePool(kBuiltIn, false);
    // Well below the 8 s given to Load and the 5 s allowed below, so the requests must end by
    // their own limit and not by the test's.
    pool->requestTimeLimit = 0.3f;
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Load(pool, 8));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_FLOAT_EQ(LengthOfFirstPiece(pool), 10) << "the built-in pieces";
    EXPECT_NE(pool->loadError.find("built-in pieces are used"), std::string::npos) << pool->loadError;
    // The default of -1 comes back only if the key was never written or holds -1 itself.
    EXPECT_EQ(Settings::GetInt("AssetVersion", -1), -1) << "no version was learnt";
    EXPECT_FALSE(fs::exists(CreatePoolTerrains::CachePath()));
}

TEST_F(BundleTest, ABrokenBundleFallsBackAndIsNotCached) {
    // The first body fails to parse. The other two parse without error but give no pieces, so a
    // successful parse alone must not count as a usable bundle.
    for (const char* body : {"piece \"P1\"\n\tcode X1\n\tlength lots\n", "", "# no pieces\n"}) {
        SCOPED_TRACE(body);
        CreatePoolTerrains::loadedBundle = nullptr;
        ServeVersion({.body = "version: 5"});
        ServeBundle({.body = body});
        CreatePoolTerrains* pool = MakePool(kBuiltIn, false);
        ASSERT_TRUE(Load(pool));
        EXPECT_FLOAT_EQ(LengthOfFirstPiece(pool), 10);
        EXPECT_FALSE(pool->loadError.empty());
        // A cached broken bundle would be met again on the next start.
        EXPECT_FALSE(fs::exists(CreatePoolTerrains::CachePath()));
    }
}

TEST_F(BundleTest, ABrokenCacheIsFetchedAgain) {
    Settings::SetInt("AssetVersion", 3);
    // The stored and served versions are both 3, which normally means no download. The unclosed
    // quote makes the cache unreadable, and that alone must lead to the one request.
    WriteCache("piece \"half");
    ServeVersion({.body = "version: 3"});
    ServeBundle({.body = kServed});
    CreatePoolTerrains* pool = MakePool(kBuiltIn, false);
    ASSERT_TRUE(Load(pool));
    EXPECT_EQ(BundleRequests(), 1);
    EXPECT_EQ(ReadCache(), kServed);
    EXPECT_FLOAT_EQ(LengthOfFirstPiece(pool), 30);
}

TEST_F(BundleTest, WithoutAnyPiecesTheMessageSaysSo) {
    ServeVersion({.status = 503});
    ServeBundle({.status = 503});
    // With an empty built-in text and both replies failing, no source is left. Load would only
    // return false here, so the test starts loading itself and waits for the message.
    CreatePoolTerrains* pool = MakePool("", false);
    pool->StartLoading();
    ASSERT_TRUE(RunUntil([&] { return !pool->loadError.empty(); }));
    EXPECT_NE(pool->loadError.find("No terrain pieces are available"), std::string::npos) << pool->loadError;
    // Staying below 1 keeps a caller that waits for the percentage from starting a build.
    EXPECT_LT(pool->GetPercent(), 1);
}

}  // namespace
