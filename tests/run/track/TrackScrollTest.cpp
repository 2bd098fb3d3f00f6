// The track in a run: laying out from the resume point, the scroll, recycling, the run speed
// with its growth and cap, the score and its milestones, the game-over slide and the crossroads.
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

using namespace engine;

using Ints = std::vector<int>;

TEST_F(TrackTest, ResetTerrainLaysTheRunOutFromTheResumePointAndWrapsTheSequence) {
    // The reset reaches the panel only through the label's parent, so the label has to hang under
    // an inactive panel for the later activeSelf check to prove anything.
    GameObject* panel = GameObject::Create("PanelWorld");
    panel->SetActive(false);
    Modules::textWorldScore = GameObject::Create("TextWorldScore", panel->transform())->AddComponent<Label>();

    StartAt(0, 8, -5);
    // The sequence has ten pieces here, so starting at 8 wraps after 9. The z values are centres:
    // piece 0 is 10 long and piece 1 is 20 long, which puts them 5 + 10 = 15 apart, at 15 and 30.
    EXPECT_EQ(Positions(0), (Ints{8, 9, 0, 1}));
    // End to end: each piece starts where the one before it ends.
    const std::vector<float> expected{-5, 5, 15, 30};
    EXPECT_EQ(Zs(), expected);
    // The index of the piece to lay next: 0 and 1 were the last ones laid, so 2 follows.
    EXPECT_EQ(track->runCodeTerrain, 2);
    for (const auto& piece : track->listShowTerrain) EXPECT_TRUE(piece->gameObject()->activeSelf());
    EXPECT_FALSE(Modules::waterTerrain) << "the last laid piece is not water";
    EXPECT_TRUE(track->IsInvoking("UpdateSpeedMap"));
    EXPECT_TRUE(panel->activeSelf()) << "the distance to the weekly top shows again";
    EXPECT_EQ(fog->resets, std::vector<bool>{true});

    // A second reset hands every piece back before laying out again.
    auto first = track->listShowTerrain;
    // Starting at 2 shows pieces 2 to 5, none of which was in the first layout. Piece 8, held in
    // first[0], can therefore only be inactive if the reset handed it back; a piece used in both
    // layouts would be active again.
    StartAt(0, 2);
    EXPECT_EQ(Positions(0), (Ints{2, 3, 4, 5}));
    EXPECT_FALSE(first[0]->gameObject()->activeSelf());
}

TEST_F(TrackTest, ScrollMovesEveryPieceBySpeedTimesFrameTimeOnlyWhileTheRunMoves) {
    struct Case {
        StatusGame status;
        bool moves;
    };
    const Case cases[] = {{StatusGame::menu, false},       {StatusGame::start, false},
                          {StatusGame::play, true},        {StatusGame::flyScene, false},
                          {StatusGame::bonusEffect, true}, {StatusGame::stop, false}};
    for (const Case& c : cases) {
        StartAt(0, 0);
        Modules::statusGame = c.status;
        Modules::speedGame = 1.0f;
        Modules::speedAddMoreUse = 2.0f;
        const std::vector<float> before = Zs();
        Frame(0.05);
        // A moving case shifts by 0.75 * 1 * 2 * 0.05 = 0.075 units. Every piece must shift by the
        // same amount, or gaps would open between them.
        const float d = c.moves ? 0.75f * 1.0f * 2.0f * 0.05f : 0.0f;
        const std::vector<float> after = Zs();
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_NEAR(after[i], before[i] - d, 1e-5)
                << "status " << static_cast<int>(c.status) << " piece " << i;
    }

    // The backdrop of a special scene's way down holds the track until the way down is done.
    StartAt(0, 0);
    Modules::statusGame = StatusGame::play;
    // While this backdrop object is set, play status alone does not move the track;
    // runAffterDownBonus has to be true as well. The two frames below differ only in that flag.
    Modules::panelBGEffectBonus = GameObject::Create("BGEffectBonus");
    float z = Zs()[0];
    Frame(0.05);
    EXPECT_FLOAT_EQ(Zs()[0], z);
    Modules::runAffterDownBonus = true;
    Frame(0.05);
    EXPECT_LT(Zs()[0], z);
}

