// The run's end on a hero standing on a flat ground: key revives at their doubling price, the
// video grant and its failure, the revive box's countdown and buttons, the game over's banking
// and the order of the pages after a run when some of them are not in the scene.
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/StateDump.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Settings.h"
#include "run/hero/HeroFixture.h"
#include "run/items/ItemInformation.h"
#include "run/life/MessageSaveMe.h"
#include "run/life/ModulesLife.h"
#include "services/CorvanController.h"
#include "state/Modules.h"

using engine::GameObject;

namespace {

// Stands in for a page's component on its root's "MainCamera": counts the page's starts.
class PageProbe : public engine::Behaviour<PageProbe> {
  public:
    int started = 0;
    void CallStart() { ++started; }
    // The pages are opened from code that does not know this type, so the count can only rise
    // through the operation bound under the name "CallStart". Renaming the binding would leave the
    // probes at zero.
    static void BindOperations(engine::Operations<PageProbe>& ops) {
        ops.Bind("CallStart", &PageProbe::CallStart);
    }
};

}  // namespace

// Run state lives in static members of Modules, so a test that loops over cases must put back what
// the case before it changed. That is why the loops below assign the status, the stocks and the
// page roots again on each pass.
class RunLife : public HeroTest {
  protected:
    // The hero has to be spawned before mainCharacter can point at it. bonusFirst is set to 1, so
    // a decline leads straight to the game over; the test of the first decline sets it back to 0.
    // The run starts as over because a revive is granted only from that status.
    void SetUp() override {
        HeroTest::SetUp();
        SpawnHero();
        Modules::mainCharacter = hero->gameObject();
        Modules::bonusFirst = 1;
        Modules::statusGame = StatusGame::over;
    }

    // A page root with its page probe on the child "MainCamera", hidden until opened.
    static Modules::ObjectRef PageRoot(const char* name) {
        GameObject* root = GameObject::Create(name);
        GameObject* camera = GameObject::Create("MainCamera", root->transform());
        camera->AddComponent<PageProbe>();
        // The root is hidden last, when its child and probe are in place. Starts can still look
        // into it, because it goes through the root's transform and does not need the page to be
        // open.
        root->SetActive(false);
        return root;
    }
    // An empty reference counts as zero starts, so a case whose page is not in the scene can use
    // the same expectation as one whose page stays closed. A root that is present must have the
    // child and probe that PageRoot makes.
    static int Starts(const Modules::ObjectRef& root) {
        return root ? root->transform()->Find("MainCamera")->gameObject()->GetComponent<PageProbe>()->started
                    : 0;
    }

    // The revive box as the scene has it: the box component and the box animator.
    MessageSaveMe* ReviveBox() {
        GameObject* box = GameObject::Create("MesSaveMeBox");
        engine::Tweens::MakeBoxAnimator(box);
        auto* message = box->AddComponent<MessageSaveMe>();
        box->SetActive(false);
        Modules::mesSaveMeBox = box;
        return message;
    }
    // The box must be active before its message starts. A second call on the same box counts as a
    // new opening and makes its buttons work again.
    void OpenReviveBox(MessageSaveMe* box) {
        box->gameObject()->SetActive(true);
        box->StartShowMessage();
    }
};

TEST_F(RunLife, KeyRevivePaysTwoToThePowerOfTheRevivesSoFarAndNeverMoreThanTheKeysOwned) {
    struct Case {
        int timeSaveMe, keys;
        bool revives;
        int keysAfter;
    };
    // The price is two to the power of timeSaveMe. After 3 revives it is 8, so 9 keys leave 1;
    // after 2 it is 4, so 3 keys are refused. At 30 it is 1073741824, which INT_MAX keys still
    // cover. At 31 it is one more than INT_MAX, so no stock of keys can pay it. The counts 40, 62
    // and 200 check that the refusal holds when the power outgrows an int and, at 200, a 64-bit
    // number too.
    const Case cases[] = {
        {0, 1, true, 0},
        {1, 1, false, 1},
        {1, 2, true, 0},
        {2, 3, false, 3},
        {3, 9, true, 1},
        {30, INT_MAX, true, INT_MAX - (1 << 30)},
        {31, INT_MAX, false, INT_MAX},
        {40, INT_MAX, false, INT_MAX},
        {62, INT_MAX, false, INT_MAX},
        {200, INT_MAX, false, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeSaveMe);
        // A case that revives leaves the status at play, and the next one could then not revive
        // whatever its keys.
        Modules::statusGame = StatusGame::over;
        Modules::timeSaveMe = c.timeSaveMe;
        Modules::totalKey = c.keys;
        EXPECT_EQ(Modules::HandleReborn(), c.revives);
        EXPECT_EQ(Modules::totalKey, c.keysAfter);
        EXPECT_EQ(Modules::statusGame, c.revives ? StatusGame::play : StatusGame::over);
        // Only a paid revive raises the count, so a refused try does not double the next price.
        EXPECT_EQ(Modules::timeSaveMe, c.timeSaveMe + (c.revives ? 1 : 0));
    }
    Modules::timeSaveMe = 0;
    EXPECT_EQ(Modules::KeyPriceReborn(), 1);
    Modules::timeSaveMe = 3;
    EXPECT_EQ(Modules::KeyPriceReborn(), 8);
    Modules::timeSaveMe = 40;
    // The price is compared as a 64-bit value, since 2 to the 40th does not fit in an int.
    EXPECT_EQ(Modules::KeyPriceReborn(), 1LL << 40);
}

