// Which clip each motion starts for each basic run state, and how the ends of clips bring the
// hero back to its run.
#include <algorithm>
#include <cmath>

#include "HeroFixture.h"
#include "content/run/HeroAnimator.h"
#include "state/gear/JetpackController.h"
#include "state/gear/SkisController.h"

using namespace engine;

// Clip names are read from the fields of the controller on the template, and state names from the
// animator, so the two sides are compared without spawning a hero or playing anything. A clip
// field that names no state fails here by name, while in a run it would only leave the hero in its
// previous state.
TEST_F(HeroTest, EveryClipOfTheModelIsAStateOfTheMachineAndActionsReportTheirEnd) {
    GameObject* tpl = HeroModel::BuildTemplate();
    auto* h = tpl->GetComponent<HeroController>();
    std::vector<std::string> states = HeroAnimator::StateNames();
    auto has = [&](const std::string& n) {
        return std::find(states.begin(), states.end(), n) != states.end();
    };
    // These fields hold a single clip name each. They are a selection across runs, lane changes,
    // falls, deaths and gear actions, so a new clip field has to be added here by hand to be
    // covered.
    std::vector<std::string> clips = {h->aniRunNormal,    h->aniRunMagnet,
                                      h->aniRunSkis,      h->aniRunSkisMagnet,
                                      h->aniRunRocket,    h->aniRunCable,
                                      h->aniRunJetBall,   h->aniRunSneaker,
                                      h->aniRunBoat,      h->aniRunBroom,
                                      h->aniLeftNormal,   h->aniRightNormal,
                                      h->aniLeftSkisWall, h->aniRightCableWallMagnet,
                                      h->aniFallNormal,   h->aniFallJetBall,
                                      h->aniDieFront,     h->aniDieBack,
                                      h->aniDieBackScene, h->aniDieCatch,
                                      h->aniIdleMenu,     h->aniSideLeft,
                                      h->aniSideRight,    h->aniCallSkis,
                                      h->aniFlyCamDrop,   h->aniTakeBagHoverbike,
                                      h->aniMoveUp,       h->aniDriver};
    // Some of the motions, such as jumps and rolls, hold a list of alternative clips instead of
    // one name. Each alternative must exist as a state, so whole lists are appended, through
    // pointers that avoid copying them.
    for (const auto* list :
         {&h->aniJumpNormal, &h->aniJumpPower, &h->aniJumpSkisMagnetPower, &h->aniDownNormal,
          &h->aniDownCableMagnet, &h->aniStumble, &h->aniLeftCable, &h->aniRunJumper, &h->aniFlyCamSway})
        clips.insert(clips.end(), list->begin(), list->end());
    for (const std::string& c : clips) EXPECT_TRUE(has(c)) << c;

    auto controller = HeroAnimator::Build();
    for (const engine::AnimatorState& s : controller->states) {
        // The SetFinishAnimation event is how a clip reports its end.
        bool ends = std::any_of(s.events.begin(), s.events.end(),
                                [](const AnimationEvent& e) { return e.function == "SetFinishAnimation"; });
        // The check runs both ways. A one-shot clip without the event would never report its end,
        // and a looping clip with it would report an end on each pass. For example, loop = false
        // with no such event gives false against true and fails.
        EXPECT_EQ(ends, !s.loop) << s.name;
        // The null test comes first, so a state without a pose fails the check instead of being
        // dereferenced.
        EXPECT_TRUE(s.pose && !s.pose->tracks.empty()) << s.name;
    }
}

