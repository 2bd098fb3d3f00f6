// The first-run guide on the real main scene: only the awaited move moves the guide on, each
// step shows its hint, the roll calls the drone to catch, and the hoverboard's start ends the
// guide for good.
#include <gtest/gtest.h>

#include <string>

#include "app/EngineSetup.h"
#include "content/boot/Scenes.h"
#include "content/run/Terrains.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "run/hero/HeroController.h"
#include "run/page/ButtonItemBuy.h"
#include "run/page/PageMainGame.h"
#include "run/scenes/FlyCamController.h"
#include "run/track/CreatePoolTerrains.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/MainSceneTest.h"
#include "texts/AllLanguages.h"

using namespace engine;

namespace {

// Plays the first-run guide on the loaded main scene and reads its progress back from the shared
// Modules state. BeforeLoad makes the guide due before the scene loads, so a test that wants other
// boards, head starts or no guide changes Modules in its body before StartRun. Act only delivers a
// move; the test then steps frames so that the move can finish. CatchTheDrone needs the drone that
// the roll step calls, so it comes after left, right, up and down have been taken in that order.
class HeroGuideTest : public MainSceneTest {
  protected:
    // A new player: the guide is due.
    void BeforeLoad() override { Modules::gameGuide = "YES"; }
    // The platform is set through a static call and outlives the fixture, so the Android of the
    // phone test must be undone here or later tests would run with it.
    void TearDown() override {
        Application::SetPlatform(platform);
        MainSceneTest::TearDown();
    }
    // A missing panel gives an empty text, so a check fails on the comparison instead of
    // dereferencing null. The panel's TextGuide child and its Label are taken for granted.
    static std::string Hint() {
        GameObject* guide = Modules::panelGameGuide.get();
        return guide ? guide->transform()->Find("TextGuide")->gameObject()->GetComponent<Label>()->text : "";
    }
    // Reads the child's own flag only: it can be true while the panel around it is hidden.
    static bool Shown(const char* child) {
        return Modules::panelGameGuide->transform()->Find(child)->gameObject()->activeSelf();
    }
    // Picks the entry of the language in use, so the expected hints hold whatever language is set.
    // The result refers into the list passed in.
    static const std::string& Text(const Modules::TextList& texts) {
        return texts[static_cast<size_t>(Modules::indexLanguage)];
    }

    enum class Move { left, right, up, down, board };
    // The asserted hero check returns from this helper alone, not from the calling test. The false
    // passed to the hero means a refused jump or roll is not kept for replay on landing.
    void Act(Move m) {
        HeroController* hero = Hero();
        ASSERT_TRUE(hero);
        switch (m) {
            case Move::left:
                hero->MoveLeft(false);
                break;
            case Move::right:
                hero->MoveRight(false);
                break;
            case Move::up:
                hero->MoveUp(false);
                break;
            case Move::down:
                hero->MoveDown(false);
                break;
            // The board is asked for at the page, not at the hero, and the page decides whether
            // the guide's step allows it.
            case Move::board:
                page->UseHoverboard();
                break;
        }
    }

    // The guide's drone comes down the hero's lane on a slow pass, just ahead: the jump under it
    // catches it, and the catch pays off at the top of the jump.
    void CatchTheDrone() {
        GameObject* drone = Modules::flyCamNow.get();
        ASSERT_TRUE(drone && drone->activeSelf()) << "the roll called the drone";
        auto* fly = drone->GetComponent<FlyCamController>();
        // The lane number and the x below must agree: lane -1 goes with x -5. The hero's
        // numberLaneNew is used because it is the lane being reached.
        fly->laneNow = Hero()->numberLaneNew;
        fly->stateFlyCam = StateFlyCam::moveSlow;
        // Five units over the standing hero is about the height of a normal jump, so the position
        // has to be read before MoveUp starts the rise.
        drone->transform()->SetPosition(
            {5.0f * static_cast<float>(fly->laneNow), Hero()->transform()->position().y + 5, 1});
        Modules::flyCamGoOut = true;
        Hero()->MoveUp(false);
        Step(70);
    }