TEST_F(RunLife, TheVideoGrantRevivesOnlyAVideoReviveAskedForInAnOverRun) {
    struct Case {
        bool pending;
        StatusGame status;
        bool revives;
    };
    // The first case meets both conditions. The others break one each: no request pending, or a
    // run that is in play or on the menu.
    const Case cases[] = {{true, StatusGame::over, true},
                          {false, StatusGame::over, false},
                          {true, StatusGame::play, false},
                          {true, StatusGame::menu, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status) * 10 + c.pending);
        Modules::timeSaveMe = 0;
        Modules::statusGame = c.status;
        Modules::rebornVideoPending = c.pending;
        Modules::RebornNow();
        EXPECT_EQ(Modules::timeSaveMe, c.revives ? 1 : 0);
        if (c.revives) EXPECT_EQ(Modules::statusGame, StatusGame::play);
    }
    // A grant that comes twice revives once.
    Modules::statusGame = StatusGame::over;
    Modules::rebornVideoPending = true;
    Modules::timeSaveMe = 0;
    Modules::RebornNow();
    // The first grant put the run in play. Setting it back to over leaves the used-up request as
    // the only thing that can stop the second grant.
    Modules::statusGame = StatusGame::over;
    Modules::RebornNow();
    EXPECT_EQ(Modules::timeSaveMe, 1);
}

