// The hero's lanes, jumps, rolls, falls and landings, driven through its operations and frames.
#include <cmath>

#include "HeroFixture.h"
#include "run/track/Crossroads.h"

using namespace engine;

// Checks the hero's motion on flat ground: an operation such as MoveRight or MoveUp sets its flags
// within the call, the frames that follow carry the motion out, and the flags flip back when it is
// over. Checks placed right after a call therefore see the start of a move, and FramesUntil waits
// for its end with a frame limit, sixty frames making one second. Modules and TaskData are shared
// state, so a test that spawns several heroes resets the world, the physics settings and the play
// state before each.
TEST_F(HeroTest, RestartStandsTheHeroOnTheGroundInTheMiddleLaneRunning) {
    SpawnHero();
    EXPECT_NEAR(Pos().x, 0, 1e-4);
    EXPECT_NEAR(Pos().y, 0, 0.05);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
    EXPECT_EQ(AnimatorState(), "RunNormal");
    EXPECT_TRUE(hero->doneMoveLeftRight && hero->doneJumpHero && hero->doneBackHero);
    EXPECT_TRUE(hero->IsInvoking("CheckCeintBlock"));
    EXPECT_TRUE(hero->IsInvoking("UpdateFarEnemy"));
    // The body collider's placement is what a roll halves and restores.
    EXPECT_FLOAT_EQ(hero->originScaleY, 2);
    // A body 2 high centred at 1 has its lower end at the hero's feet, at 0.
    EXPECT_FLOAT_EQ(hero->originPointY, 1);
    EXPECT_EQ(hero->GearCode(), "001");
    EXPECT_EQ(hero->GearGroup(), 1);
    // The hero is found through its base types too, and the lookup must give this same component.
    EXPECT_EQ(hero->gameObject()->GetComponent<GearRecord>(), hero);
    EXPECT_EQ(hero->gameObject()->GetComponent<TrackHero>(), hero);
}

// The limits lie just above 15 and just above 20: 15 still gives three lanes and 15.5 four, 20
// four and 20.5 five. Width 30 gives no more than five.
TEST_F(HeroTest, GroundWidthUnderTheMiddleLaneGivesTheLaneCount) {
    struct Case {
        float width;
        int lanes;
    };
    for (Case c : {Case{10, 3}, Case{15, 3}, Case{15.5f, 4}, Case{20, 4}, Case{20.5f, 5}, Case{30, 5}}) {
        // Clears the previous ground and hero; otherwise the probe could hit the wider or narrower
        // piece of an earlier row. SpawnHero then replaces both fixture pointers.
        World::Reset();
        Physics::ResetSettings();
        Modules::statusGame = StatusGame::play;
        SpawnHero(c.width);
        EXPECT_EQ(hero->GetTotalLaneNow(), c.lanes) << "width " << c.width;
    }
    // Without a hit under the middle lane the count falls back to three instead of zero.
    ground->SetActive(false);
    EXPECT_EQ(hero->GetTotalLaneNow(), 3) << "no ground at all";
}

