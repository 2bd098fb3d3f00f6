// The track's choice of pieces (substitutes, forced codes), its scene switches (bonus road,
// temple, back to normal), the fog layer over water, the resume point it gives for the next run
// and what it does with pieces or stored points that do not fit.
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "engine/core/Transform.h"
#include "engine/platform/Settings.h"
#include "state/SaveLoadData.h"

using namespace engine;

using Ints = std::vector<int>;

// One code is used up for each piece laid, whether or not it fits: S0 goes with position 0, Q1
// turns L1 into a substitute, X9 goes with position 2, and position 3 is laid with the list empty.
TEST_F(TrackTest, ForcedCodesPickSubstitutesOutsideTheUpcomingWindowAndAreAlwaysUsedUp) {
    // Position 1 (L1) may be replaced by Q1; Q1 lies at 3 (inside the window 1..4) and at 6.
    StartAt(0, 0, 0, "S0;Q1;X9");
    EXPECT_EQ(Positions(0), (Ints{0, 6, 2, 3})) << "Q1 comes from position 6, never from 3";
    EXPECT_EQ(track->listCodeTerrain, "") << "S0 (no candidates) and X9 (not a candidate) are used up too";

    // The second X9 falls on L1. Its own chance is 0 in the piece text, so nothing but a fitting
    // code could replace it.
    StartAt(0, 0, 0, "X9;X9");
    EXPECT_EQ(Positions(0), (Ints{0, 1, 2, 3})) << "a code that is no candidate lays the default";
}

TEST_F(TrackTest, WithoutForcedCodesTheSubstituteFollowsItsChance) {
    // The chance belongs to the piece being replaced, here L1 at position 1. At 100 it is always
    // replaced and at 0 never, which keeps the test free of luck.
    Pool(0, 1)->percentRan = 100;
    StartAt(0, 0);
    EXPECT_EQ(Positions(0), (Ints{0, 6, 2, 3}));
    Pool(0, 1)->percentRan = 0;
    StartAt(0, 0);
    EXPECT_EQ(Positions(0), (Ints{0, 1, 2, 3}));
    // With every instance of the candidate laid out or inside the window, the default is laid.
    Pool(0, 1)->percentRan = 100;
    // Renaming the instance at 6 leaves Q1 only at 3, inside the window, so even a chance of 100
    // finds nothing to lay.
    Pool(0, 6)->codeTerrain = "Z0";
    StartAt(0, 0);
    EXPECT_EQ(Positions(0), (Ints{0, 1, 2, 3}));
}

// The codes stored are those of the pieces really laid. They come back as forced codes on the next
// reset, which is why the second layout matches although the chance has been set to 0.
TEST_F(TrackTest, TheStoredResumePointBringsTheSameSubstitutesBack) {
    Pool(0, 1)->percentRan = 100;
    StartAt(0, 0);
    ASSERT_EQ(Positions(0), (Ints{0, 6, 2, 3}));
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    // The second code is Q1, the substitute, not the L1 that the scene lists there.
    EXPECT_EQ(Modules::listCodeTerrain, "S0;Q1;S0;Q1");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCodeRunTerrain", true), "S0;Q1;S0;Q1");

    Pool(0, 1)->percentRan = 0;  // chance alone would lay the default now
    track->ResetTerrain();
    EXPECT_EQ(Positions(0), (Ints{0, 6, 2, 3}));
}

