// The main page driven on the real main scene: the tap on Play starts the run, gestures and keys
// move the hero one lane at a time, the HUD counts the score; and the swipe and double-tap rules
// on their own.
#include <gtest/gtest.h>

#include <cmath>

#include "app/EngineSetup.h"
#include "content/boot/LanguageFonts.h"
#include "content/art/Pictures.h"
#include "content/boot/Scenes.h"
#include "content/run/Terrains.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "menus/display/LabelBestFit.h"
#include "run/hero/HeroController.h"
#include "run/items/HeroPickups.h"
#include "run/items/HighItemsController.h"
#include "run/page/ModulesPage.h"
#include "run/page/PageMainGame.h"
#include "run/scenery/ChangeLightCar.h"
#include "run/scenery/PlaneController.h"
#include "run/scenery/PlaneFly.h"
#include "run/scenery/RotateParticleSpeed.h"
#include "run/track/CreatePoolTerrains.h"
#include "run/track/TerrainInformation.h"
#include "state/gear/GearRecord.h"
#include "state/Modules.h"
#include "support/MainSceneTest.h"
#include "texts/AllLanguages.h"

using namespace engine;

namespace {

// Stands in for the hero's hoverboard use, counting the requests the page sends it.
class BoardUseCounter : public Behaviour<BoardUseCounter> {
  public:
    int uses = 0;
    // The operation is bound by its name in text, so a request reaches this counter only under
    // exactly "UseSkis"; under another name the count would stay 0.
    static void BindOperations(Operations<BoardUseCounter>& ops) {
        ops.Bind("UseSkis", &BoardUseCounter::UseSkis);
    }
    void UseSkis() { ++uses; }
};

// Adds a drag and a position reading to what MainSceneTest supplies. Both helpers are static, as
// they work on the global input and state and not on the fixture's own fields.
class MainPageTest : public MainSceneTest {
  protected:
    // A drag through the run's input area, in screen pixels (y down), over a few frames.
    static void Drag(Vector2 from, Vector2 to) {
        // The press gets a frame of its own before the first move, so the page can take the
        // starting point before the finger travels.
        Input::PointerDown(0, from);
        Step(1);
        for (int i = 1; i <= 6; ++i) {
            // Dividing by 6.0f keeps the fraction; with a whole-number division the pointer would
            // stand still until the last move. From x 240 to -60 the six moves go 50 pixels at a
            // time: 190, 140, 90, 40, -10, -60.
            Input::PointerMove(0, from + (to - from) * (i / 6.0f));
            Step(1);
        }
        Input::PointerUp(0, to);
        Step(1);
    }
    // Reads the world position through the state holder without a check, so the scene must already
    // have its main character.
    static float HeroX() { return Modules::mainCharacter->transform()->position().x; }

};

TEST_F(MainPageTest, MenuShowsTapToPlayAndTheTapStartsTheRunThroughStart) {
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(page->containUIMenu->activeSelf());
    EXPECT_FALSE(page->containUIPlay->activeSelf());
    EXPECT_EQ(page->textTapToPlay->text, AllLanguages::menuTapToPlay()[Modules::indexLanguage]);
    ASSERT_TRUE(Hero());

    page->containUIMenu->GetComponent<Button>()->Press();
    EXPECT_FALSE(page->containUIMenu->activeSelf());
    bool sawStart = false;
    // Steps run at 60 a second, so the loop waits ten seconds at most for the run to begin. If it
    // never does, the loop still ends and the ASSERT_EQ after it stops the test.
    for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i) {
        Step(1);
        // The state is sampled after each frame and remembered, because by the time the loop ends
        // it has already moved on from start to play.
        sawStart = sawStart || Modules::statusGame == StatusGame::start;
    }
    EXPECT_TRUE(sawStart);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_TRUE(page->containUIPlay->activeSelf());

    // Two seconds of running must add to the score; the comparison is with the value at the start
    // of play, which need not be zero.
    const float score = Modules::scorePlayer;
    Step(120);
    EXPECT_GT(Modules::scorePlayer, score);
    // Seven digits, padded with zeros.
    const std::string digits = std::to_string(static_cast<long long>(Mathf::RoundHalfEven(Modules::scorePlayer)));
    // A score of 37.5 rounds to 38, which gives five zeros and "0000038". The subtraction is
    // unsigned, so this expectation holds for scores of up to seven digits.
    EXPECT_EQ(page->textScorePlay->text, std::string(7 - digits.size(), '0') + digits);
    EXPECT_EQ(page->textCoinPlay->text, std::to_string(Modules::coinPlayer));
}

