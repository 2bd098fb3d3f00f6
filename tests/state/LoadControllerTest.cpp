// The loading screen against a fake pool: the built-in pieces in one pass, fetched pieces in a
// fill, reset and fill, the bar's range and colours, the one scene load 0.2 s after the close,
// and a pool that gives up.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "BootTest.h"
#include "content/run/Terrains.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/track/CreatePoolTerrains.h"
#include "state/RunEffectPanel.h"

using namespace engine;

namespace {

// A pool that advances by a fixed step at each poll of its percent.
class FakePool : public LoadController::Pool {
  public:
    bool builtIn = true;
    float step = 0.25f;
    int phase = 0;
    float progress = 0;
    bool failed = false;
    std::string problem;
    int starts = 0, buildStarts = 0;
    std::vector<float> seen;  // each percent handed out
    void StartLoading() override {
        ++starts;
        if (builtIn)
            CallStart();
        else
            progress = -0.1f;
    }
    float GetPercent() override {
        float p = progress;
        seen.push_back(p);
        progress += step;
        if (progress > 1) progress = 1;
        return p;
    }
    int GetIndexLoad() override { return phase; }
    void CallStart() override {
        ++buildStarts;
        phase = 1;
        progress = 0;
    }
    bool HasFailed() override { return failed; }
    std::string Problem() override { return problem; }
};

}  // namespace

class LoadControllerTest : public BootTest {
  protected:
    void SetUp() override {
        BootTest::SetUp();
        World::Get().RegisterScene(LoadController::kSceneMainGame, [this] { ++mainLoads; });
        LoadController::SetPoolFinder([this](GameObject*) { return &pool; });
        GameObject* canvas = GameObject::Create("Canvas");
        bar = GameObject::Create("Bar", canvas->transform())->AddComponent<Image>();
        bar->fillAmount = 0;
        status = GameObject::Create("Status", canvas->transform())->AddComponent<Label>();
        problemLabel = GameObject::Create("Problem", canvas->transform())->AddComponent<Label>();
        effect = GameObject::Create("Effect", canvas->transform());
        Tweens::MakeBoxAnimator(effect);
        effect->AddComponent<RunEffectPanel>();
        effect->SetActive(false);
        loader = GameObject::Create("LoadController")->AddComponent<LoadController>();
        loader->poolTerrains = GameObject::Create("PoolTerrains");
        loader->poolOthers = GameObject::Create("PoolOthers");
        loader->imgProgress = bar;
        loader->colorStart = Color{1, 0, 0, 0.5f};
        loader->colorEnd = Color{0, 1, 0, 1};
        loader->effectPanel = effect;
        loader->typeStateLoad = status;
        loader->textLoadProblem = problemLabel;
    }

    // Runs until the main scene was asked for (or the time runs out); returns the seconds.
    double RunUntilMainScene(double limit = 10) {
        const double start = Time::timeAsDouble();
        while (mainLoads == 0 && Time::timeAsDouble() - start < limit) Run(1);
        return Time::timeAsDouble() - start;
    }

    FakePool pool;
    int mainLoads = 0;
    // Handles: the main scene's load takes the loading scene's objects away.
    Ref<Image> bar;
    Ref<Label> status;
    Ref<Label> problemLabel;
    Ref<GameObject> effect;
    Ref<LoadController> loader;
};

TEST_F(LoadControllerTest, IdleUntilCallStart) {
    Run(120);
    EXPECT_EQ(pool.starts, 0);
    EXPECT_FALSE(Modules::poolTerrains);
}