TEST_F(TrackTest, ResumePointAnswers) {
    Modules::mainCharacter = GameObject::Create("Hero");
    Modules::mainCharacter->AddComponent<FakeHero>()->ground = 1.5f;
    struct Case {
        const char* what;
        int position;
        float z;
        bool tutorial;
        float expectPosition, expectZ, expectGround;
        const char* codes;
    };
    // The rear position is the next entry to lay minus the four pieces shown. Starting at 8 lays
    // 8, 9, 0 and 1, so the next is 2, and 2 - 4 = -2 wraps by the pool's 10 entries to 8. Pieces
    // are placed by their centres: with the 30 long Q1 at -1 the second piece begins at 14, with
    // Q1 at 1 it begins at 16, and the answers differ between the two.
    const Case cases[] = {
        {"all shown in the menu", 2, -3, false, 2, -3, 1.5f, "S0;Q1;S0;S0"},
        {"a negative position wraps by the pool", 8, 0, false, 8, 0, 1.5f, "W1;S0;S0;L1"},
        // N1 at 7 cannot open a run: back to Q1 at 6.
        {"a rear piece the menu cannot show", 7, 0, false, 6, 0, 0, ""},
        // Q1 at 6 then N1 at 7, whose near end is already close: the layout is kept.
        {"an unshowable second piece close by", 6, -1, false, 6, 0, 0, "Q1;N1;W1;S0"},
        {"an unshowable second piece still far", 6, 1, false, 6, 1, 1.5f, "Q1;N1;W1;S0"},
    };
    for (const Case& c : cases) {
        StartAt(0, c.position, c.z);
        TrackProgress p = track->GetTrackProgress();
        EXPECT_EQ(p.typeIndex, 0) << c.what;
        EXPECT_EQ(p.pieceIndex, c.expectPosition) << c.what;
        EXPECT_FLOAT_EQ(p.runPoint, c.expectZ) << c.what;
        EXPECT_FLOAT_EQ(p.heroPoint, c.expectGround) << c.what;
        EXPECT_EQ(p.codes, c.codes) << c.what;
    }

    // In the tutorial a negative position wraps by the pieces it cycles through.
    StartAt(0, 0);
    Modules::gameGuide = "YES";
    // With four pieces shown this makes the position 1 - 4 = -3. The pool's 10 entries wrap it to
    // 7, the tutorial's shorter cycle to 1.
    track->runCodeTerrain = 1;
    EXPECT_EQ(track->GetPointRunTerrain().pieceIndex, 1);
    Modules::gameGuide = "NO";
    EXPECT_EQ(track->GetPointRunTerrain().pieceIndex, 7);
}

// Only entry 9 may open a run. The search goes back from 5 to 0 and does not wrap round to 9, so
// the answer is -1, and UpdateIndexRunTerrain then leaves both Modules and the settings untouched.
TEST_F(TrackTest, NoShowablePieceBehindMeansNoResumePointIsStored) {
    for (int i = 0; i < 10; ++i) Pool(0, i)->supportMenu = i == 9;
    StartAt(0, 5);
    EXPECT_EQ(track->GetPointRunTerrain().pieceIndex, -1);
    Modules::indexRunTerrain = 3;
    Modules::listCodeTerrain = "keep";
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexRunTerrain, 3) << "the previous resume point stays";
    EXPECT_EQ(Modules::listCodeTerrain, "keep");
    EXPECT_FALSE(Settings::HasKey("SaveIndexRunTerrain"));
}

// The running speed is put aside in oldSpeedGame because speedGame itself is used for the backward
// ride, which starts from 0.
TEST_F(TrackTest, BonusRoadIsLaidBackwardsAtSpeedZeroAndGrowsAfterTheChestShows) {
    StartAt(0, 0);
    Modules::speedGame = 0.8f;
    track->SetBonusScene();
    EXPECT_EQ(track->indexScenesNow, 2);
    EXPECT_EQ(track->oldIndexScenesNow, 0);
    EXPECT_EQ(track->runFront, -1);
    EXPECT_FLOAT_EQ(track->oldSpeedGame, 0.8f);
    EXPECT_EQ(Modules::speedGame, 0);
    EXPECT_EQ(track->maxShowTerrainBack, 5);
    EXPECT_EQ(Positions(2), (Ints{5, 4, 3, 2, 1})) << "from the last entry, one more than usual";
    // Neighbours lie half of each length apart: the 20 long L1 and a 10 long S0 give 10 + 5 = 15,
    // and two S0 give 10.
    const std::vector<float> zs{0, -15, -25, -35, -45};
    EXPECT_EQ(Zs(), zs) << "each piece behind the one before";
    EXPECT_EQ(track->runCodeTerrain, 0);
    EXPECT_EQ(fog->resets.back(), false);

    // Outside play nothing scrolls, but the growth runs: 0.75 every 0.25 s from 1.5 s on.
    Frames(89);
    EXPECT_EQ(Modules::speedGame, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.75f);
    Frames(60 * 4);
    EXPECT_FLOAT_EQ(Modules::speedGame, 10.5f) << "14 steps, then it stops at 10 or more";
    EXPECT_FALSE(track->IsInvoking("UpdateSpeedBack"));
}

