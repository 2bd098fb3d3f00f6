// Piece templates and the re-arming of a pooled piece each time it is laid out again.
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "run/scenery/CheckActiveMain.h"
#include "run/track/PieceBuilder.h"
#include "run/track/PieceSlot.h"
#include "run/track/TerrainInformation.h"
#include "state/Modules.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Pieces written as text are parsed by PieceData, built by PieceBuilder into an inactive template
// and copied under a pool object. GetStart then fills the copy's lists of insteads and displays,
// and Restart arms them for the next pass, at once or spread over frames. The tests disturb those
// lists and follow the arming through each slot's armCount, while others read the template
// directly or put hooks in place of the slots. The closing part uses no pieces: it checks that
// switching the main content off and on carries over to the pool object held in Modules.
class TerrainInformationTest : public BarePiecesTest {
  protected:
    // A laid-out copy of the piece, as the pool makes it.
    static TerrainInformation* Instance(const std::string& pieceText) {
        PieceBundle b;
        std::string error;
        // EXPECT is used because the ASSERT macros need a function that returns void. When no
        // piece comes out of the text, at(0) below throws instead of reading past an empty list.
        EXPECT_TRUE(PieceData::Parse(pieceText, "test", b, error)) << error;
        GameObject* tmpl = PieceBuilder::BuildTemplate(b.pieces.at(0));
        GameObject* pool = GameObject::Create("Pool");
        GameObject* copy = Instantiate(tmpl, pool->transform());
        auto* info = copy->GetComponent<TerrainInformation>();
        // Called by hand so that the lists are filled when the copy is returned, without stepping
        // a frame.
        info->GetStart();
        return info;
    }
};

// Yields 10 insteads and 30 displays: the 20 magnets plus the 10 coins of the row, each coin being
// a display of its own. An item marked "instead" is not among the displays.
std::string ManyObjectsPiece() {
    std::string text = "piece \"Busy\"\n\tcode B\n\tlength 60\n";
    for (int i = 0; i < 10; ++i) text += "\titem key 0 0 " + std::to_string(i) + " instead\n";
    for (int i = 0; i < 20; ++i) text += "\titem magnet 0 0 " + std::to_string(i) + "\n";
    text += "\tcoins 0 0.5 -20 10\n";
    return text;
}

TEST_F(TerrainInformationTest, SpreadRearmingTakesTwoStepsAFrame) {
    TerrainInformation* info = Instance(ManyObjectsPiece());
    ASSERT_EQ(info->listInsteads.size(), 10u);
    ASSERT_EQ(info->listDisplays.size(), 30u);
    ASSERT_EQ(info->listOriginPointDisplays.size(), 30u);

    // What the last pass left behind: an instead shown, a display moved and hidden.
    GameObject* instead = info->listInsteads[3].get();
    instead->SetActive(true);
    GameObject* display = info->listDisplays[5].get();
    Vector3 origin = info->listOriginPointDisplays[5];
    // The offset differs from zero on each axis, so a reset that missed one of them would fail the
    // comparison with origin.
    display->transform()->localPosition = origin + Vector3{3, 1, -7};
    display->SetActive(false);
    // The last display is armed by the final step, so its armCount tells exactly when the whole
    // pass is over.
    auto* lastSlot = info->listDisplays.back()->GetComponent<PieceSlot>();
    ASSERT_NE(lastSlot, nullptr);

    // The pass has 10 + 1 + 30 = 41 steps. At two a frame, 20 frames do 40 of them and leave the
    // last display, which the 21st frame arms.
    info->Restart(true);
    EXPECT_TRUE(info->startReset);
    Frames(20);
    EXPECT_TRUE(info->startReset);
    EXPECT_EQ(lastSlot->armCount, 0) << "10 insteads, a switch and 30 displays need 21 frames";
    Frames(1);
    EXPECT_EQ(lastSlot->armCount, 1);
    EXPECT_FALSE(info->startReset);
    // Both progress counters are back at 0 when the pass ends, so the next one starts from the
    // first instead.
    EXPECT_EQ(info->runReset, 0);
    EXPECT_EQ(info->typeReset, 0);

    EXPECT_FALSE(instead->activeSelf());
    EXPECT_TRUE(display->activeSelf());
    EXPECT_EQ(display->transform()->localPosition, origin);
    Frames(5);
    EXPECT_EQ(lastSlot->armCount, 1) << "a finished re-arming does nothing more";
}