// typeAniRun is the basic state that selects the clip, and mesAniRunNow is the state of the motion
// now playing. The test sets the first by hand and reads back the second together with the
// animator's state.
TEST_F(HeroTest, TheLaneClipFollowsTheBasicRunState) {
    struct Case {
        TypeAniRun basic;
        bool boat;
        const char* left;
        TypeAniRun leftState;
        const char* right;
    };
    // The two runSkis rows differ only in the boat flag. The boat swaps the clip from LeftSkis to
    // LeftCable, yet the motion state stays moveSkisLeft, so the state alone can't tell a boat
    // from a board.
    const Case cases[] = {
        {TypeAniRun::runNormal, false, "LeftNormal", TypeAniRun::moveNormalLeft, "RightNormal"},
        {TypeAniRun::runMagnet, false, "LeftMagnet", TypeAniRun::moveMagnetLeft, "RightMagnet"},
        {TypeAniRun::runSkis, false, "LeftSkis", TypeAniRun::moveSkisLeft, "RightSkis"},
        {TypeAniRun::runSkis, true, "LeftCable", TypeAniRun::moveSkisLeft, "RightCable"},
        {TypeAniRun::runSkisMagnet, false, "LeftSkisMagnet", TypeAniRun::moveSkisMagnetLeft,
         "RightSkisMagnet"},
        {TypeAniRun::runRocket, false, "LeftRocket", TypeAniRun::moveRocketLeft, "RightRocket"},
        {TypeAniRun::runCableMagnet, false, "LeftCableMagnet", TypeAniRun::moveCableMagnetLeft,
         "RightCableMagnet"},
        {TypeAniRun::runJetBall, false, "LeftJetBall", TypeAniRun::moveJetBallLeft, "RightJetBall"},
    };
    SpawnHero(25);
    // One hero serves all the rows. A move left followed by a move right brings the target lane
    // back to where it began, so no row pushes the hero further to one side.
    for (const Case& c : cases) {
        Modules::useBoat = c.boat;
        hero->typeAniRun = c.basic;
        hero->MoveLeft(false);
        EXPECT_EQ(AnimatorState(), c.left);
        EXPECT_EQ(hero->mesAniRunNow, c.leftState);
        hero->MoveRight(false);
        EXPECT_EQ(AnimatorState(), c.right);
    }
    // Riding the balloon has no lane clip: the state keeps what it was.
    hero->typeAniRun = TypeAniRun::balloonDriver;
    // The value left by the last row is kept for comparison, so the check shows that MoveLeft
    // writes no state at all here, whatever the state was.
    TypeAniRun before = hero->mesAniRunNow;
    hero->MoveLeft(false);
    EXPECT_EQ(hero->mesAniRunNow, before);
}

// The sneakers change the jump but not the roll: the two runNormal rows expect JumpNormal and
// JumpPower, but both roll with DownNormal. The boat changes the clip of the jump and of the roll,
// while the jump state keeps its skis name.
TEST_F(HeroTest, TheJumpAndRollClipsFollowTheBasicStateAndTheSneakers) {
    struct Case {
        TypeAniRun basic;
        bool power, boat;
        const char* jump;
        TypeAniRun jumpState;
        const char* roll;  // nullptr: no roll clip
    };
    const Case cases[] = {
        {TypeAniRun::runNormal, false, false, "JumpNormal", TypeAniRun::jumpNormal, "DownNormal"},
        {TypeAniRun::runNormal, true, false, "JumpPower", TypeAniRun::jumpPower, "DownNormal"},
        {TypeAniRun::runMagnet, false, false, "JumpMagnet", TypeAniRun::jumpMagnet, "DownMagnet"},
        {TypeAniRun::runMagnet, true, false, "JumpMagnetPower", TypeAniRun::jumpMagnetPower, "DownMagnet"},
        {TypeAniRun::runSkis, false, false, "JumpSkis", TypeAniRun::jumpSkis, "DownSkis"},
        {TypeAniRun::runSkis, true, true, "JumpBoatPower", TypeAniRun::jumpSkisPower, "DownCable"},
        {TypeAniRun::runSkisMagnet, false, true, "JumpBoatMagnet", TypeAniRun::jumpSkisMagnet,
         "DownCableMagnet"},
    };
    for (const Case& c : cases) {
        // Unlike lane changes, a jump leaves the hero in the air, so each row starts with a fresh
        // world and hero. The module values are set after RestoreDefaults, which would otherwise
        // overwrite them.
        World::Reset();
        Physics::ResetSettings();
        Modules::RestoreDefaults();
        Modules::gameGuide = "NO";
        // A revive time far in the past keeps the short grace after a revive from applying to this
        // hero.
        Modules::timeSaveMeLatest = -100;
        Modules::statusGame = StatusGame::play;
        SpawnHero();
        Modules::usePower = c.power;
        Modules::useBoat = c.boat;
        hero->typeAniRun = c.basic;
        hero->MoveUp(false);
        EXPECT_EQ(AnimatorState(), c.jump);
        EXPECT_EQ(hero->mesAniRunNow, c.jumpState);
        // No frame passes after the jump starts, so the roll is asked for in the middle of the
        // jump, and its clip must replace the jump clip at once.
        hero->MoveDown(false);
        EXPECT_EQ(AnimatorState(), c.roll);
    }
}