TEST_F(TrackTest, TheRearPieceIsRecycledExactlyAtItsLimitAndOnlyOneAFrame) {
    StartAt(0, 0);
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 0;  // the pieces stay where the test puts them
    TerrainInformation* rear = track->listShowTerrain[0].get();
    const float limit = -0.5f * rear->lengthTerrain - track->destanShowMore;  // -20 for a 10-long piece

    // The nearest float above -20, so the pair of checks pins the comparison: this value stays,
    // and -20 itself is recycled.
    rear->transform()->SetPosition({0, 0, std::nextafter(limit, 0.0f)});
    Frame(0.05);
    EXPECT_EQ(Positions(0), (Ints{0, 1, 2, 3})) << "just in front of the limit it stays";

    rear->transform()->SetPosition({0, 0, limit});
    // The second piece is 20 long, so its own limit is -10 - 15 = -25 and -100 is far past it. It
    // still has to wait for the next frame, because one frame takes only the rear piece.
    track->listShowTerrain[1]->transform()->SetPosition({0, 0, -100});
    const float front = Zs().back();
    Frame(0.05);
    EXPECT_FALSE(rear->gameObject()->activeSelf());
    EXPECT_EQ(Positions(0), (Ints{1, 2, 3, 4})) << "one piece a frame, even when two are past";
    // Centres lie half of each length apart, so the new piece 4 lands 15 + 5 = 20 beyond piece 3.
    EXPECT_FLOAT_EQ(Zs().back(), front + 0.5f * 30 + 0.5f * 10) << "after the 30-long piece at the front";
    EXPECT_TRUE(track->listShowTerrain.back()->startReset) << "a recycled piece re-arms over later frames";
    Frame(0.05);
    EXPECT_EQ(Positions(0), (Ints{2, 3, 4, 5}));
}

TEST_F(TrackTest, EffectiveSpeedAddsTheSharesOfTheBaseAndIsCutOnlyAboveTheCap) {
    struct Case {
        float base;
        bool skis;
        float hero, board, jetpack, boat, sneaker, arrow;
        float expected;
    };
    // Shares add up before they scale the base: 0.1 and 0.2 give 1.3, not 1.1 * 1.2 = 1.32. Riding
    // skis is worth 0.18 by itself, and the board's share counts even while useSkis is false.
    const Case cases[] = {
        {1.0f, false, 0, 0, 0, 0, 0, 0, 1.0f},        {1.0f, true, 0, 0, 0, 0, 0, 0, 1.18f},
        {1.0f, false, 0.1f, 0.2f, 0, 0, 0, 0, 1.3f},  {1.0f, false, 0, 0, 0.1f, 0.1f, 0, 0, 1.2f},
        {1.0f, false, 0, 0, 0, 0, 0.35f, 0.1f, 1.4f},  // 1.45 is cut
        {1.4f, false, 0, 0, 0, 0, 0, 0, 1.4f},         // equal to the cap is kept
    };
    for (const Case& c : cases) {
        StartAt(0, 0);
        Modules::statusGame = StatusGame::play;
        Modules::speedGame = c.base;
        Modules::useSkis = c.skis;
        Modules::speedPercentHero = c.hero;
        Modules::speedPercentSkis = c.board;
        Modules::speedPercentJetpack = c.jetpack;
        Modules::speedBoatUp = c.boat;
        Modules::speedSneakerJump = c.sneaker;
        Modules::speedBuleArrow = c.arrow;
        Frame(0.05);
        EXPECT_FLOAT_EQ(Modules::speedGameNow, c.expected) << "base " << c.base;
    }
    // All shares are still zero from the last row, so the effective speed is the base itself. The
    // comparison is exact here: a speed equal to the cap must come through unchanged, without even
    // a rounding difference.
    Modules::maxSpeedGame = 1.4f;
    Modules::speedGame = 1.4f;
    Frame(0.05);
    EXPECT_EQ(Modules::speedGameNow, Modules::maxSpeedGame);
}

TEST_F(TrackTest, BaseSpeedGrowsEveryPeriodInPlayAndStopsForTheRunOnceAboveTheCap) {
    StartAt(0, 0);
    Modules::statusGame = StatusGame::menu;
    // Growth runs on a three-second beat, and the extra frame makes sure the first beat has fired.
    // In the menu that beat adds nothing but must schedule the next one, or the speed would never
    // grow once play begins.
    Frames(3 * 60 + 1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.65f) << "no growth outside play";
    EXPECT_TRUE(track->IsInvoking("UpdateSpeedMap")) << "but the growth goes on waiting";
    Modules::statusGame = StatusGame::play;
    Frames(3 * 60);
    // One beat in play adds 0.001 to the base.
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.651f);

    Modules::speedGame = 1.5f;
    // The pending call has to go first: UpdateSpeedMap is called directly, and an older call still
    // waiting would make IsInvoking true even though the capped call scheduled nothing.
    track->CancelInvoke("UpdateSpeedMap");
    track->UpdateSpeedMap();
    EXPECT_FLOAT_EQ(Modules::speedGame, Modules::maxSpeedGame);
    EXPECT_FALSE(track->IsInvoking("UpdateSpeedMap"));
    // A later milestone raises the cap, not the base speed.
    Modules::maxSpeedGame = 2.0f;
    // Seven seconds would hold two beats, so a loop still alive under the raised cap would have
    // moved the speed off 1.4.
    Frames(7 * 60);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.4f);

    // A new run has exactly one growth loop, whatever was pending.
    track->ResetTerrain();
    // Two resets in a row would leave two loops if the second did not cancel the first, and one
    // beat would then give 1.002 instead of 1.001.
    track->ResetTerrain();
    Modules::speedGame = 1.0f;
    Frames(3 * 60 + 1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.001f);
}