TEST_F(MainPageTest, OneSwipeOrOneKeyIsOneLane) {
    StartRun();
    const float x0 = HeroX();
    // A drag of 300 pixels makes one move, however far it goes on.
    Drag({240, 400}, {-60, 400});
    // Forty frames, two thirds of a second, let the sideways move finish; the position is compared
    // to within 0.01, so a hero still between lanes would fail.
    Step(40);
    EXPECT_NEAR(HeroX(), x0 - 5, 0.01f);

    // A lane is 5 units wide. The left swipe took the hero to x0 - 5, the arrow brings him back to
    // x0, and the D key below takes him on to x0 + 5.
    Input::KeyDown(KeyCode::RightArrow);
    Step(1);
    // The key is released before the long wait, so the move that is measured comes from one short
    // press and not from a key held for 40 frames.
    Input::KeyUp(KeyCode::RightArrow);
    Step(40);
    EXPECT_NEAR(HeroX(), x0, 0.01f);

    Input::KeyDown(KeyCode::D);
    Step(1);
    Input::KeyUp(KeyCode::D);
    Step(40);
    EXPECT_NEAR(HeroX(), x0 + 5, 0.01f);
}

TEST_F(MainPageTest, SwipeDirectionFollowsTheFingerWithScreenYGrowingDown) {
    // 960 x 1600 with thresholds 50: more than 100 pixels either way.
    Screen::SetSize(960, 1600);
    // Both thresholds are set by hand because the scene starts with 42, which the sensitivity
    // setting has already shifted.
    page->minSwipeDistX = page->minSwipeDistY = 50;
    struct Case {
        Vector2 to;
        const char* swipe;
    };
    // The finger starts at (500, 600) in each case. Ending at y 499 it has gone 101 pixels up,
    // just over the limit, while x 600 is exactly 100 and makes no swipe. At (650, 450) it has
    // gone 150 both ways, and the tie goes to the vertical move.
    const Case cases[] = {
        {{500, 600}, ""},    // 100 pixels is not more than 100
        {{500, 499}, "up"},  // finger up the screen
        {{500, 701}, "down"},  {{399, 600}, "left"},
        {{601, 600}, "right"}, {{650, 450}, "up"},  // |dx| = |dy| counts as vertical
    };
    for (const Case& c : cases) {
        // Ends the press left over from the case before, so that its swipe does not carry into
        // this one. On the first pass there is no press to end, and the call must cope with that.
        page->InputButtonUp();
        page->InputButtonDown({500, 600});
        page->InputButtonStay(c.to);
        EXPECT_EQ(page->OldSwipe(), c.swipe) << c.to.x << "," << c.to.y;
        // Once a move is made, the rest of the press makes none.
        if (*c.swipe) {
            // This point lies 1400 pixels below the start, which would be a "down" swipe on a new
            // press; after "up", "left" or "right" the answer must not change to it.
            page->InputButtonStay({500, 2000});
            EXPECT_EQ(page->OldSwipe(), c.swipe);
        }
    }
}

TEST_F(MainPageTest, SensitivityShiftsTheThresholds) {
    // The default sensitivity 92 with origin 50 gives 42.
    EXPECT_FLOAT_EQ(page->minSwipeDistX, 42);
    EXPECT_FLOAT_EQ(page->minSwipeDistY, 42);
    EXPECT_FLOAT_EQ(page->originSwipeDistX, 50);
    // The settings box's slider moves them through the state holder; halves go to the even step.
    struct Case {
        int sensitivity;
        float threshold;
    };
    // The expected thresholds fit 60 minus a fifth of the sensitivity, rounded to a whole number:
    // 0 gives 60, 57 gives 48.6 and so 49, 62 gives 47.6 and so 48. The default 92 gives 41.6,
    // hence the 42 above. A higher sensitivity means a shorter swipe.
    for (Case c : {Case{50, 50}, Case{0, 60}, Case{100, 40}, Case{57, 49}, Case{62, 48}}) {
        Modules::valueSensitivity = c.sensitivity;
        // The update comes after the value is stored, since it is what carries the new value to
        // the page's thresholds.
        Modules::UpdateValueSensitivity();
        EXPECT_FLOAT_EQ(page->minSwipeDistX, c.threshold) << c.sensitivity;
        EXPECT_FLOAT_EQ(page->minSwipeDistY, c.threshold) << c.sensitivity;
    }
}