// Three lanes run from -1 to 1, four from -1 to 2, five from -2 to 2, so the fourth lane is on the
// right. A hero on lane 2 of three lanes is outside them and stays there.
TEST_F(HeroTest, ALaneChangeStaysWithinTheLaneCount) {
    struct Case {
        float width;
        int from;
        bool right;
        int expected;  // numberLaneNew after the swipe
    };
    // Beyond the last lane there is only the sidewalk: a move that heads there is refused, as is
    // one that starts outside the lanes.
    const Case cases[] = {
        {15, 0, true, 1},    {15, 1, true, 1},    {15, -1, false, -1}, {15, 2, true, 2},
        {20, 1, true, 2},    {20, 2, true, 2},    {20, 0, false, -1},  {20, -1, false, -1},
        {25, -1, false, -2}, {25, -2, false, -2}, {25, 1, true, 2},    {25, 2, true, 2},
    };
    for (const Case& c : cases) {
        World::Reset();
        Physics::ResetSettings();
        Modules::statusGame = StatusGame::play;
        SpawnHero(c.width);
        // Sets the old and the new lane alike, so no lane change is pending when the swipe comes.
        PlaceInLane(c.from);
        if (c.right) {
            hero->MoveRight(false);
        } else {
            hero->MoveLeft(false);
        }
        EXPECT_EQ(hero->numberLaneNew, c.expected) << "width " << c.width << " from " << c.from;
        const bool moved = c.expected != c.from;
        // A refused swipe must not raise the start flag, or the frames would move a hero whose
        // target lane did not change.
        EXPECT_EQ(hero->mesStartMove, moved) << "width " << c.width << " from " << c.from;
        if (!moved) EXPECT_EQ(AnimatorState(), "RunNormal") << "a refused move plays no lane clip";
    }

    // Two quick swipes toward the edge of three lanes end on the last lane.
    World::Reset();
    Physics::ResetSettings();
    Modules::statusGame = StatusGame::play;
    SpawnHero(15);
    hero->MoveRight(false);
    Frames(3);
    // Lane 1 is already the target though the hero is still on the way, so this swipe is judged
    // from lane 1 and refused; the first move goes on to x 5.
    hero->MoveRight(false);
    ASSERT_TRUE(FramesUntil([&] { return hero->doneMoveLeftRight; }, 120));
    EXPECT_EQ(hero->numberLaneNew, 1);
    EXPECT_FLOAT_EQ(Pos().x, 5);
}

TEST_F(HeroTest, ALaneChangeMovesFiveUnitsAndFlipsItsFlagPair) {
    SpawnHero();
    hero->MoveRight(false);
    EXPECT_TRUE(hero->mesStartMove);
    EXPECT_FALSE(hero->doneMoveLeftRight);
    // The sign gives the side: 1 for a move to the right.
    EXPECT_EQ(hero->sightCheckMove, 1);
    EXPECT_FALSE(hero->checkInAir) << "it started on the ground";
    EXPECT_EQ(AnimatorState(), "RightNormal");
    EXPECT_FLOAT_EQ(hero->speedMove, 12);  // numSpeedAct 2 x the model's 6
    ASSERT_TRUE(FramesUntil([&] { return hero->doneMoveLeftRight; }, 120));
    EXPECT_FALSE(hero->mesStartMove);
    EXPECT_FLOAT_EQ(Pos().x, 5);
    EXPECT_EQ(hero->numberLaneOld, 1);
    EXPECT_EQ(hero->numberLaneNew, 1);
    EXPECT_FALSE(hero->checkFalling);
}

// Five lanes are needed for two moves to the left. After the second swipe the old lane is -1,
// although the hero has not arrived there, and the move ends at -2 x 5 = -10.
TEST_F(HeroTest, ASecondSwipeWhileMovingStartsFromTheLaneBeingReached) {
    SpawnHero(25);
    hero->MoveLeft(false);
    Frames(5);
    hero->MoveLeft(false);
    EXPECT_EQ(hero->numberLaneOld, -1);
    EXPECT_EQ(hero->numberLaneNew, -2);
    ASSERT_TRUE(FramesUntil([&] { return hero->doneMoveLeftRight; }, 240));
    EXPECT_FLOAT_EQ(Pos().x, -10);
}