// No frame is stepped here: with false, the hiding of the insteads and the arming of the displays
// must be complete when Restart returns.
TEST_F(TerrainInformationTest, RestartAtOnceArmsEverything) {
    TerrainInformation* info = Instance(ManyObjectsPiece());
    info->listInsteads[0]->SetActive(true);
    info->Restart(false);
    EXPECT_FALSE(info->startReset);
    for (auto& o : info->listInsteads) EXPECT_FALSE(o->activeSelf());
    for (auto& o : info->listDisplays) {
        EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(o->GetComponent<PieceSlot>()->armCount, 1);
    }
}

// The levels add up: 0 shows both groups, 1 hides the water, 2 hides the two-sided scenery as
// well.
TEST_F(TerrainInformationTest, ReducedEffectsHideWaterAndTwoSidedScenery) {
    const char* text =
        "piece \"W\"\n\tcode W\n\ttwo-side\n\t\tbox 0 0 0 1 1 1\n\twater-surface\n\t\tbox 0 0 0 1 1 1\n";
    struct Case {
        int reducedEffect;
        bool water, twoSide;
    };
    for (Case c : {Case{0, true, true}, Case{1, false, true}, Case{2, false, false}}) {
        SCOPED_TRACE(c.reducedEffect);
        TerrainInformation* info = Instance(text);
        // Set after the copy is made, so the result shows that Restart reads the level at each
        // re-arming and that a piece already in the pool follows a later change.
        Modules::reducedEffect = c.reducedEffect;
        info->Restart(false);
        EXPECT_EQ(info->objectWater->activeSelf(), c.water);
        EXPECT_EQ(info->objectTwoSide->activeSelf(), c.twoSide);
    }
}

// Group has no PieceSlot, so its children A and B are listed in its place; Armed has one, so it is
// listed itself and its child is not. That gives three displays, in the order of listObjectChilds.
TEST_F(TerrainInformationTest, ObjectChildWithoutArmingContributesItsChildren) {
    GameObject* piece = GameObject::Create("Piece");
    auto* info = piece->AddComponent<TerrainInformation>();
    GameObject* group = GameObject::Create("Group", piece->transform());
    GameObject* a = GameObject::Create("A", group->transform());
    GameObject* b = GameObject::Create("B", group->transform());
    GameObject* armed = GameObject::Create("Armed", piece->transform());
    armed->AddComponent<PieceSlot>();
    GameObject::Create("ArmedChild", armed->transform());
    info->listObjectChilds = {group, armed};
    info->GetStart();
    ASSERT_EQ(info->listDisplays.size(), 3u);
    EXPECT_EQ(info->listDisplays[0].get(), a);
    EXPECT_EQ(info->listDisplays[1].get(), b);
    EXPECT_EQ(info->listDisplays[2].get(), armed);
}