TEST_F(MainPageTest, TwoTapsWithinAQuarterSecondUseAHoverboardAndALateSecondTapStartsNoPair) {
    StartRun();
    auto* boards = Modules::mainCharacter->AddComponent<BoardUseCounter>();
    auto tap = [&] {
        // Press and release follow at the same point with no frame between them, so this can't be
        // taken for a swipe and the time between taps is set by the Step calls alone.
        page->InputButtonDown({240, 400});
        page->InputButtonUp();
    };
    // 0.3 s apart: nothing, and the count is reset, so a third tap 0.1 s later starts a new pair.
    tap();
    Step(18);
    tap();
    Step(6);
    tap();
    // The taps so far came at 0, 0.3 and 0.4 s. Had the late one at 0.3 s begun a new pair, the
    // one at 0.4 s would have completed it and the count would already be 1.
    EXPECT_EQ(boards->uses, 0);
    // Its partner 0.2 s later uses a hoverboard.
    Step(12);
    tap();
    EXPECT_EQ(boards->uses, 1);

    // With none owned and none in use, no hoverboard is asked for.
    Modules::totalSkis = 0;
    Modules::useSkis = false;
    // A full second separates these taps from the pair before, so the first of them can't join an
    // earlier tap. The count is never reset, which is why it is still expected to be 1.
    Step(60);
    tap();
    Step(6);
    tap();
    EXPECT_EQ(boards->uses, 1);
}

TEST_F(MainPageTest, AutoTapPlayStartsTheNextRunOnceFromTheReset) {
    Modules::autoTapPlay = true;
    page->ResetGame();
    // The reset uses up the request at once, before a frame has passed, and closes the menu just
    // as a tap would.
    EXPECT_FALSE(Modules::autoTapPlay);
    EXPECT_FALSE(page->containUIMenu->activeSelf());
    for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i) Step(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    page->CheckTapNow();  // cleared: no second start
    // With the request gone, the same reset now stops at the menu instead of starting another run.
    page->ResetGame();
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(page->containUIMenu->activeSelf());
}

}  // namespace