TEST_F(TrackTest, BonusRoadTurnsRoundOnceItsFirstEntryIsLaid) {
    GameObject* parent = GameObject::Create("ParentTextEffect");
    Ref<GameObject> stale = GameObject::Create("OldText", parent->transform());
    Modules::parentTextEffect = parent;
    Modules::parentShowHide = GameObject::Create("ShowHide");
    // Kept under the template root because the track shows a copy of it, which is looked for under
    // ParentTextEffect below.
    GameObject* text = GameObject::Create("TextRoadBonus", World::Get().TemplateRoot());
    text->AddComponent<FakeTextEffect>();
    Modules::textRoadBonus = {text};

    StartAt(0, 0);
    Modules::speedGame = 0.8f;
    Modules::useBonus = true;
    track->SetBonusScene();
    Modules::statusGame = StatusGame::play;
    // Set by hand so the road scrolls at full pace at once, without waiting for the growth.
    Modules::speedGame = 10;
    int frames = 0;
    Modules::speedPercentHero = 0.5f;
    // The frame limit turns a road that never comes round into a failed assertion instead of an
    // endless loop.
    while (!Modules::startBonusRoad && frames < 2000) {
        EXPECT_EQ(Modules::scorePlayer, 0) << "no score while the road is shown backwards";
        Frame(1.0 / 60);
        ++frames;
        if (!Modules::startBonusRoad) {
            EXPECT_FLOAT_EQ(Modules::speedGameNow, Modules::speedGame) << "no terms, no cap";
        }
    }
    ASSERT_TRUE(Modules::startBonusRoad);
    EXPECT_EQ(track->runFront, 1);
    // The speed from before the bonus road is back, and the repeating growth is cancelled so that
    // it cannot raise this speed again.
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.8f);
    EXPECT_FALSE(track->IsInvoking("UpdateSpeedBack"));
    EXPECT_EQ(Positions(2), (Ints{0, 1, 2, 3, 4})) << "reversed, then one piece forward";
    const std::vector<float> z = Zs();
    // Strictly rising z shows that the pieces now lie in running order, each ahead of the one
    // before.
    for (size_t i = 1; i < z.size(); ++i) EXPECT_GT(z[i], z[i - 1]);
    // The praise texts are checked one frame after the turn, when the old one is gone and the new
    // copy is the parent's only child.
    Frame(1.0 / 60);
    EXPECT_FALSE(stale) << "the old praise text is gone";
    ASSERT_EQ(parent->transform()->childCount(), 1);
    auto* shown = parent->transform()->GetChild(0)->gameObject()->GetComponent<FakeTextEffect>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->hideObjects.get(), Modules::parentShowHide.get());

    // The road runs forward to its end and no further.
    track->runCodeTerrain = 6;
    const size_t laid = track->listShowTerrain.size();
    // 6 is one past the last of the six entries. A normal scene would wrap to its first entry
    // here, as the resume point cases show.
    track->AddNewTerrain(false);
    EXPECT_EQ(track->listShowTerrain.size(), laid) << "a special scene simply ends";
}

TEST_F(TrackTest, TempleAndTheWayBackToANormalScene) {
    Modules::panelFakeCity = GameObject::Create("FakeCity");
    Modules::panelFakeTemple = GameObject::Create("FakeTemple");
    Modules::colorFogTemple = Color{0.5f, 0.4f, 0.3f};
    Modules::skyTemple = std::make_shared<Material>();
    StartAt(0, 2);
    Modules::speedGame = 0.9f;
    track->SetTempleScene();
    EXPECT_EQ(track->indexScenesNow, 3);
    EXPECT_EQ(track->oldIndexScenesNow, 0);
    // The speed from before the temple is kept apart from the raised one that is now in use.
    EXPECT_FLOAT_EQ(Modules::speedTempleRunBefore, 0.9f);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.1f);
    EXPECT_EQ(Positions(3), (Ints{0, 1, 2, 3}));
    EXPECT_FALSE(Modules::panelFakeCity->activeSelf());
    EXPECT_TRUE(Modules::panelFakeTemple->activeSelf());
    EXPECT_EQ(RenderSettings::fogColor, Modules::colorFogTemple);
    EXPECT_EQ(Modules::distanceFogTempleX, 70);
    EXPECT_EQ(Modules::distanceFogTempleY, 50);
    EXPECT_EQ(sky->material, Modules::skyTemple) << "the sky's turn gets the scene's sky";

    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 0) << "back to the scene before the temple";
    EXPECT_EQ(track->oldIndexScenesNow, -1);
    // The temple laid its entries 0 to 3 and left the counter at 4, so the normal scene goes on
    // from 4 and not from the 6 it had reached before the temple.
    EXPECT_EQ(Positions(0), (Ints{4, 5, 6, 7})) << "the position is kept";
    EXPECT_FLOAT_EQ(Zs()[0], 0);
    EXPECT_TRUE(Modules::panelFakeCity->activeSelf());
    EXPECT_FALSE(Modules::panelFakeTemple->activeSelf());
    EXPECT_EQ(Modules::distanceFogTempleX, 0);
    EXPECT_EQ(fog->resets.back(), false);
}