// The refusals run one after another and are checked together at the end, so a trace left by any
// of them shows. The true arguments ask for buffering, which makes the zero in addMoreMove mean
// that a refused swipe is not kept either.
TEST_F(HeroTest, SwipesOutsidePlayOrWithLockedControlsOrTakenByTheCrossroadsDoNothing) {
    SpawnHero();
    Modules::statusGame = StatusGame::start;
    hero->MoveLeft(false);
    hero->MoveUp(true);
    hero->MoveDown(true);
    Modules::statusGame = StatusGame::play;
    Modules::lockControll = true;
    hero->MoveRight(false);
    hero->MoveUp(true);
    Modules::lockControll = false;
    // A crossroads to the right takes the swipe and starts the world's turn.
    GameObject* piece = GameObject::Create("CrossroadsPiece");
    GameObject* gate = GameObject::Create("CrossroadsGate");
    // The gate spans x 7.5 to 8.5 beside the hero at x 0, and a height of -1 to 3, so a look to
    // the right from the middle lane meets it.
    gate->transform()->localPosition = {8, 1, 0};
    gate->transform()->localScale = {1, 4, 4};
    gate->AddComponent<BoxCollider>()->isTrigger = true;
    gate->AddComponent<Crossroads>()->terrainCrossroads = piece;
    hero->MoveRight(false);
    // The turn has started, and the false left flag says it goes to the right.
    EXPECT_TRUE(Modules::runCrossroads);
    EXPECT_FALSE(Modules::leftCrossroads);
    EXPECT_EQ(hero->numberLaneNew, 0);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    EXPECT_TRUE(hero->doneJumpHero);
    EXPECT_FALSE(hero->isDown);
    EXPECT_EQ(hero->addMoreMove, 0);
}

TEST_F(HeroTest, AJumpRisesToItsHeightHangsFallsAndLands) {
    SpawnHero();
    hero->MoveUp(false);
    EXPECT_TRUE(hero->mesStartJump);
    EXPECT_FALSE(hero->doneJumpHero);
    EXPECT_EQ(hero->statusHero, StatusHero::jump);
    // Gravity is off during the rise and comes back with the fall; left on, it would pull against
    // the scripted climb.
    EXPECT_FALSE(hero->myRigid->useGravity);
    EXPECT_NEAR(hero->maxHeightJump, 5, 0.05);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::jumpNormal);

    ASSERT_TRUE(FramesUntil([&] { return Pos().y >= hero->maxHeightJump; }, 300));
    // Hangs a quarter second at the top before the fall.
    Frames(10);
    // Ten frames are a sixth of a second, still within the hang, so the jump is not over and the
    // height holds.
    EXPECT_TRUE(hero->mesStartJump);
    EXPECT_NEAR(Pos().y, hero->maxHeightJump, 1e-3);
    ASSERT_TRUE(FramesUntil([&] { return hero->checkFalling; }, 30));
    EXPECT_FALSE(hero->mesStartJump);
    EXPECT_TRUE(hero->myRigid->useGravity);

    // The landing is what clears checkFalling; the jump flags and the running clip are checked
    // only after it.
    ASSERT_TRUE(FramesUntil([&] { return !hero->checkFalling; }, 300));
    EXPECT_TRUE(hero->doneJumpHero);
    EXPECT_TRUE(hero->IsFinishJump());
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_NEAR(Pos().y, 0, 0.05);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
}

TEST_F(HeroTest, TheRiseSlowsToTwoThirdsOfTheJumpSpeed) {
    SpawnHero();
    // Raised before the jump, because the top is fixed when the jump starts. With the usual 5 the
    // hero would be down or hanging after 60 frames, and there would be no rise to measure.
    hero->jumpNormalHeight = 50;
    hero->MoveUp(false);
    Frames(60);
    float before = Pos().y;
    Frames(1);
    // One frame covers a sixtieth of the speed per second, here the jump speed divided by 1.5.
    EXPECT_NEAR(Pos().y - before, hero->speedJump / 1.5f / 60.0f, 1e-3);
}