namespace {

TEST_F(MainPageTest, WeeklyTopThreeRewardPaysOnceAndIsCleared) {
    GameObject* banner = GameObject::Create("MesWeekReward");
    for (int i = 0; i < 4; ++i) GameObject::Create("Line", banner->transform())->AddComponent<Label>();
    // Hidden at first, so that the first case proves the page itself opens the banner.
    banner->SetActive(false);
    page->mesWeekReward = banner;
    auto line = [&](int i) {
        return banner->transform()->GetChild(i)->gameObject()->GetComponent<Label>()->text;
    };
    struct Case {
        int place;
        int paid;
        const char* shown;
    };
    // The last case is a place outside the top three: it pays nothing, shows "1" as its place, and
    // still opens the banner and clears the stored place.
    for (const Case& c : {Case{1, 250000, "1"}, Case{2, 150000, "2"}, Case{3, 50000, "3"}, Case{7, 0, "1"}}) {
        // The balance goes back to 100 for each case, so the sums don't pile up: first place must
        // end at 250100, third at 50100 and seventh at 100.
        Modules::totalCoin = 100;
        Modules::typeWeekReward = c.place;
        Step(1);
        EXPECT_EQ(Modules::typeWeekReward, 0);
        EXPECT_EQ(Modules::totalCoin, 100 + c.paid) << c.place;
        EXPECT_TRUE(banner->activeSelf());
        EXPECT_EQ(line(1), c.shown);
        EXPECT_EQ(line(2), AllLanguages::menuTitleWeekReward()[Modules::indexLanguage]);
        EXPECT_EQ(line(3).find('?'), std::string::npos);
        // One more frame, now with the stored place at 0, shows that the reward isn't paid again
        // while the banner is still up.
        Step(1);
        EXPECT_EQ(Modules::totalCoin, 100 + c.paid);
    }
    EXPECT_NE(line(3).find("0"), std::string::npos);
    // Ten seconds and two frames after the last case, the banner must have closed without any
    // input.
    Step(60 * 10 + 2);
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(MainPageTest, UnknownStoredHeroFallsBackAndUnknownTrialIsDropped) {
    // Both codes are set before the reset, which is where they are checked against the known
    // heroes. The chosen hero must be replaced, as there has to be one to show, while an unknown
    // trial can simply become empty.
    Modules::codeHeroUse = "999";
    Modules::codeHeroTrying = "777";
    page->ResetGame();
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::codeHeroTrying, "");
    ASSERT_TRUE(Hero());
    EXPECT_EQ(Hero()->idHero, "001");
    EXPECT_TRUE(page->CheckExistHero("001"));
    EXPECT_FALSE(page->CheckExistHero("999"));
}

TEST_F(MainPageTest, LanguageChangeAndKeyLabels) {
    // Picks a language that surely differs from the current one, so the label has to change for
    // the check to pass.
    const int other = Modules::indexLanguage == 0 ? 1 : 0;
    Modules::indexLanguage = other;
    page->ChangeAllLanguage();
    EXPECT_EQ(page->textTapToPlay->text, AllLanguages::menuTapToPlay()[other]);

    GameObject* need = GameObject::Create("TextNeedKeys");
    page->textNeedKeys = need->AddComponent<Label>();
    // Called after the language change, so the words must come from the new language, followed by
    // a space and the number.
    page->UpdateNeedKeys(4);
    EXPECT_EQ(page->textNeedKeys->text, AllLanguages::playKeyNeed()[other] + " 4");
}

TEST_F(MainPageTest, AnOpenMenuBoxIsSeenAndTheResetOfBoxesHidesIt) {
    // The box is left active as created, and that alone must make the page report an open box.
    GameObject* box = GameObject::Create("MesSetting");
    page->mesSetting = box;
    EXPECT_FALSE(page->CheckNoMessageShow());
    page->DisableMessageBox();
    EXPECT_TRUE(page->CheckNoMessageShow());
}

}  // namespace

namespace {

TEST_F(MainPageTest, ScoreBoosterMeterLightsOneSegmentPerLevelAndHidesAfterTwoSeconds) {
    GameObject* meter = GameObject::Create("BackgroundMeter");
    // The children's order is part of the set-up: two rows of seven segments, then the needle. The
    // segments start hidden, so those counted as lit were switched on by the page.
    for (int row = 0; row < 2; ++row) {
        GameObject* r = GameObject::Create("Row", meter->transform());
        for (int i = 0; i < 7; ++i) GameObject::Create("Segment", r->transform())->SetActive(false);
    }
    GameObject::Create("Needle", meter->transform());
    meter->SetActive(false);
    page->backgroundMeter = meter;
    auto litCount = [&] {
        int n = 0;
        for (int i = 0; i < 7; ++i)
            n += meter->transform()->GetChild(0)->GetChild(i)->gameObject()->activeSelf();
        return n;
    };
    struct Case {
        int level;
        int lit;
        float angle;
    };
    // Level 2 lights one segment with the needle at 0, and each further level adds one segment and
    // -26.6 degrees: level 8 gives 7 and 6 * -26.6 = -159.6. Going from 8 down to 3 also proves
    // that segments are switched off again.
    for (const Case& c : {Case{2, 1, 0.0f}, Case{8, 7, -159.6f}, Case{3, 2, -26.6f}}) {
        Modules::countScoreUse = c.level;
        page->RunEffectScoreBooster();
        EXPECT_TRUE(meter->activeSelf());
        EXPECT_EQ(litCount(), c.lit) << c.level;
        EXPECT_NEAR(page->AngleArrowMeter(), c.angle, 1e-3f);
    }
    Step(60);
    page->RunEffectScoreBooster();  // a new booster re-schedules the hiding
    // This is 1.5 s after the latest booster but 2.5 s after the first three, so the meter would
    // be gone if their hiding were still due. The 40 frames below bring it to 130, past two
    // seconds.
    Step(90);
    EXPECT_TRUE(meter->activeSelf());
    Step(40);
    EXPECT_FALSE(meter->activeSelf());
}

}  // namespace