    // Initialised when the fixture is built, before any test body can change the platform.
    RuntimePlatform platform = Application::platform();
};

TEST_F(HeroGuideTest, OnlyTheAwaitedMoveMovesTheGuideOnAndTheBoardEndsIt) {
    ASSERT_EQ(Modules::gameGuide, "YES");  // a new player's default
    ASSERT_GE(Modules::totalSkis, 1) << "a new player owns boards for the last step";
    StartRun();
    auto act = [&](Move m) {
        Act(m);
        // Long enough for a lane change, a jump or a roll to finish.
        Step(40);
    };
    // The rows share one run, so each starts from the step and lane the previous row left.
    struct Case {
        Move move;
        int step;          // stepGuide after the move
        std::string hint;  // the hint then shown
    };
    // From the middle lane the sideways moves go 0, 1, 0, -1, 0, which stays inside three lanes,
    // so no row is refused for want of a lane. Adding or moving a row can break that.
    const Case cases[] = {
        {Move::right, 0, Text(AllLanguages::playSwipeLeft())},  // out of order: moves, no step
        {Move::board, 0, Text(AllLanguages::playSwipeLeft())},  // no board before its step
        {Move::left, 1, Text(AllLanguages::playSwipeRight())},
        {Move::left, 1, Text(AllLanguages::playSwipeRight())},
        {Move::right, 2, Text(AllLanguages::playSwipeUp())},
        {Move::down, 2, Text(AllLanguages::playSwipeUp())},
        {Move::up, 3, Text(AllLanguages::playSwipeDown())},
        {Move::down, 4, Text(AllLanguages::playCatchFlyCam())},
        {Move::board, 4, Text(AllLanguages::playCatchFlyCam())},
    };
    // Taken before the table so that the two refused board presses in it can be shown to cost
    // nothing.
    const int boards = Modules::totalSkis;
    for (const Case& c : cases) {
        const int lane = Hero()->numberLaneNew;
        act(c.move);
        SCOPED_TRACE(static_cast<int>(c.move));
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
        ASSERT_TRUE(Hero());
        EXPECT_EQ(Modules::stepGuide, c.step);
        EXPECT_EQ(Hint(), c.hint);
        EXPECT_EQ(Modules::gameGuide, "YES");
        // Only the first row matches: a right swipe while the left one is awaited changes lane but
        // leaves the step at 0.
        if (c.move == Move::right && c.step == 0) {
            EXPECT_EQ(Hero()->numberLaneNew, lane + 1) << "the move still happens";
        }
    }
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, boards);
    // Read just before the catch, so the difference of 200 is the drone's pay alone.
    const int coins = Modules::coinPlayer;
    CatchTheDrone();
    EXPECT_EQ(Modules::stepGuide, 5);
    EXPECT_EQ(Hint(), Text(AllLanguages::playUseHoverboard()));
    EXPECT_EQ(Modules::coinPlayer, coins + 200) << "a caught drone pays 200 coins";
    EXPECT_FALSE(Modules::flyCamNow->activeSelf()) << "and is gone";
    // The board step shows the space key in place of the lane keys.
    EXPECT_TRUE(Shown("KeySpace"));
    EXPECT_FALSE(Shown("KeyLeft"));

    // No frame is stepped after this call, so the step, the spent board, the saved value and the
    // hidden panel must all be settled within it.
    page->UseHoverboard();
    EXPECT_EQ(Modules::stepGuide, 6);
    EXPECT_TRUE(Modules::useSkis) << "the board starts on the step that ends the guide";
    EXPECT_EQ(Modules::totalSkis, boards - 1);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(SaveLoadData::LoadData("SaveGameGuide"), "NO");
    EXPECT_FALSE(Modules::panelGameGuide->activeSelf());
    EXPECT_TRUE(Modules::useDouble) << "double coins come with the end of the guide";

    // Moves after the end leave the guide alone.
    const int step = Modules::stepGuide;
    Act(Move::left);
    Step(10);
    EXPECT_EQ(Modules::stepGuide, step);
}

// With no board to start, the hoverboard step could not be finished, so the catch itself has to
// end and save the guide.
TEST_F(HeroGuideTest, APlayerWithoutBoardsLeavesTheGuideAtTheDrone) {
    Modules::totalSkis = 0;
    StartRun();
    for (Move m : {Move::left, Move::right, Move::up, Move::down}) {
        Act(m);
        Step(70);
    }
    EXPECT_EQ(Modules::gameGuide, "YES") << "the drone is still to catch";
    CatchTheDrone();
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(SaveLoadData::LoadData("SaveGameGuide"), "NO");
    EXPECT_FALSE(Modules::panelGameGuide->activeSelf());
}