TEST_F(TrackTest, ScoreIsTheScrollTimesPointsTimesMultiplierOutsideTheTutorial) {
    StartAt(0, 0);
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1.0f;
    Modules::xPointPlayer = 3;
    track->pointBySpeed = 2.0f;
    Frame(0.05);
    // The frame scrolls 0.75 * 0.05 = 0.0375 units; 2 points a unit and a multiplier of 3 make
    // 0.225.
    EXPECT_NEAR(Modules::scorePlayer, 0.75f * 0.05f * 2.0f * 3.0f, 1e-6);

    Modules::gameGuide = "YES";
    const float before = Modules::scorePlayer;
    Frame(0.05);
    EXPECT_EQ(Modules::scorePlayer, before);
}

TEST_F(TrackTest, MilestonesRaiseTheCapOneAFrame) {
    struct Case {
        float score;
        int mark;
        float cap;
    };
    // The first milestone counts as reached at exactly 100000. Speed is zero in these cases, so
    // scrolling adds nothing and the score stays on the chosen side of the threshold.
    const Case cases[] = {{99999.9f, 0, 1.4f}, {100000, 1, 1.4f * 1.1f}};
    for (const Case& c : cases) {
        StartAt(0, 0);
        Modules::maxSpeedGame = 1.4f;
        Modules::statusGame = StatusGame::play;
        Modules::speedGame = 0;
        Modules::scorePlayer = c.score;
        Frame(0.05);
        EXPECT_EQ(track->indexMarkPoint, c.mark) << c.score;
        EXPECT_FLOAT_EQ(Modules::maxSpeedGame, c.cap) << c.score;
    }
    StartAt(0, 0);
    Modules::maxSpeedGame = 1.4f;
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 0;
    Modules::scorePlayer = 600000;
    Frame(0.05);
    EXPECT_EQ(track->indexMarkPoint, 1) << "past three milestones at once: one raise this frame";
    EXPECT_FLOAT_EQ(Modules::maxSpeedGame, 1.4f * 1.1f);
    // Frames two and three take the remaining milestones, with factors 1.1 and 1.05. The fourth
    // finds none left to take at 600000, so the mark stays at 3 and the cap at about 1.779.
    Frame(0.05);
    Frame(0.05);
    Frame(0.05);
    EXPECT_EQ(track->indexMarkPoint, 3);
    EXPECT_FLOAT_EQ(Modules::maxSpeedGame, 1.4f * 1.1f * 1.1f * 1.05f);
}

TEST_F(TrackTest, TheTutorialCyclesThroughTheFirstPiecesOfTheScene) {
    // Set before StartAt, because the layout itself depends on it: without the guide, point 6
    // would be a valid place to resume.
    Modules::gameGuide = "YES";
    StartAt(0, 6);  // a stored point beyond the tutorial's pieces starts it over
    EXPECT_EQ(Positions(0), (Ints{0, 1, 2, 3}));
    Modules::statusGame = StatusGame::play;
    // At the 0.075 units a frame of the scroll test, 60 frames would cover only 4.5 units, and the
    // first piece needs 20 to be recycled. The larger value brings the pieces round within the
    // loop.
    track->numEditSpeed = 200;
    std::vector<int> laid;
    for (int i = 0; i < 60; ++i) {
        Frame(0.05);
        laid.push_back(Positions(0).back());
    }
    for (int p : laid) EXPECT_LT(p, 4);
    EXPECT_NE(std::find(laid.begin(), laid.end(), 0), laid.end()) << "the first piece comes round again";
    EXPECT_EQ(Modules::scorePlayer, 0);
}