namespace {

// Records the page and box operations the main page sends.
class CallRecorder : public Behaviour<CallRecorder> {
  public:
    std::vector<std::string> calls;
    // The names bound here are the ones the page calls by text. Comparing the whole list later
    // proves that a call came exactly once, not merely that it came.
    static void BindOperations(Operations<CallRecorder>& ops) {
        ops.Bind("CallStart", &CallRecorder::CallStart);
        ops.Bind("StartShowMessage", &CallRecorder::StartShowMessage);
    }
    void CallStart() { calls.push_back("CallStart"); }
    void StartShowMessage() { calls.push_back("StartShowMessage"); }
};

TEST_F(MainPageTest, PageButtonsOpenTheirPageInPlaceOfTheMainPageAndAMissingPageKeepsTheMenu) {
    Modules::containShopItem = nullptr;  // a scene without its shop
    page->ButtonShopClick();
    EXPECT_TRUE(Modules::containMainGame->activeSelf());

    GameObject* shop = GameObject::Create("ContainShopItem");
    // The recorder sits on a child named MainCamera and not on the shop's root, and the opening
    // call has to reach it there.
    auto* shopPage = GameObject::Create("MainCamera", shop->transform())->AddComponent<CallRecorder>();
    shop->SetActive(false);
    Modules::containShopItem = shop;
    page->ButtonShopClick();
    EXPECT_FALSE(Modules::containMainGame->activeSelf());
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_EQ(shopPage->calls, std::vector<std::string>{"CallStart"});

    // The reset also serves as the way back: it closes the other page and shows the main one
    // again.
    page->ResetGame();
    EXPECT_TRUE(Modules::containMainGame->activeSelf());
    EXPECT_FALSE(shop->activeSelf());
}

TEST_F(MainPageTest, BackKeyOnTheMenuOpensTheSettingsBoxAndDoesNothingMoreWhileItIsOpen) {
    GameObject* box = GameObject::Create("MesSetting");
    auto* settings = box->AddComponent<CallRecorder>();
    box->SetActive(false);
    page->mesSetting = box;
    // The first press opens the box and the second arrives while it is open. Each press and
    // release gets its own frame, so the second counts as a new press; the single entry in the
    // list shows that it was ignored.
    for (int i = 0; i < 2; ++i) {
        Input::KeyDown(KeyCode::Escape);
        Step(1);
        Input::KeyUp(KeyCode::Escape);
        Step(1);
    }
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(settings->calls, std::vector<std::string>{"StartShowMessage"});
}

}  // namespace

namespace {

class FakeBoard : public Behaviour<FakeBoard>, public GearRecord {
  public:
    std::string code;
    std::string GearCode() const override { return code; }
};

TEST_F(MainPageTest, TheHeroRidesTheTrialBoardOverTheChosenOneAndTheFirstWhenNoneMatches) {
    // Makes a hidden board that carries the given code, so the page can tell the boards apart by
    // GearCode.
    auto board = [](const char* code) {
        GameObject* t = GameObject::Create(std::string("Board") + code);
        t->AddComponent<FakeBoard>()->code = code;
        t->SetActive(false);
        return Ref<GameObject>(t);
    };
    Modules::listSkisUse = {board("009"), board("007"), board("011")};
    struct Case {
        const char* trying;
        const char* use;
        int expected;
    };
    // With no trial, "007" is found at index 1. A trial of "011" wins over "007" and gives index
    // 2. "555" matches none, so the first board, "009" at index 0, is used.
    for (const Case& c : {Case{"", "007", 1}, Case{"011", "007", 2}, Case{"", "555", 0}}) {
        Modules::codeSkisTrying = c.trying;
        Modules::codeSkisUse = c.use;
        page->ResetGame();
        ASSERT_TRUE(Hero());
        // Compares the objects and not their codes: the hero must hold the very board from the
        // list.
        EXPECT_EQ(Hero()->mySkis.get(), Modules::listSkisUse[c.expected].get()) << c.trying << "/" << c.use;
    }
}

TEST_F(MainPageTest, ADoubleTapWithNoHoverboardOpensTheBuyBox) {
    StartRun();
    GameObject* box = GameObject::Create("MesBuyHoverMore");
    auto* buy = box->AddComponent<CallRecorder>();
    box->SetActive(false);
    page->mesBuyHoverMore = box;
    // None owned and none in use is the state in which a double tap has nothing to spend. The taps
    // below are 0.1 s apart, well within a pair.
    Modules::totalSkis = 0;
    Modules::useSkis = false;
    page->InputButtonDown({240, 400});
    page->InputButtonUp();
    Step(6);
    page->InputButtonDown({240, 400});
    page->InputButtonUp();
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(buy->calls, std::vector<std::string>{"StartShowMessage"});
}

}  // namespace