TEST_F(HeroTest, AJumpClipEndingInTheAirWaitsForTheFall) {
    SpawnHero();
    // The raised jump height keeps the hero climbing for longer than the clip lasts. At 60 frames
    // a second the 0.7 s clip is over after 42 frames, and the checks come at frame 60.
    hero->jumpNormalHeight = 30;
    hero->MoveUp(false);
    Frames(60);  // the 0.7 s clip has ended; the hero still rises
    EXPECT_FALSE(Modules::IsHeroAniPlaying);
    EXPECT_TRUE(hero->mesStartJump);
    // The end of the clip must not return the hero to its run while the jump is under way, so the
    // state stays at the jump until the fall begins.
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::jumpNormal);
    ASSERT_TRUE(FramesUntil([&] { return hero->checkFalling; }, 900));
    // The falling flag can be raised before the fall clip is chosen, so one more frame is given
    // before the clip is read.
    Frames(1);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::fallNormal);
    EXPECT_EQ(AnimatorState(), "FallNormal");
    EXPECT_EQ(hero->statusHero, StatusHero::fall);
}

TEST_F(HeroTest, AfterMountingABoardTheBoardRunPlaysWithoutReplayingTheSwipe) {
    SpawnHero();
    hero->typeAniRun = TypeAniRun::runSkis;
    hero->CallAniNew(hero->aniCallSkis, TypeAniRun::callSkis);
    // A jump is left waiting in addMoreMove while the mounting clip plays. When the clip ends, the
    // value must read 3 and doneJumpHero must still be true, which shows that the board run began
    // without starting that jump.
    hero->addMoreMove = HeroMotion::MoreMove::jump;
    ASSERT_TRUE(FramesUntil([&] { return hero->mesAniRunNow == TypeAniRun::runSkis; }, 120));
    EXPECT_EQ(AnimatorState(), "RunSkis");
    EXPECT_EQ(hero->addMoreMove, 3);
    EXPECT_TRUE(hero->doneJumpHero);
}

// With or without the sneakers the run state is runNormal, and only the animator's clip tells them
// apart. The flag is read when a lane change ends and the run clip is chosen again, which is why
// each half of the test makes a move after setting usePower.
TEST_F(HeroTest, TheSneakersRunUntilTheyEnd) {
    SpawnHero();
    Modules::usePower = true;
    hero->MoveLeft(false);
    ASSERT_TRUE(FramesUntil([&] { return hero->mesAniRunNow == TypeAniRun::runNormal; }, 120));
    EXPECT_EQ(AnimatorState(), "RunSneaker");
    Modules::usePower = false;
    hero->MoveRight(false);
    ASSERT_TRUE(FramesUntil([&] { return hero->mesAniRunNow == TypeAniRun::runNormal; }, 120));
    EXPECT_EQ(AnimatorState(), "RunNormal");
}

TEST_F(HeroTest, AMissingClipLeavesTheStateAndTheMotionGoesOn) {
    SpawnHero();
    // Two kinds of missing clip are tried: an empty name, and a name that the state machine does
    // not have. Both must leave mesAniRunNow alone.
    hero->aniLeftNormal.clear();
    hero->aniRightNormal = "NoSuchState";
    hero->MoveLeft(false);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
    EXPECT_TRUE(hero->mesStartMove);
    hero->MoveRight(false);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
    // One lane left and one lane right add up to lane 0, so both moves were carried out although
    // neither had a clip.
    EXPECT_EQ(hero->numberLaneNew, 0);
}

TEST_F(HeroTest, ThrownOutOfTheSceneTheCrackedScreenShowsWhenTheClipEnds) {
    SpawnHero();
    GameObject* crack = GameObject::Create("PanelCrackGlass");
    crack->SetActive(false);
    Modules::panelCrackGlass = crack;
    hero->ColliderWithBarrier(TypeFalling::backScene);
    // Half a second after the crash the clip is still playing and the panel must be hidden. The
    // wait that follows allows two more seconds for the clip to end and show it.
    Frames(30);
    EXPECT_FALSE(crack->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return crack->activeSelf(); }, 120));
}

TEST_F(HeroTest, StoppingTheGameLeavesAStillFigure) {
    SpawnHero();
    hero->SetStopGame();
    EXPECT_EQ(Modules::statusGame, StatusGame::stop);
    // Stopping shares the fallB status with being thrown out of the scene, but the clip is the
    // idle one. No delayed call may remain, or it would act on the hero after the stop.
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::idleMenu);
    EXPECT_FALSE(hero->IsInvoking());
}