TEST_F(HeroTest, AJumpRefusedInTheAirIsBufferedAndReplayedOnLanding) {
    SpawnHero();
    hero->MoveUp(false);
    Frames(5);
    hero->MoveUp(false);
    EXPECT_EQ(hero->addMoreMove, 0) << "not buffered unless asked";
    hero->MoveUp(true);
    // 3 is the code of a buffered jump; a buffered roll is 4.
    EXPECT_EQ(hero->addMoreMove, 3);
    // This wait has to come first: checkFalling is also false during the rise, so waiting for the
    // landing alone would succeed at once.
    ASSERT_TRUE(FramesUntil([&] { return hero->checkFalling; }, 300));
    // The landing replays it: a second jump starts at once.
    ASSERT_TRUE(FramesUntil([&] { return !hero->checkFalling; }, 300));
    // Landing and replay fall in the same frame, so the new jump is already under way and the
    // buffer is empty.
    EXPECT_TRUE(hero->mesStartJump);
    EXPECT_EQ(hero->addMoreMove, 0);
}

TEST_F(HeroTest, ALaneChangeDuringAJumpPlaysNoLaneClip) {
    SpawnHero();
    hero->MoveUp(false);
    hero->MoveRight(false);
    EXPECT_EQ(hero->numberLaneNew, 1);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::jumpNormal);
    // No frame has run since the jump started, so the hero is still at ground height when the lane
    // change begins.
    EXPECT_FALSE(hero->checkInAir);
    Frames(20);
    hero->MoveLeft(false);
    EXPECT_TRUE(hero->checkInAir) << "more than a unit above the ground";
}

TEST_F(HeroTest, ARollHalvesTheBodyUntilItsClipEnds) {
    SpawnHero();
    Transform* body = hero->myCollider->transform();
    hero->MoveDown(false);
    EXPECT_TRUE(hero->isDown);
    EXPECT_FLOAT_EQ(body->localScale.y, 1);
    // Halving the centre's height along with the scale keeps the feet in place: 0.5 less half of 1
    // is 0, as 1 less half of 2 was.
    EXPECT_FLOAT_EQ(body->localPosition.y, 0.5f);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::downNormal);
    EXPECT_EQ(AnimatorState(), "DownNormal");
    hero->MoveDown(true);
    EXPECT_EQ(hero->addMoreMove, 4) << "a roll during a roll is refused and buffered";

    // The clip is 0.8 s; its end event returns the hero to the run, which ends the roll and
    // replays the buffered one.
    ASSERT_TRUE(FramesUntil([&] { return hero->addMoreMove == 0; }, 120));
    // The first roll's end and the second's start are not seen apart between frames, so the
    // emptied buffer, not isDown, tells that the second roll has begun.
    EXPECT_TRUE(hero->isDown);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::downNormal);
    ASSERT_TRUE(FramesUntil([&] { return !hero->isDown; }, 120));
    EXPECT_FLOAT_EQ(body->localScale.y, 2);
    EXPECT_FLOAT_EQ(body->localPosition.y, 1);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
}

TEST_F(HeroTest, ARollInTheAirCutsTheJumpAndDives) {
    SpawnHero();
    hero->MoveUp(false);
    Frames(20);
    float height = Pos().y;
    // The dive needs real height; a roll near the ground would prove nothing about cutting the
    // jump.
    ASSERT_GT(height, 1);
    hero->MoveDown(false);
    EXPECT_FALSE(hero->mesStartJump);
    EXPECT_TRUE(hero->doneJumpHero);
    EXPECT_TRUE(hero->myRigid->useGravity);
    // The downward speed is 32.5 units a second. In 20 frames that covers over 10 units, more than
    // a normal jump's height, so the hero is down by the check below.
    EXPECT_NEAR(hero->myRigid->velocity.y, -25 * 0.65f * 2, 1e-3);
    Frames(20);
    EXPECT_NEAR(Pos().y, 0, 0.05);
}

// No frame runs between the calls, so the lane change itself must end the roll and restore the
// body's full height, without waiting for the clip's end event.
TEST_F(HeroTest, ALaneChangeEndsARoll) {
    SpawnHero();
    hero->MoveDown(false);
    hero->MoveLeft(false);
    EXPECT_FALSE(hero->isDown);
    EXPECT_FLOAT_EQ(hero->myCollider->transform()->localScale.y, 2);
}