namespace {

TEST_F(MainPageTest, TheMenuHeroHopsOnlyOnTheMenuAndLandsWhereItStood) {
    // Drops the hop that is waiting to run, so the hero can settle and give a true ground height.
    // The same is done before each hop made by hand, so no other hop gets mixed into the
    // measurement.
    page->CancelInvoke("RunJumpIdleMenu");
    Step(60);  // settled on the ground
    const float y0 = Modules::mainCharacter->transform()->position().y;
    auto y = [] { return Modules::mainCharacter->transform()->position().y; };
    page->CancelInvoke("RunJumpIdleMenu");
    page->RunJumpIdleMenu();
    Step(18);  // 0.3 s: the top of the scene's hop
    EXPECT_GT(y(), y0 + 1.0f);
    Step(200);
    EXPECT_NEAR(y(), y0, 1e-3f);

    page->CancelInvoke("RunJumpIdleMenu");
    // With the menu hidden the same call must do nothing: at 0.3 s, where the first hop was more
    // than one unit up, the hero still stands at y0.
    page->containUIMenu->SetActive(false);
    page->RunJumpIdleMenu();
    Step(18);
    EXPECT_NEAR(y(), y0, 1e-3f);
}

}  // namespace

namespace {

TEST_F(MainPageTest, TheRunsDisplayAndTheBoxRootsArePublishedForTheRestOfTheRun) {
    // What the run's other parts reach through the state holder is there, from the scene.
    for (const Modules::ObjectRef* ref :
         {&Modules::containMesItems,     &Modules::containButtonBuy,      &Modules::containEffectAddPoint,
          &Modules::containMesBoom,      &Modules::panelShowEatItemsLeft, &Modules::panelShowEatItemsRight,
          &Modules::panelEffectAddPoint, &Modules::panelHighScoreNow,     &Modules::panelGameGuide,
          &Modules::panelMissions,       &Modules::panelChallenge,        &Modules::panelBonus,
          &Modules::panelCrackGlass,     &Modules::panelFakeCity,         &Modules::panelFakeTemple,
          &Modules::panelChangeSky,      &Modules::mesSaveMeBox,          &Modules::mesSaveMeFullBox,
          &Modules::mesNotEnoughKey,     &Modules::bonusFirstBox,         &Modules::resultOnlineBox,
          &Modules::parentResultOnline,  &Modules::buttonHoverboard,      &Modules::parentTextEffect,
          &Modules::parentShowHide,      &Modules::itemShoeLeft,          &Modules::itemMagnet,
          &Modules::itemJetBall,         &Modules::parSpeedFly,           &Modules::parReborn,
          &Modules::containFlyCam})
        EXPECT_TRUE(*ref);
    // The lists hold the addresses of the state holder's own fields, so the loops test what the
    // rest of the run will read.
    for (const Modules::TextRef* label :
         {&Modules::textCoinPlay, &Modules::textScorePlay, &Modules::textXPointPlay, &Modules::textHighScore,
          &Modules::textWorldScore})
        EXPECT_TRUE(*label);
    for (const Modules::ObjectList* texts :
         {&Modules::textGood, &Modules::textDiamond, &Modules::textDelivery})
        EXPECT_EQ(texts->size(), 11u);
    EXPECT_EQ(Modules::textXPointPlay->text, "x1");
    // The boxes start hidden and open with their animator.
    for (GameObject* box : {page->mesSaveMeBox.get(), page->mesPauseGame.get(), page->bonusFirstBox.get()}) {
        // Stops the test at a missing box, since the next lines reach through the pointer.
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->activeSelf());
        EXPECT_TRUE(box->GetComponent<Animator>());
    }
    EXPECT_TRUE(page->CheckNoMessageShow());
}