TEST_F(LoadControllerTest, BuiltInPiecesMakeOnePassThenLoadTheMainSceneOnce) {
    loader->CallStart();
    EXPECT_EQ(Modules::poolTerrains.get(), loader->poolTerrains.get());
    EXPECT_EQ(Modules::poolOthers.get(), loader->poolOthers.get());
    RunFor(0.95);
    EXPECT_EQ(pool.starts, 0);  // "CallRun" comes 1 s after the start
    RunFor(0.1);
    EXPECT_EQ(pool.starts, 1);
    EXPECT_EQ(pool.buildStarts, 1);

    // Poll until the close: the overlay is shown and closing, the bar white.
    while (!effect->activeSelf()) Run(1);
    const double closedAt = Time::timeAsDouble();
    EXPECT_EQ(bar->fillAmount, 1.0f);
    EXPECT_EQ(bar->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(pool.seen, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(status->text, "Loading...");
    EXPECT_EQ(mainLoads, 0);

    RunUntilMainScene();
    EXPECT_NEAR(Time::timeAsDouble() - closedAt, 0.2, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(loader);  // the loading scene is gone
    EXPECT_EQ(mainLoads, 1);
    EXPECT_EQ(pool.buildStarts, 1);
    Run(120);
    EXPECT_EQ(mainLoads, 1);  // once
}

TEST_F(LoadControllerTest, FetchedPiecesFillResetAndFill) {
    pool.builtIn = false;
    pool.step = 0.3f;
    loader->CallStart();
    std::vector<float> fills;
    std::vector<int> phases;
    while (mainLoads == 0 && Time::timeAsDouble() < 10) {
        float before = bar->fillAmount;
        Run(1);
        if (!bar) break;
        if (bar->fillAmount != before || fills.empty()) {
            fills.push_back(bar->fillAmount);
            phases.push_back(pool.phase);
        }
    }
    ASSERT_EQ(mainLoads, 1);
    // The fetch starts below 0 and shows as empty; the build starts from an empty bar.
    EXPECT_EQ(pool.seen.front(), -0.1f);
    EXPECT_EQ(pool.buildStarts, 1);
    // The full fetch and the reset happen in one poll, so a frame shows the drop from 0.8.
    EXPECT_NEAR(pool.seen[4], 1, 1e-5);
    const std::vector<float> expected{0, 0.2f, 0.5f, 0.8f, 0, 0.3f, 0.6f, 0.9f, 1};
    ASSERT_EQ(fills.size(), expected.size()) << testing::PrintToString(fills);
    for (size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(fills[i], expected[i], 1e-5) << i;
}

TEST_F(LoadControllerTest, BarColourFollowsTheFill) {
    struct Case {
        float percent;
        float fill;
        Color color;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {{-0.1f, 0, {1, 0, 0, 0.5f}},
                          {0, 0, {1, 0, 0, 0.5f}},
                          {0.5f, 0.5f, {0.5f, 0.5f, 0, 0.75f}},
                          {nan, 0, {1, 0, 0, 0.5f}}};
    Modules::poolTerrains = loader->poolTerrains;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        pool.phase = 1;
        pool.progress = c.percent;
        pool.step = 0;
        loader->CheckProgress();
        EXPECT_EQ(bar->fillAmount, c.fill);
        EXPECT_NEAR(bar->color.r, c.color.r, 1e-6);
        EXPECT_NEAR(bar->color.g, c.color.g, 1e-6);
        EXPECT_NEAR(bar->color.a, c.color.a, 1e-6);
        loader->CancelInvoke();
    }
}

TEST_F(LoadControllerTest, APoolThatGivesUpShowsTheMessageInsteadOfABarThatNeverFills) {
    pool.builtIn = false;
    pool.step = 0;  // never fills
    loader->CallStart();
    RunFor(1.5);
    EXPECT_TRUE(loader->IsInvoking("CheckProgress"));
    pool.failed = true;
    pool.problem = "No terrain pieces are available: offline.";
    RunFor(0.1);
    EXPECT_TRUE(loader->failed());
    EXPECT_FALSE(loader->IsInvoking("CheckProgress"));
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_EQ(status->text, LoadController::kFailedText);
    EXPECT_EQ(problemLabel->text, pool.problem);
    RunFor(5);
    EXPECT_EQ(mainLoads, 0);
}

TEST_F(LoadControllerTest, ASecondStartKeepsOneLoadAndOnePoll) {
    // Before the pool is asked: one start of the pool, 1 s after the second start.
    loader->CallStart();
    RunFor(0.5);
    loader->CallStart();
    RunFor(0.95);
    EXPECT_EQ(pool.starts, 0);
    RunUntilMainScene();
    EXPECT_EQ(pool.starts, 1);
    EXPECT_EQ(pool.seen, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(mainLoads, 1);
}

TEST_F(LoadControllerTest, ASecondStartWhilePollingRestartsThePollInsteadOfAddingOne) {
    pool.builtIn = false;
    pool.step = 0;  // a fetch that stays under way
    auto pollsInASecond = [this] {
        const size_t before = pool.seen.size();
        RunFor(1.0);
        return pool.seen.size() - before;
    };
    loader->CallStart();
    RunFor(1.5);
    const size_t once = pollsInASecond();
    loader->CallStart();
    RunFor(1.5);
    ASSERT_EQ(pool.starts, 2);
    EXPECT_EQ(pollsInASecond(), once);
}

TEST_F(LoadControllerTest, AFallbackIsShownWhileTheBarGoesOn) {
    pool.problem = "The built-in pieces are used.";
    loader->CallStart();
    RunFor(1.1);
    EXPECT_EQ(problemLabel->text, pool.problem);
    EXPECT_FALSE(loader->failed());
    EXPECT_LT(RunUntilMainScene(), 10);
}

TEST_F(LoadControllerTest, NoPoolOnTheCarrierIsAFailureNotACrash) {
    LoadController::SetPoolFinder([](GameObject*) { return nullptr; });
    loader->CallStart();
    RunFor(1.5);
    EXPECT_TRUE(loader->failed());
    EXPECT_EQ(mainLoads, 0);
}

TEST_F(LoadControllerTest, OverlayOpensAndRemovesItselfUnlessTold) {
    for (bool startOpen : {true, false}) {
        SCOPED_TRACE(startOpen);
        GameObject* go = GameObject::Create("Overlay");
        Tweens::MakeBoxAnimator(go);
        go->AddComponent<RunEffectPanel>()->startOpen = startOpen;
        Ref<GameObject> ref(go);
        RunFor(1.0);
        EXPECT_TRUE(ref);
        RunFor(0.2);
        EXPECT_EQ(static_cast<bool>(ref), !startOpen);
    }
}

// The real terrain-piece pool behind the screen: built in, and fetched from a server that has
// no bundle, where the pool falls back to its built-in pieces and says so.
class LoadControllerRealPoolTest : public BootTest {
  protected:
    void SetUp() override {
        BootTest::SetUp();
        World::Get().RegisterScene(LoadController::kSceneMainGame, [this] { ++mainLoads; });
    }
    void Start(bool useLocalAsset) {
        World::Get().BeginBuild();
        loader = GameObject::Create("LoadController")->AddComponent<LoadController>();
        loader->poolTerrains = Terrains::CreatePoolTerrainsObject(useLocalAsset);
        loader->poolOthers = Terrains::CreatePoolOthersObject();
        loader->imgProgress = GameObject::Create("Bar")->AddComponent<Image>();
        loader->textLoadProblem = GameObject::Create("Problem")->AddComponent<Label>();
        World::Get().EndBuild();
        Run(1);
        loader->CallStart();
    }
    int mainLoads = 0;
    Ref<LoadController> loader;
};

TEST_F(LoadControllerRealPoolTest, BuiltInPiecesReachTheMainScene) {
    Start(true);
    RunFor(20);
    EXPECT_EQ(mainLoads, 1);
    EXPECT_TRUE(Modules::poolTerrains);  // the carrier stays for the run
}

TEST_F(LoadControllerRealPoolTest, AnUnreachableBundleFallsBackAndStillFinishes) {
    http->SetUnscripted(FakeReply{.failure = "no route to host"});
    Start(false);
    std::string shown;
    for (int i = 0; i < 60 * 40 && mainLoads == 0; ++i) {
        Run(1);
        if (loader && loader->textLoadProblem) shown = loader->textLoadProblem->text;
    }
    EXPECT_EQ(mainLoads, 1);
    EXPECT_NE(shown.find("built-in pieces"), std::string::npos) << shown;
}

TEST_F(LoadControllerRealPoolTest, TheBarFollowsTheBundleAsItDownloads) {
    http->Script(Modules::linkVersionData, FakeReply{.text = "version: 7"});
    // Spread over four seconds, as a slow line would bring it.
    http->Script(Modules::linkLoadData + "Android/" + CreatePoolTerrains::kBundleName,
                 FakeReply{.text = "piece \"P1\"\n\tcode X1\n\tlength 30\n", .delaySeconds = 4});
    Start(false);
    auto* pool = loader->poolTerrains->GetComponent<CreatePoolTerrains>();
    ASSERT_NE(pool, nullptr);
    loader->imgProgress->fillAmount = 0;  // as the loading scene's bar starts
    std::vector<float> fills;             // the bar while the bundle comes
    for (int i = 0; i < 60 * 20 && pool->GetIndexLoad() == 0; ++i) {
        Run(1);
        // The frame that ends the download also empties the bar for the build.
        if (pool->GetIndexLoad() == 0) fills.push_back(loader->imgProgress->fillAmount);
    }
    EXPECT_EQ(pool->GetIndexLoad(), 1) << "the download never ended";
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << ::testing::PrintToString(fills);
    const auto between =
        std::count_if(fills.begin(), fills.end(), [](float f) { return f > 0.2f && f < 0.8f; });
    EXPECT_GT(between, 0) << "the bar jumped from empty to full";
    EXPECT_TRUE(pool->loadError.empty()) << pool->loadError;
}