// Owning head starts adds a step: the board leads to step 6 with the guide still on, and the head
// start button ends it at step 7.
TEST_F(HeroGuideTest, APlayerWithHeadStartsLeavesTheGuideAtTheHeadStartButton) {
    Modules::totalSkis = 2;
    Modules::totalHeadStart = 2;
    StartRun();
    for (Move m : {Move::left, Move::right, Move::up, Move::down}) {
        Act(m);
        Step(70);
    }
    CatchTheDrone();
    Act(Move::board);
    Step(70);
    EXPECT_TRUE(Modules::useSkis) << "the board starts either way";
    EXPECT_EQ(Modules::stepGuide, 6);
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_EQ(Hint(), Text(AllLanguages::playUseHoverbike()));
    EXPECT_TRUE(Modules::allowUseHoverbike);
    GameObject* icon = Modules::panelGameGuide->transform()->Find("IconItemBuy")->gameObject();
    // Unlike activeSelf, activeInHierarchy also requires the panel above the icon to be shown.
    EXPECT_TRUE(icon->activeInHierarchy() && icon->GetComponent<Image>()->enabled());

    ButtonItemBuy* headStart = nullptr;
    // Buttons are told apart by codeItem. Without a match the pointer stays null and the assertion
    // stops the test before the click.
    for (Transform* child : Modules::containButtonBuy->transform()->children())
        if (auto* b = child->gameObject()->GetComponent<ButtonItemBuy>(); b && b->codeItem == "headStart")
            headStart = b;
    ASSERT_TRUE(headStart);
    headStart->ClickButton();
    EXPECT_EQ(Modules::stepGuide, 7);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(SaveLoadData::LoadData("SaveGameGuide"), "NO");
    EXPECT_FALSE(Modules::panelGameGuide->activeSelf());
    EXPECT_EQ(Modules::totalHeadStart, 1);
}

TEST_F(HeroGuideTest, OutsideTheGuideNoMoveTakesAStep) {
    // Overrides the value set before loading; it must come before StartRun.
    Modules::gameGuide = "NO";
    StartRun();
    Act(Move::left);
    Step(40);
    EXPECT_EQ(Modules::stepGuide, 0);
}

TEST_F(HeroGuideTest, OnAPhoneTheArrowTurnsTowardEachSwipeAndGoesAtTheDrone) {
    Application::SetPlatform(RuntimePlatform::Android);
    StartRun();
    GameObject* arrow = Modules::panelGameGuide->transform()->Find("ArrowGuide")->gameObject();
    ASSERT_TRUE(arrow->activeSelf());
    // The hand is found by position, so it has to remain the arrow's first child.
    Transform* hand = arrow->transform()->GetChild(0);
    struct Case {
        Move move;
        Vector3 arrowPoints;  // where the arrow's right side points in the world
        Vector3 handPoints;   // and the hand's, on the arrow
    };
    // Each row holds the directions after its move, when the next swipe is awaited. The arrow's
    // right side points away from that swipe: after left the awaited swipe is right, and the side
    // points to -x. The hand turns back by the same amount, so after right its local up, turned
    // with the arrow by -90 degrees, faces world +x again.
    const Case cases[] = {
        {Move::left, {-1, 0, 0}, {-1, 0, 0}},
        {Move::right, {0, -1, 0}, {0, 1, 0}},
        {Move::up, {0, 1, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.move));
        Act(c.move);
        Step(40);
        // Both are unit directions, so a short difference vector means they agree up to rounding.
        EXPECT_LT((arrow->transform()->right() - c.arrowPoints).magnitude(), 0.01f);
        EXPECT_LT((hand->localRotation * Vector3::right() - c.handPoints).magnitude(), 0.01f);
    }
    Act(Move::down);
    Step(40);
    // The drone step awaits a catch, not a swipe, so there is no direction left to show.
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(Modules::stepGuide, 4);
}

}  // namespace