TEST_F(MainPageTest, EachResetBuildsTheChaserAnewFromTheHerosTemplateAtItsStartPoint) {
    // The Ref is kept across the reset to watch the old chaser: it turns false once that object is
    // destroyed, which proves a new one was built and not the old one moved.
    Ref<GameObject> first = page->createEnemyLeft;
    ASSERT_TRUE(first);
    page->ResetGame();
    Step(1);
    EXPECT_FALSE(first);
    GameObject* chaser = page->createEnemyLeft.get();
    ASSERT_TRUE(chaser);
    const Vector3 at = chaser->transform()->position();
    EXPECT_FLOAT_EQ(at.x, page->pointStartEnemyLeft.x);
    EXPECT_FLOAT_EQ(at.z, page->pointStartEnemyLeft.z);
    // The start point's x and z are taken as they stand, but its y is an offset from the height of
    // the ground under the hero.
    EXPECT_FLOAT_EQ(at.y, Modules::pointHeroTerrain + page->pointStartEnemyLeft.y);
    StartRun();
    // The new chaser runs behind the hero once the run is on.
    EXPECT_TRUE(page->createEnemyLeft);
    EXPECT_LT(page->createEnemyLeft->transform()->position().z, 0);
}

TEST_F(MainPageTest, ThePoliceCarWaitsOnTheSecondPieceAndGoesFiveSecondsAfterTheStart) {
    GameObject* car = page->carPolice.get();
    ASSERT_TRUE(car);
    EXPECT_TRUE(car->activeInHierarchy());
    ASSERT_TRUE(car->transform()->parent());
    // The car hangs under a piece of the track, so it belongs to that piece's place in the world.
    EXPECT_TRUE(car->transform()->parent()->gameObject()->GetComponent<TerrainInformation>());
    EXPECT_FLOAT_EQ(car->transform()->position().x, page->pointPoliceCar.x);
    StartRun();
    // Two seconds after the run is on the car must still be there; the next three make it five,
    // and by then it must be hidden.
    Step(60 * 2);
    EXPECT_TRUE(car->activeSelf());
    Step(60 * 3);
    EXPECT_FALSE(car->activeSelf());
    page->ResetGame();
    // The address is compared as well, because the car is only hidden and then reused, unlike the
    // chaser, which is built anew.
    EXPECT_TRUE(page->carPolice.get() == car && car->activeSelf()) << "the same car is shown again";
}

TEST_F(MainPageTest, TheGuideShowsItsFirstHintAndOtherwiseTheDaysMissionShows) {
    // Set before the run starts, because the choice between the guide and the mission is made on
    // the way into the run.
    Modules::gameGuide = "YES";
    StartRun();
    GameObject* guide = Modules::panelGameGuide.get();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->activeSelf());
    EXPECT_EQ(guide->transform()->Find("TextGuide")->gameObject()->GetComponent<Label>()->text,
              AllLanguages::playSwipeLeft()[Modules::indexLanguage]);
    // On the desktop the keys are shown, not the swipe arrow.
    EXPECT_TRUE(guide->transform()->Find("KeyLeft")->gameObject()->activeSelf());
    EXPECT_FALSE(guide->transform()->Find("ArrowGuide")->gameObject()->activeSelf());
    // A guided run also changes the rules of play: the chaser's distance is set to 2 and the
    // hoverbike is not allowed.
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 2);
    EXPECT_FALSE(Modules::allowUseHoverbike);

    // Closed by hand, so that finding it hidden after the second start means the run did not open
    // it again.
    guide->SetActive(false);
    Modules::gameGuide = "NO";
    Modules::dataMissionsUse = "1;5;0;5;0;300";
    Modules::totalItemMissions = 5;
    page->ResetGame();
    StartRun();
    EXPECT_FALSE(guide->activeSelf());
    EXPECT_TRUE(Modules::panelMissions->activeSelf());
    EXPECT_FALSE(Modules::panelChallenge->activeSelf()) << "no challenge held";
}