// No special scene was entered, so there is none to go back to. The draw leaves out the current
// scene, and with 0 and 1 in the list only 1 remains.
TEST_F(TrackTest, SetNewSceneWithNoSceneToReturnToDrawsAnotherNormalScene) {
    StartAt(0, 0);
    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 1);
    // A scene shorter than the pieces shown at once lays each of its pieces once.
    EXPECT_EQ(Positions(1), (Ints{0, 1}));

    // With no other normal scene the draw cannot go on for ever: the scene stays.
    track->listIndexScenesNormal = {1};
    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 1);
    // An empty list must be survived as well: there is nothing to draw from, so the current scene
    // is kept.
    track->listIndexScenesNormal.clear();
    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 1);
}

TEST_F(TrackTest, FogLayerFollowsWaterPiecesForOneMorePiece) {
    GameObject* layer = GameObject::Create("FakeFogWater");
    layer->transform()->SetPosition({2, 0, 7});
    track->fakeFogWater = layer;
    // With one piece laid at a time, the water piece is the latest after the scene starts, and
    // each AddNewTerrain call moves exactly one piece past it.
    track->originMaxShowFront = 1;  // the temple opens with its water piece

    Modules::reducedEffect = 0;
    track->SetTempleScene();
    EXPECT_TRUE(layer->activeSelf());
    // Only the height comes from the piece's fog-water value of -3; x and z stay where the layer
    // was.
    EXPECT_EQ(layer->transform()->position(), (Vector3{2, -3, 7}));
    EXPECT_TRUE(Modules::waterTerrain);
    track->AddNewTerrain(false);
    EXPECT_TRUE(layer->activeSelf()) << "kept over the piece after the water";
    // The flag drops with the first dry piece, one piece earlier than the layer is hidden.
    EXPECT_FALSE(Modules::waterTerrain);
    track->AddNewTerrain(false);
    EXPECT_FALSE(layer->activeSelf());

    Modules::reducedEffect = 1;
    track->SetTempleScene();
    EXPECT_FALSE(layer->activeSelf()) << "reduced effects show no fog layer";
}

TEST_F(TrackTest, StoredPointsThatDoNotFitThePiecesStartTheTrackAfresh) {
    struct Case {
        int scene, position;
    };
    // A scene beyond the pool, a negative scene and a negative position are each refused as a
    // whole: the stored z of 12 is dropped too, so the first piece lies at 0.
    for (const Case c : {Case{99, 3}, Case{-1, 0}, Case{0, -4}}) {
        StartAt(c.scene, c.position, 12, "Q1");
        EXPECT_EQ(track->indexScenesNow, 0);
        EXPECT_EQ(Positions(0), (Ints{0, 1, 2, 3})) << c.scene << "/" << c.position;
        EXPECT_FLOAT_EQ(Zs()[0], 0);
    }
}

TEST_F(TrackTest, WithoutPoolsTheTrackLaysNothingAndTheRunGoesOn) {
    GameObject* other = GameObject::Create("OtherCamera");
    // Cleared before the second track is added, so that track starts with no pool to take.
    Modules::poolTerrains = nullptr;
    auto* lonely = other->AddComponent<TerrainController>();
    lonely->ResetTerrain();
    EXPECT_TRUE(lonely->listShowTerrain.empty());
    Modules::statusGame = StatusGame::over;
    Frames(2);
    EXPECT_TRUE(Modules::runGameOverEffect) << "nothing to slide: the game over is not held up";
    // Without pieces the answer is position 0, not the -1 given when no piece laid or behind can
    // open a run.
    EXPECT_EQ(lonely->GetPointRunTerrain().pieceIndex, 0);
}