TEST_F(HeroTest, PosesSwingTheLimbsOnTheRunAndTuckTheBodyInARoll) {
    // Bone transforms are read here, so the poses have to be applied. The other tests in this file
    // compare only state names and flags.
    Animator::applyPoses = true;
    SpawnHero();
    Transform* legL = hero->transform()->FindDeep("LegL");
    Transform* hips = hero->transform()->FindDeep("Hips");
    ASSERT_TRUE(legL && hips);
    // Over one 0.6 s stride the leg swings well away from where it was.
    Quaternion start = legL->localRotation;
    // For unit quaternions the dot product is the cosine of half the angle between them. It is 1
    // for equal rotations and falls as they part, so the smallest value seen marks the widest
    // swing. The absolute value is taken because q and -q are the same rotation.
    float least = 1;
    for (int i = 0; i < 36; ++i) {
        Frames(1);
        least = std::min(least, std::fabs(Quaternion::Dot(start, legL->localRotation)));
    }
    // The arc cosine of 0.95 is about 18.2 degrees, and twice that gives a swing of about 36.4
    // degrees.
    EXPECT_LT(least, 0.95f);  // at least some 35 degrees
    EXPECT_NEAR(hips->localPosition.y, 1, 0.1);

    hero->MoveDown(false);
    Frames(30);
    // The run keeps the hips between 0.9 and 1.1, so a height below 0.8 can't be mistaken for a
    // running pose.
    EXPECT_LT(hips->localPosition.y, 0.8f);
    // The flag is static and outlives this test, so it is put back for the tests that run after
    // it.
    Animator::applyPoses = false;
}

TEST_F(HeroTest, TheClipsOfEachMoveFollowTheBoardOrJetpackRidden) {
    // What the hero rides: a plain board, a hoverbike board, a boat; a broom or a rocket.
    enum class Ride { board, hoverbike, boat, broom, rocket };
    struct Case {
        Ride ride;
        bool magnet;
        const char* left;
        const char* jump;  // nullptr: flights have no jump clip
        const char* roll;
        const char* back;  // the run clip a return plays
    };
    // A hoverbike and a boat share the lane and roll clips and differ in the jump and the run, so
    // a row is told apart only by all of its clips together.
    const Case cases[] = {
        {Ride::board, false, "LeftSkis", "JumpSkis", "DownSkis", "RunSkis"},
        {Ride::hoverbike, false, "LeftCable", "JumpCable", "DownCable", "RunCable"},
        {Ride::hoverbike, true, "LeftCableMagnet", "JumpCableMagnet", "DownCableMagnet", "RunCableMagnet"},
        {Ride::boat, false, "LeftCable", "JumpBoat", "DownCable", "RunBoat"},
        {Ride::broom, false, "LeftBroom", nullptr, nullptr, "RunBroom"},
        {Ride::broom, true, "LeftBroomMagnet", nullptr, nullptr, "RunBroomMagnet"},
        {Ride::rocket, false, "LeftRocket", nullptr, nullptr, "RunRocket"},
    };
    for (const Case& c : cases) {
        // The trace number is unique for each row: a hoverbike with a magnet gives 1 * 2 + 1 = 3,
        // and a rocket without one gives 4 * 2 + 0 = 8.
        SCOPED_TRACE(static_cast<int>(c.ride) * 2 + c.magnet);
        World::Reset();
        Physics::ResetSettings();
        Modules::RestoreDefaults();
        Modules::gameGuide = "NO";
        Modules::timeSaveMeLatest = -100;
        Modules::statusGame = StatusGame::play;
        SpawnHero(25);
        GameObject* gear = GameObject::Create("Gear", World::Get().TemplateRoot());
        const bool board = c.ride == Ride::board || c.ride == Ride::hoverbike || c.ride == Ride::boat;
        if (board) {
            // A plain board and a hoverbike both run in the runSkis state, so the hero can tell
            // them apart only by this flag on the gear object it holds in mySkis.
            gear->AddComponent<SkisController>()->isHoverbike = c.ride == Ride::hoverbike;
            hero->mySkis = gear;
            Modules::useSkis = c.ride != Ride::boat;
            Modules::useBoat = c.ride == Ride::boat;
            hero->typeAniRun = c.magnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
        } else {
            // In the same way the broom and the rocket share runRocket, and isBroom on the jetpack
            // object decides between their clips.
            gear->AddComponent<JetpackController>()->isBroom = c.ride == Ride::broom;
            hero->myJetpack = gear;
            hero->typeAniRun = c.magnet ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket;
        }
        Modules::useMagnet = c.magnet;
        hero->MoveLeft(false);
        EXPECT_EQ(AnimatorState(), c.left);
        Modules::IsHeroAniPlaying = false;  // the lane clip has played out
        hero->ReturnRunBasic();
        EXPECT_EQ(AnimatorState(), c.back);
        // A null jump also means a null roll: the three flight rows have neither, so no swipe up
        // or down is tried for them.
        if (!c.jump) continue;
        hero->MoveUp(false);
        EXPECT_EQ(AnimatorState(), c.jump);
        hero->MoveDown(false);
        EXPECT_EQ(AnimatorState(), c.roll);
    }
}