// The lower ground at -20 lies above the height where a fall ends the run, so this fall ends in a
// landing and play goes on.
TEST_F(HeroTest, WalkingOffAnEdgeFallsToTheGroundBelowAndLands) {
    SpawnHero();
    GameObject* low = Ground(15, -20, "Low");
    (void)low;
    ground->SetActive(false);  // the piece under the hero is gone
    Frames(2);
    EXPECT_TRUE(hero->checkFalling);
    EXPECT_EQ(hero->statusHero, StatusHero::fall);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::fallNormal);
    ASSERT_TRUE(FramesUntil([&] { return !hero->checkFalling; }, 300));
    EXPECT_NEAR(Pos().y, -20, 0.05);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(HeroTest, FallingOutOfTheWorldEndsTheRun) {
    SpawnHero();
    ground->SetActive(false);
    ASSERT_TRUE(FramesUntil([&] { return Modules::statusGame == StatusGame::over; }, 600));
    EXPECT_LT(Pos().y, -50);
    // A fall out of the world skips the revive box and goes straight to game over.
    EXPECT_FALSE(hero->IsInvoking("ShowBoxSaveMe")) << "no revive offer";
    EXPECT_TRUE(Modules::gameOverDone) << "the game is over at once";
    // The state has left play: the fall does not end the game a second time.
    Modules::gameOverDone = false;
    Frames(60);
    EXPECT_FALSE(Modules::gameOverDone);
}

// With the bonus in use a fall is caught far earlier, just below -5 instead of below -50, and
// leads to the bonus effect state.
TEST_F(HeroTest, OffTheBonusRoadAFallTakesTheWayDownInsteadOfEndingTheRun) {
    SpawnHero();
    Modules::useBonus = true;
    ground->SetActive(false);
    // The count ends the loop after 240 frames if play is never left, so a failure shows in the
    // checks instead of hanging.
    int frames = 0;
    while (Modules::statusGame == StatusGame::play && frames++ < 240) Frames(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_LT(Pos().y, -5);
    // The state is looked at after each frame, and the hero falls less than a unit in one, so it
    // stops short of -6.
    EXPECT_GT(Pos().y, -6);
    EXPECT_TRUE(hero->overBonusRoad);
}

TEST_F(HeroTest, FlyingModesKeepToTheMiddleThreeLanes) {
    // Five lanes are used on purpose: the ground would allow lanes -2 and 2, so a refusal at -1
    // and 1 comes from the flight.
    SpawnHero(25);
    Modules::useRocket = true;
    PlaceInLane(-1);
    hero->MoveLeft(false);
    EXPECT_EQ(hero->numberLaneNew, -1);
    PlaceInLane(1);
    hero->MoveRight(false);
    EXPECT_EQ(hero->numberLaneNew, 1);

    // A flight started on lane 2 first moves one lane in, and flies to its absolute height.
    PlaceInLane(2);
    Modules::statusGame = StatusGame::play;
    hero->JumpHero(false);
    EXPECT_EQ(hero->numberLaneNew, 1);
    // The rocket's height is taken as it is, not added to the hero's own as in a normal jump.
    EXPECT_FLOAT_EQ(hero->maxHeightJump, hero->jumpRocketHeight);
    // A kinematic body is not moved by forces or gravity, so the flight holds its height.
    EXPECT_TRUE(hero->myRigid->isKinematic);
    EXPECT_FALSE(hero->CheckAniAllowJump());
    EXPECT_FALSE(hero->CheckAniAllowDown());
}

TEST_F(HeroTest, SneakersJumpHighUnlessSomethingLowIsOverhead) {
    SpawnHero();
    Modules::usePower = true;
    hero->MoveUp(false);
    EXPECT_NEAR(hero->maxHeightJump, 7, 0.05);
    EXPECT_FLOAT_EQ(Modules::speedSneakerJump, 0.35f);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::jumpPower);
    // Both conditions are needed: the jump has to be finished and the hero back in the running
    // state before the speed bonus is read.
    ASSERT_TRUE(
        FramesUntil([&] { return hero->IsFinishJump() && hero->statusHero == StatusHero::run; }, 600));
    EXPECT_FLOAT_EQ(Modules::speedSneakerJump, 0) << "the bonus lasts until landing";

    // Something up to 7 + 3.6 above the hero's feet is low enough to forbid the high jump.
    GameObject* roof = Obstacle({0, 10.6f, 0}, {4, 0.2f, 4});
    (void)roof;
    hero->mesAniRunNow = TypeAniRun::runNormal;
    hero->MoveUp(false);
    EXPECT_NEAR(hero->maxHeightJump, 5, 0.05);
    // Only the height drops back to the normal 5; the sneakers' speed bonus is given for the low
    // jump as well.
    EXPECT_FLOAT_EQ(Modules::speedSneakerJump, 0.35f);
}