TEST_F(RunLife, ARevivingVideoFromTheRewardDispatchRevivesTheRun) {
    // The services hold no run: the dispatch's revive choice reaches it through the hook the
    // run's life cycle sets.
    auto* controller = GameObject::Create("CorvanController")->AddComponent<CorvanController>();
    Modules::rebornVideoPending = true;
    Modules::timeSaveMe = 0;
    // The stored choice tells the dispatch which reward to give. The request and the over status
    // from SetUp are needed as well, since the grant checks both.
    engine::Settings::SetInt(CorvanController::kChoiceKey, CorvanController::kChoiceReborn);
    controller->GetVideoReward();
    EXPECT_EQ(Modules::timeSaveMe, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(RunLife, AVideoThatWillNotPayEndsTheRunOnceAndOnlyForAPendingRevive) {
    Modules::coinPlayer = 40;
    Modules::RebornVideoNotEarned();  // nothing asked for
    EXPECT_FALSE(Modules::gameOverDone);

    Modules::rebornVideoPending = true;
    Modules::RebornVideoNotEarned();
    // The first call uses up the request, so this one finds nothing pending. The total of 40 shows
    // that the run's coins were banked once.
    Modules::RebornVideoNotEarned();
    EXPECT_TRUE(Modules::gameOverDone);
    EXPECT_FALSE(Modules::rebornVideoPending);
    EXPECT_EQ(Modules::totalCoin, 40);
}

TEST_F(RunLife, TheFirstDeclinePaysItsBonusOnceAndTheBoxButtonEndsTheRun) {
    Modules::bonusFirst = 0;
    Modules::totalCoin = 10;
    Modules::totalKey = 0;
    Modules::RebornDeclined();
    // The bonus is 5000 coins and 3 keys: 10 coins become 5010 and 0 keys become 3. The flag going
    // to 1 is what keeps the second decline from paying again.
    EXPECT_EQ(Modules::totalCoin, 5010);
    EXPECT_EQ(Modules::totalKey, 3);
    EXPECT_EQ(Modules::bonusFirst, 1);

    // Later declines go straight to the game over.
    Modules::gameOverDone = false;
    Modules::statusGame = StatusGame::over;
    Modules::RebornDeclined();
    EXPECT_EQ(Modules::totalCoin, 5010);
    EXPECT_EQ(Modules::totalKey, 3);
    // The flag was cleared before the second decline, so it can only be true here because that
    // decline ended the run.
    EXPECT_TRUE(Modules::gameOverDone);
}

TEST_F(RunLife, GameOverBanksTheCoinsWideAndClampedOnceAndTellsAFallFromACrash) {
    // Only 10 more coins fit in an int, and the run brings 100. The sum has to be made in a wider
    // type and then cut to INT_MAX, or it would overflow.
    Modules::totalCoin = INT_MAX - 10;
    Modules::coinPlayer = 100;
    // The hero's height when the run ends decides the recorded cause: 60 below zero counts as a
    // fall.
    hero->transform()->SetPosition({0, -60, 0});
    Modules::HandleGameOver();
    Modules::HandleGameOver();
    EXPECT_EQ(Modules::totalCoin, INT_MAX);
    nlohmann::json dump = engine::StateDump::Collect();
    EXPECT_EQ(dump["lastRun"]["endedBy"], "fall");
    // The record keeps all 100 coins of the run, not the 10 that fitted into the total.
    EXPECT_EQ(dump["lastRun"]["coinPlayer"], 100);
}

TEST_F(RunLife, ATrialLastsOneRun) {
    Modules::codeSkisTrying = "007";
    Modules::codeJetpackTrying = "008";
    Modules::HandleGameOver();
    // The skis list keeps "008" although that is the jetpack code on trial, so a code on trial
    // affects only the list of its own kind.
    EXPECT_EQ(Modules::listSkisTrial, (Modules::TextList{"xxx", "008", "011", "015"}));
    EXPECT_EQ(Modules::listJetpackTrial, (Modules::TextList{"xxx"}));
    EXPECT_EQ(Modules::listHeroTrial, (Modules::TextList{"xxx"}));
    EXPECT_EQ(Modules::codeSkisTrying, "");
    EXPECT_EQ(Modules::codeJetpackTrying, "");
}

TEST_F(RunLife, ANewRunAndARevivePutTheBoardAndJetpackSpeedSharesBack) {
    // Both ways back into play go through the same checks, so a reset added to one and forgotten
    // in the other shows up here.
    for (void (*step)() : {&Modules::ResetGame, &Modules::RebornGame}) {
        Modules::speedPercentSkis = 0.2f;
        Modules::speedPercentJetpack = 0.3f;
        // A request left over from before must go too, or a late video grant could revive a run
        // that never asked for it.
        Modules::rebornVideoPending = true;
        step();
        EXPECT_EQ(Modules::speedPercentSkis, 0);
        EXPECT_EQ(Modules::speedPercentJetpack, 0);
        EXPECT_FALSE(Modules::rebornVideoPending);
    }
}

TEST_F(RunLife, ThePagesAfterARunSkipWhatTheSceneLacksAndEndOnTheMainPage) {
    // Stock: 1 scratch card, no spin, 2 boxes picked up. Roots present per case.
    struct Case {
        bool scratch, openBox, results;
        const char* opened;  // the page that opens, or "" for the main page
        const char* nextScratch;
    };
    // The scratch card comes first, then the boxes, then the results. A page without a root is
    // passed over even when its stock is not empty: in the third case the card is still owned, but
    // the boxes open. With no root at all, the main page stays.
    const Case cases[] = {
        {true, true, true, "scratch", "ShowOpenBox"},
        {true, false, true, "scratch", "ShowAchievement"},
        {false, true, true, "openBox", ""},
        {false, false, true, "results", ""},
        {false, false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        Modules::totalScratchCard = 1;
        Modules::totalWheelSpin = 0;
        Modules::totalMysteryBox = 2;
        Modules::nextPageScratchCard = "";
        Modules::containScratchCard = c.scratch ? PageRoot("Scratch") : Modules::ObjectRef{};
        Modules::containOpenBox = c.openBox ? PageRoot("OpenBox") : Modules::ObjectRef{};
        Modules::containAchievement = c.results ? PageRoot("Results") : Modules::ObjectRef{};
        // A fresh main page, active from the start, keeps the hiding done in one case from
        // reaching the next.
        Modules::containMainGame = GameObject::Create("ContainGameMain");
        Modules::CheckNextPageGameOver(Modules::containMainGame.get());
        const std::string opened = c.opened;
        EXPECT_EQ(Starts(Modules::containScratchCard), opened == "scratch" ? 1 : 0);
        EXPECT_EQ(Starts(Modules::containOpenBox), opened == "openBox" ? 1 : 0);
        EXPECT_EQ(Starts(Modules::containAchievement), opened == "results" ? 1 : 0);
        // Never a blank screen: the main page hides only when another page shows.
        EXPECT_EQ(Modules::containMainGame->activeSelf(), opened.empty());
        // The page to follow the scratch card is chosen before that card opens, and by the same
        // rule: the boxes if their root exists, otherwise the results.
        if (opened == "scratch") EXPECT_EQ(Modules::nextPageScratchCard, c.nextScratch);
    }
}

TEST_F(RunLife, TheReviveBoxCountsDownInFixedStepsAndDeclinesForThePlayer) {
    MessageSaveMe* box = ReviveBox();
    OpenReviveBox(box);
    EXPECT_EQ(box->TotalTime(), 150);
    // The decline has to fall between frame 170 and frame 190, about 2.83 s to 3.17 s after the
    // opening. The box must still be up and the run not ended at the first check, and both must
    // have changed by the second.
    Frames(170);  // 2.83 s
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_FALSE(Modules::gameOverDone);
    Frames(20);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_TRUE(Modules::gameOverDone);
}

TEST_F(RunLife, EachReviveButtonActsOncePerOpening) {
    MessageSaveMe* box = ReviveBox();
    Modules::totalKey = 5;
    OpenReviveBox(box);
    box->ButtonSaveMeClick();
    // The box is still closing: taps on it change nothing more.
    EXPECT_TRUE(box->gameObject()->activeSelf());
    // With the run over again, a second tap that still worked would pay the next price of 2 and
    // leave 2 keys, and the tap outside would end the run. The 4 keys left from 5 show that only
    // the first tap counted.
    Modules::statusGame = StatusGame::over;
    box->ButtonSaveMeClick();
    box->PanelOutsideClick(true);
    EXPECT_EQ(Modules::totalKey, 4);
    EXPECT_EQ(Modules::timeSaveMe, 1);
    EXPECT_FALSE(Modules::gameOverDone);

    // Without a video to show the video button does nothing and the countdown goes on.
    Modules::statusGame = StatusGame::over;
    OpenReviveBox(box);
    box->ButtonSaveMeAdsClick();
    // The box has to stay open and no request may be left pending, or the player would wait for a
    // video that never comes.
    EXPECT_TRUE(box->MesShow());
    EXPECT_FALSE(Modules::rebornVideoPending);
    // A tap outside the box declines.
    box->PanelOutsideClick(true);
    EXPECT_TRUE(Modules::gameOverDone);
}

TEST_F(RunLife, AFallOutOfTheWorldEndsTheRunOnceWithNoReviveBox) {
    engine::Destroy(ground);
    Modules::statusGame = StatusGame::menu;  // a new run from the menu
    Frames(1);
    Modules::statusGame = StatusGame::play;
    Modules::coinPlayer = 30;
    ASSERT_TRUE(FramesUntil([] { return Modules::gameOverDone; }, 1200)) << Pos().y;
    // Five more seconds give a repeated game over the chance to bank again; the total must still
    // be 30.
    Frames(300);
    EXPECT_EQ(Modules::totalCoin, 30);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    nlohmann::json dump = engine::StateDump::Collect();
    EXPECT_EQ(dump["lastRun"]["endedBy"], "fall");
    // A fall is not entered as a crash, so the list stays empty even though the run has ended.
    EXPECT_TRUE(dump["lastRun"]["crashes"].empty());
}

TEST_F(RunLife, AReviveClearsObstaclesAndItemsAroundTheHeroButKeepsTheTrackMarkers) {
    auto item = [](TypeItems type, engine::Vector3 at) {
        GameObject* go = GameObject::Create("Item");
        go->transform()->localPosition = at;
        go->AddComponent<engine::SphereCollider>()->isTrigger = true;
        go->AddComponent<ItemInformation>()->typeItem = type;
        return go;
    };
    GameObject* near = Obstacle({0, 1, 20}, {4, 2, 2})->transform()->parent()->gameObject();
    GameObject* kept = Obstacle({5, 1, 25}, {4, 2, 2})->transform()->parent()->gameObject();
    // The flag sits on the barrier component of the root's first child, while the checks below
    // look at the root. This obstacle stands at 25, close to the one at 20 that is cleared, so the
    // flag is what spares it.
    kept->transform()->GetChild(0)->gameObject()->GetComponent<BarrierInformation>()->neverDestroy = true;
    // At 150 ahead this obstacle is out of the revive's reach and has to stay.
    GameObject* far = Obstacle({0, 1, 150}, {4, 2, 2})->transform()->parent()->gameObject();
    GameObject* coin = item(TypeItems::coin, {0, 1, 10});
    // The gate at 12 and the bridge at 14 lie between the coin at 10 and the obstacle at 20, which
    // both go. They are spared by their type, not by their distance.
    GameObject* gate = item(TypeItems::nextGate, {0, 1, 12});
    GameObject* bridge = item(TypeItems::startBridge, {0, 1, 14});
    Frames(1);
    Modules::totalKey = 1;
    ASSERT_TRUE(Modules::HandleReborn());
    EXPECT_FALSE(near->activeSelf());
    EXPECT_FALSE(coin->activeSelf());
    for (GameObject* stays : {kept, far, gate, bridge}) EXPECT_TRUE(stays->activeSelf()) << stays->name();
}

TEST_F(RunLife, OnlyAScoreAboveTheBestIsStoredAndShowsTheHighScorePage) {
    struct Case {
        float score, best;
        bool newBest;
    };
    const Case cases[] = {{150, 100, true}, {100, 100, false}, {99, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // The game over acts once per run, so the flag must be cleared or the second and third
        // cases would do nothing.
        Modules::gameOverDone = false;
        Modules::scorePlayer = c.score;
        Modules::totalScore = c.best;
        Modules::containHighScore = PageRoot("HighScore");
        // Both pages are in the scene for each case, so the score alone decides which one opens. A
        // score equal to the best, 100 against 100, is not a new best.
        Modules::containAchievement = PageRoot("Results");
        engine::Settings::SetInt("UnlockCounter", 0);
        Modules::HandleGameOver();
        EXPECT_EQ(Modules::totalScore, c.newBest ? c.score : c.best);
        EXPECT_EQ(Starts(Modules::containHighScore), c.newBest ? 1 : 0);
        EXPECT_EQ(Starts(Modules::containAchievement), c.newBest ? 0 : 1);
        // A new best leaves the free-unlock count alone.
        EXPECT_EQ(engine::Settings::GetInt("UnlockCounter", 0), c.newBest ? 0 : 1);
    }
}

TEST_F(RunLife, TheThirdGameOverWithoutANewBestOpensTheFreeHeroPage) {
    GameObject* spare = engine::Instantiate(HeroModel::BuildTemplate());
    spare->GetComponent<HeroController>()->idHero = "007";
    spare->SetActive(false);
    // The spare hero is the only one in the list, so the free hero can only be "007".
    Modules::listHeroUse = {spare};
    Modules::containNewStuffUnlocked = PageRoot("NewStuff");
    Modules::containAchievement = PageRoot("Results");
    engine::Settings::SetInt("Unlocker", 0);
    for (int run = 1; run <= 3; ++run) {
        Modules::gameOverDone = false;
        Modules::HandleGameOver();
    }
    // The first two game overs open the results and the third opens the free hero page in their
    // place, not after them.
    EXPECT_EQ(Starts(Modules::containAchievement), 2);
    EXPECT_EQ(Starts(Modules::containNewStuffUnlocked), 1);
    EXPECT_EQ(Modules::codeHeroUse, "007");
}

TEST_F(RunLife, AScratchCardWonOnTheMenuOpensItsPageOnlyFromTheMenu) {
    struct Case {
        bool bonusCard;
        int cards;
        StatusGame status;
        bool opens;
    };
    // The first case has the won card, the stock and the menu status. Each of the others takes one
    // of them away, and then the page stays shut and the main page stays up.
    const Case cases[] = {{true, 1, StatusGame::menu, true},
                          {false, 1, StatusGame::menu, false},
                          {true, 0, StatusGame::menu, false},
                          {true, 1, StatusGame::play, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status) * 100 + c.cards * 10 + c.bonusCard);
        Modules::containMainGame = GameObject::Create("ContainGameMain");
        Modules::containScratchCard = PageRoot("Scratch");
        Modules::effectBonusCard = c.bonusCard;
        Modules::totalScratchCard = c.cards;
        Modules::statusGame = c.status;
        Modules::nextPageScratchCard = "";
        Modules::ShowScratchCardPage();
        EXPECT_EQ(Starts(Modules::containScratchCard), c.opens ? 1 : 0);
        EXPECT_EQ(Modules::containMainGame->activeSelf(), !c.opens);
        if (c.opens) {
            // From the menu the scratch page leads back to the menu, unlike after a run, where it
            // leads on to the boxes or the results. The bonus flag is used up, so one win opens
            // the page once.
            EXPECT_EQ(Modules::nextPageScratchCard, "MenuGame");
            EXPECT_FALSE(Modules::effectBonusCard);
        }
    }
}