TEST_F(TerrainInformationTest, TemplatesCarryTheRunsLayersTagsAndColliders) {
    const char* text = R"(piece "T"
	code T1
	length 40
	substitutes 20 T1
	water yes
	ground
		box 0 -0.5 0 16 1 40 solid
		cylinder 3 1 0 1 4 1
	water-surface
		box 0 -1 0 16 0.1 40
	obstacle GroundTrain 5 0 3
		box 0 2 0 4 4 20 solid
		sphere 0 1 -10 0.5 0.5 0.5 light
	item nextGate 0 0 10
	coins 0 0.5 -15 4 arc 2
)";
    PieceBundle b;
    std::string error;
    ASSERT_TRUE(PieceData::Parse(text, "test", b, error)) << error;
    GameObject* tmpl = PieceBuilder::BuildTemplate(b.pieces[0]);
    EXPECT_FALSE(tmpl->activeInHierarchy()) << "templates are kept inactive";
    auto* info = tmpl->GetComponent<TerrainInformation>();
    EXPECT_EQ(info->codeTerrain, "T1");
    EXPECT_FLOAT_EQ(info->lengthTerrain, 40);
    EXPECT_EQ(info->percentRan, 20);
    EXPECT_TRUE(info->isWaterTerrain);
    ASSERT_TRUE(info->coinDisplays && info->coinInsteads && info->containDisplays && info->objectWater);

    int terrain = LayerMask::NameToLayer("KLT-Terrain");
    int barrier = LayerMask::NameToLayer("KLT-Barrier");
    // Both indexes must be 8 or more before they are compared with any object's layer. A lookup
    // that gave a low or negative index could otherwise let the comparisons below pass for the
    // wrong reason.
    ASSERT_GE(terrain, 8);
    ASSERT_GE(barrier, 8);
    Transform* ground = tmpl->transform()->Find("Ground");
    // Shapes become children in the order of their lines: child 0 is the box, child 1 the
    // cylinder. Only the box is marked solid, so only it gets a collider.
    EXPECT_EQ(ground->GetChild(0)->gameObject()->layer, terrain);
    EXPECT_NE(ground->GetChild(0)->gameObject()->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(ground->GetChild(1)->gameObject()->GetComponent<BoxCollider>(), nullptr);
    EXPECT_FLOAT_EQ(ground->GetChild(1)->localScale.y, 2) << "a 4-high cylinder from the 2-high primitive";
    EXPECT_EQ(tmpl->transform()->Find("Water")->GetChild(0)->gameObject()->tag, "WaterSurface");

    // The obstacle's object carries its kind as both name and tag, while its solid box has the
    // barrier layer. The sphere marked light sits under a separate Lights child.
    Transform* train = info->containDisplays->transform()->Find("GroundTrain");
    ASSERT_NE(train, nullptr);
    EXPECT_EQ(train->gameObject()->tag, "GroundTrain");
    EXPECT_EQ(train->GetChild(0)->gameObject()->layer, barrier);
    EXPECT_NE(train->GetChild(0)->gameObject()->GetComponent<BoxCollider>(), nullptr);
    EXPECT_NE(train->Find("Lights/Light"), nullptr);
    EXPECT_NE(train->gameObject()->GetComponent<PieceSlot>(), nullptr);

    // An item's collider is a trigger, unlike an obstacle's solid box.
    GameObject* gate = info->containDisplays->transform()->Find("nextGate")->gameObject();
    EXPECT_TRUE(gate->GetComponent<BoxCollider>()->isTrigger);
    EXPECT_EQ(gate->GetComponent<PieceSlot>()->typeItem, 15);

    // The row holds four coins on an arc: the last is at height 0 again and the second is above
    // it.
    Transform* row = info->coinDisplays->transform()->GetChild(0);
    ASSERT_EQ(row->childCount(), 4);
    EXPECT_GT(row->GetChild(1)->localPosition.y, 0) << "the arc lifts the middle coins";
    EXPECT_FLOAT_EQ(row->GetChild(3)->localPosition.y, 0);
    EXPECT_NE(row->GetChild(0)->Find("Mesh")->gameObject()->GetComponent<MeshRenderer>(), nullptr);
}

TEST_F(TerrainInformationTest, HooksReplaceTheStandInSlots) {
    int obstacles = 0, items = 0;
    // The hook adds up percentShow instead of counting calls, so a total of 40 proves both that it
    // ran once and that the "show 40" line reached it.
    PieceBuilder::SetObstacleHook([&](GameObject*, const PieceObstacle& o,
                                      const PieceBuilder::ObstacleExtras&) { obstacles += o.percentShow; });
    PieceBuilder::SetItemHook([&](GameObject*, const PieceItem&) { ++items; });
    PieceBundle b;
    std::string error;
    ASSERT_TRUE(
        PieceData::Parse("piece \"H\"\n\tcode H\n\tobstacle Barrier 0 0 0\n\t\tshow 40\n\t\tbox 0 0 0 1 1 1\n"
                         "\tcoins 0 0 0 3\n",
                         "test", b, error));
    GameObject* tmpl = PieceBuilder::BuildTemplate(b.pieces[0]);
    // The hooks refer to the local counters and are kept outside the test, so they are cleared
    // before those counters go out of scope.
    PieceBuilder::SetObstacleHook(nullptr);
    PieceBuilder::SetItemHook(nullptr);
    EXPECT_EQ(obstacles, 40);
    // The item hook runs once for each coin, three times for this row.
    EXPECT_EQ(items, 3);
    EXPECT_TRUE(tmpl->GetComponentsInChildren<PieceSlot>(true).empty());
}

}  // namespace

namespace {

class CheckActiveMainTest : public EngineTest {
  protected:
    // Modules still refers to this test's pool object, so its defaults are restored before the
    // engine's own teardown.
    void TearDown() override {
        Modules::RestoreDefaults();
        EngineTest::TearDown();
    }
};

TEST_F(CheckActiveMainTest, ThePoolFollowsTheMainContent) {
    GameObject* content = GameObject::Create("ContainGameMain");
    content->AddComponent<CheckActiveMain>();  // no pool yet: nothing to follow
    GameObject* pool = GameObject::Create("PoolTerrains");
    Modules::poolTerrains = pool;
    // Switching the content alone must move the pool: the pool was registered after the component
    // was added, so it has to be looked up at the time of the switch.
    content->SetActive(false);
    EXPECT_FALSE(pool->activeSelf());
    content->SetActive(true);
    EXPECT_TRUE(pool->activeSelf());
}

}  // namespace