TEST_F(HeroTest, GroundProbeFindsTerrainAndSkipsOtherHits) {
    SpawnHero();
    // The shipped pieces' ground tops out at the running surface.
    EXPECT_NEAR(hero->GetGroundNear(), 0, 1e-4);
    // Ground whose collider lies below the surface is lifted by the hero's setting.
    hero->groundProbeLift = 2.5f;
    EXPECT_NEAR(hero->GetGroundNear(), 2.5f, 1e-4);
    // An obstacle over the middle lane is passed through to the ground under it.
    Obstacle({0, 0.5f, 0}, {2, 0.2f, 2});
    // The obstacle's top is at 0.6, so a probe that stopped there would give another height.
    EXPECT_NEAR(hero->GetGroundNear(), 2.5f, 1e-4);
    ground->tag = "WaterSurface";
    // Ground tagged as a water surface is reported at its real height, without the lift.
    EXPECT_NEAR(hero->GetGroundNear(), 0, 1e-4);
    ground->SetActive(false);
    // With nothing hit the result is 0 and not the lift of 2.5, so it cannot be told from plain
    // ground at 0.
    EXPECT_FLOAT_EQ(hero->GetGroundNear(), 0);
}

TEST_F(HeroTest, TheLaneStayClockCountsEveryHalfSecondAndRestartsOnALaneChange) {
    SpawnHero();
    // Zeroed after SpawnHero, whose own frames already run the clocks.
    TaskData::countTimeStay = 0;
    TaskData::countTimeRun = 0;
    Frames(60);
    // Sixty frames hold two ticks of half a second.
    EXPECT_FLOAT_EQ(TaskData::countTimeStay, 1.0f);
    hero->MoveLeft(false);
    EXPECT_FLOAT_EQ(TaskData::countTimeStay, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(TaskData::countTimeStay, 0.5f);
    // The run clock does not restart with the lane change: 1.0 from before plus 0.5 since.
    EXPECT_FLOAT_EQ(TaskData::countTimeRun, 1.5f);
}

// A copy set up for display loses its rigid body and collider, so a restart and its frames must
// get by without them.
TEST_F(HeroTest, ADisplayOnlyCopyTakesNoPartInTheRun) {
    SpawnHero();
    hero->SetupShowMenu(1);
    Frames(1);
    EXPECT_FALSE(hero->GetComponent<Rigidbody>());
    EXPECT_FALSE(hero->myCollider);
    Vector3 before = Pos();
    hero->ReStart(3);
    // Forced on by hand: a hero taking part in the run would act on this flag in the next frames,
    // while the display copy has to keep its place.
    hero->mesStartMove = true;
    Frames(5);
    EXPECT_FLOAT_EQ(Pos().y, before.y);
    EXPECT_FLOAT_EQ(Pos().x, before.x);
    // The call returns the length of the clip it plays, 2 seconds for the menu's idle.
    EXPECT_FLOAT_EQ(hero->CallAniMenu(hero->aniIdleMenu), 2.0f);
    EXPECT_FLOAT_EQ(hero->CallAniMenu(""), 0);
}