TEST_F(MainPageTest, EveryHintOfTheGuidePanelStaysInsideItInEveryLanguage) {
    // The font lists are filled only if nothing has done so yet; the loop below indexes them by
    // language and needs an entry for each of the eleven.
    if (AllLanguages::listFontLangA().empty())
        AllLanguages::SetAssetLists(Pictures::LanguageFlags(), LanguageFonts::FontsA(),
                                    LanguageFonts::FontsB());
    Modules::gameGuide = "YES";
    StartRun();
    GameObject* guide = Modules::panelGameGuide.get();
    ASSERT_TRUE(guide);
    GameObject* text = guide->transform()->Find("TextGuide")->gameObject();
    auto* label = text->GetComponent<Label>();
    auto* fit = text->GetComponent<LabelBestFit>();
    ASSERT_TRUE(fit);
    // The boat's hint is the longest; the board's holds a line break.
    for (auto hint :
         {&AllLanguages::playSwipeLeft, &AllLanguages::playSwipeDown, &AllLanguages::playUseHoverboard,
          &AllLanguages::playCatchFlyCam, &AllLanguages::playDownBoat, &AllLanguages::playUseHoverbike}) {
        for (int language = 0; language < 11; ++language) {
            // Text and font both go in before the fit, as the size that fits depends on both.
            label->text = hint()[language];
            label->font = AllLanguages::listFontLangA()[language];
            fit->Fit();
            // A hint must fit and also keep at least the smallest allowed size. EXPECT lets the
            // loop go on, so one run reports each hint and language that fails.
            EXPECT_TRUE(fit->Fits() && label->fontSize >= fit->minSize)
                << language << " '" << label->text << "' at " << label->fontSize;
        }
    }
}

TEST_F(MainPageTest, AScoreBoosterUsedInTheRunRaisesTheSpeedToItsFloor) {
    StartRun();
    // Set after the start of the run and below the floor, so the rise to 0.9 can only come from
    // the booster call.
    Modules::speedGame = 0.65f;
    Modules::countScoreUse = 3;
    page->RunEffectScoreBooster();
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
}

}  // namespace

namespace {

TEST_F(MainPageTest, TheMenusWorldIsAliveWithPassingPlanesAndTurningLights) {
    auto* planes = page->GetComponent<PlaneController>();
    ASSERT_TRUE(planes);
    ASSERT_FALSE(planes->listPlane.empty());
    auto flying = [&] {
        int n = 0;
        // An entry may be empty, so it is tested before its object is asked whether it is active.
        for (const auto& plane : planes->listPlane) n += plane && plane->gameObject()->activeSelf();
        return n;
    };
    auto* lights = page->carPolice->GetComponent<ChangeLightCar>();
    ASSERT_TRUE(lights);
    const MaterialPtr before = lights->meshA->material();
    int seen = 0;
    // Looks once a second and stops at the first plane seen. At least one second has passed by
    // then, which also gives the car's lights time to turn.
    for (int second = 0; second < 30 && seen == 0; ++second) {
        Step(60);
        seen = flying();
    }
    EXPECT_GT(seen, 0) << "a plane crosses the sky within half a minute";
    EXPECT_NE(lights->meshA->material(), before) << "the police car's lights have turned";
    // The speed lines lean with the window's shape.
    ASSERT_TRUE(Modules::parSpeedFly);
    EXPECT_TRUE(Modules::parSpeedFly->GetComponent<RotateParticleSpeed>());
}

}  // namespace

namespace {

TEST_F(MainPageTest, AJetpackFlightLaysSkyCoinsAlongTheHerosWayAndCollectsThem) {
    StartRun();
    auto* pickups = Modules::mainCharacter->GetComponent<HeroPickups>();
    // Without the pool object the pointer stays null and the assertion below reports it, instead
    // of a crash here.
    auto* sky = Modules::poolOthers ? Modules::poolOthers->GetComponent<HighItemsController>() : nullptr;
    ASSERT_TRUE(pickups && sky);
    const int coins = Modules::coinPlayer;
    pickups->RunFunctionItem(TypeItems::jetpack, 0, false);
    ASSERT_TRUE(Modules::useRocket);
    int highest = 0;
    for (int i = 0; i < 4 * 60 && Modules::useRocket; ++i) {
        Step(1);
        // Counts the coins shown in this one frame within one unit of the flight height, which
        // leaves out coins lying on the track.
        int shown = 0;
        for (const auto& coin : sky->listCoins)
            if (coin && coin->activeInHierarchy() &&
                std::fabs(coin->transform()->position().y - sky->heighItems) < 1)
                ++shown;
        // The best frame is kept, because coins vanish as the hero collects them and a single late
        // look could find none.
        highest = std::max(highest, shown);
    }
    EXPECT_GE(highest, 3) << "a lane run of coins hangs ahead in the air";
    EXPECT_GT(Modules::coinPlayer, coins) << "the flying hero sweeps them up";
}

}  // namespace