TEST_F(TrackTest, GameOverSlidePushesTheWorldAQuarterUnitAFrameUntilThreeUnitsAreDone) {
    StartAt(0, 0, -4);
    Modules::statusGame = StatusGame::over;
    const double dts[] = {0.01, 0.05, 0.1};
    int frames = 0;
    // The frame limit keeps a slide that never finishes from hanging the test; the count is
    // checked after the loop.
    while (!Modules::runGameOverEffect && frames < 100) {
        Frame(dts[frames % 3]);
        ++frames;
        EXPECT_NEAR(Zs()[0], -4 + 0.25f * frames, 1e-4) << "per frame, whatever the frame time";
    }
    EXPECT_TRUE(Modules::getPointFirst);
    EXPECT_FLOAT_EQ(track->pointFirst, -4);
    // Twelve steps of 0.25 make exactly 3, which does not end the slide yet. The thirteenth step
    // still moves the world, so the first piece stops at -4 + 3.25 = -0.75.
    EXPECT_EQ(frames, 13) << "three units are reached after 12 frames and passed on the 13th";
    const float z = Zs()[0];
    Frame(0.05);
    EXPECT_FLOAT_EQ(Zs()[0], z) << "the slide happens once";
}

TEST_F(TrackTest, CrossroadsBringsThePieceToTheHeroThenTurnsTheWorld) {
    StartAt(0, 0);
    Modules::statusGame = StatusGame::play;
    TerrainInformation* crossing = track->listShowTerrain[2].get();  // z 30
    GameObject* rotate = GameObject::Create("Rotate", crossing->transform());
    crossing->objectRotate = rotate;
    // Its trigger reaches back to the hero on the left side.
    GameObject* trigger = GameObject::Create("CrossroadsTrigger", crossing->transform());
    // Relative to the piece at z 30 this is world z 5, and the depth of 20 stretches the box back
    // past the hero at z 0. As a child, the trigger travels with its piece.
    trigger->transform()->localPosition = {-5, 1, -25};
    trigger->transform()->localScale = {2, 2, 20};
    trigger->AddComponent<BoxCollider>()->isTrigger = true;
    trigger->AddComponent<Crossroads>()->terrainCrossroads = crossing->gameObject();

    EXPECT_FALSE(TerrainController::CheckCrossroads({0, 1, 0}, Vector3::right())) << "nothing on the right";
    ASSERT_TRUE(TerrainController::CheckCrossroads({0, 1, 0}, Vector3::left()));
    EXPECT_TRUE(Modules::moveCrossroads);
    EXPECT_TRUE(Modules::leftCrossroads);
    EXPECT_EQ(Modules::terrainCrossroads.get(), crossing->gameObject());
    EXPECT_EQ(Modules::rotateCrossroads.get(), rotate);
    // The distance the crossing has to travel to the origin, and later the amount by which the
    // other pieces are shifted.
    EXPECT_FLOAT_EQ(Modules::detalTerrain, 30);
    const std::vector<float> before = Zs();

    Frame(0.05);
    EXPECT_NEAR(Zs()[2], 30 - 4, 1e-4) << "80 units a second toward the origin";
    EXPECT_FLOAT_EQ(Zs()[0], before[0]) << "nothing else scrolls meanwhile";
    // At 4 units a frame, 30 units take eight frames, the last one cut short so that the piece
    // stops at exactly 0.
    for (int i = 0; i < 10 && Modules::moveCrossroads; ++i) Frame(0.05);
    EXPECT_FALSE(Modules::moveCrossroads);
    EXPECT_EQ(Zs()[2], 0);
    // The other pieces stood still during the approach and make up the full 30 units by its end,
    // which restores their spacing to the crossing.
    EXPECT_FLOAT_EQ(Zs()[0], before[0] - 30);
    EXPECT_FLOAT_EQ(Zs()[3], before[3] - 30);

    for (int i = 0; i < 10 && Modules::runCrossroads; ++i) Frame(0.05);
    EXPECT_FALSE(Modules::runCrossroads);
    EXPECT_NEAR(rotate->transform()->localEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(Modules::scorePlayer, 0) << "no score while the world turns";

    // A right turn from straight ahead reads its yaw 0 as 360, so a still frame does not end it.
    rotate->transform()->SetLocalEulerAngles({0, 0, 0});
    // These flags start the turning stage directly, with no trigger check and no approach.
    Modules::leftCrossroads = false;
    Modules::runCrossroads = true;
    // With no time passing the yaw stays 0. Taken as plain 0 it would already be below the target
    // of 270 and the turn would end at once.
    Time::SetTimeScale(0);
    Frame(0.05);
    EXPECT_TRUE(Modules::runCrossroads);
    // The time scale is global, so it has to be restored for the loop below and for later tests.
    Time::SetTimeScale(1);
    int frames = 0;
    while (Modules::runCrossroads && frames < 20) {
        Frame(0.05);
        ++frames;
    }
    // 360 goes to 340, 320, 300, 280, and the fifth step would reach 260 but is held at 270.
    EXPECT_EQ(frames, 5) << "20 degrees a frame down to 270";
    EXPECT_NEAR(rotate->transform()->localEulerAngles().y, 270, 1e-3);
}
