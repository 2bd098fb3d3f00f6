// The temple in the shipped main scene: entered as a drone's ride leaves the hero there, it runs
// to its treasury, whose chest opens and pays, and the way down brings the run back to a normal
// scene at the speed it had before the temple.
#include <gtest/gtest.h>

#include <algorithm>

#include "run/items/ItemInformation.h"
#include "run/scenes/OpenChestTemple.h"
#include "run/scenes/TempleRun.h"
#include "run/scenes/WayDown.h"
#include "run/track/TerrainController.h"
#include "run/track/TerrainInformation.h"
#include "support/MainSceneTest.h"

namespace {

using namespace engine;

class TempleSceneTest : public MainSceneTest {
  protected:
    // This test follows the temple to its end, not the player's dodging: the obstacles and
    // traps of the pieces laid out are cleared away.
    static void ClearThePath(const TerrainController& track) {
        for (const auto& piece : track.listShowTerrain) {
            if (!piece) continue;
            for (Transform* child : piece->containDisplays->transform()->children()) {
                GameObject* go = child->gameObject();
                const auto* item = go->GetComponent<ItemInformation>();
                if (go->CompareTag("Barrier") || (item && item->typeItem == TypeItems::trap))
                    go->SetActive(false);
            }
        }
    }
    static int Stock() {
        return Modules::totalSkis + Modules::totalScoreBooster + Modules::totalKey + Modules::totalWheelSpin;
    }
    static bool Normal(const TerrainController& track) {
        const auto& normal = track.listIndexScenesNormal;
        return std::find(normal.begin(), normal.end(), track.indexScenesNow) != normal.end();
    }
};

TEST_F(TempleSceneTest, ATempleRunEndsAtItsChestWhichPaysAndTheRunGoesOn) {
    StartRun();
    HeroController* hero = Hero();
    TerrainController* track = WayDown::Track();
    ASSERT_TRUE(track);
    const float speedBefore = Modules::speedGame;
    const int stockBefore = Stock();

    // What a drone's ride sets when it picks the hero up, and does at the top of its climb.
    Modules::useTemple = true;
    Modules::runAffterDownBonus = false;
    TempleRun::StartTempleScene(*hero);
    ASSERT_FALSE(Normal(*track));
    EXPECT_GT(Modules::speedGame, speedBefore) << "the temple runs at its own speed";

    OpenChestTemple* reached = nullptr;
    for (int i = 0; i < 60 * 90 && Modules::statusGame == StatusGame::play; ++i) {
        ClearThePath(*track);
        Step(1);
    }
    ASSERT_EQ(Modules::statusGame, StatusGame::bonusEffect) << "the hero reached the temple's end";
    for (const auto& piece : track->listShowTerrain)
        if (piece)
            for (OpenChestTemple* chest : piece->gameObject()->GetComponentsInChildren<OpenChestTemple>())
                if (chest->modelBonus()) reached = chest;
    ASSERT_NE(reached, nullptr) << "the way down began at an opened chest, not a fall";
    EXPECT_EQ(reached->GetComponentInParent<TerrainInformation>()->codeTerrain, "T03");

    Step(60 * 2 + 6);
    EXPECT_GT(Stock(), stockBefore) << "the prize is paid two seconds after the chest opens";
    for (int i = 0; i < 60 * 5 && Modules::statusGame != StatusGame::play; ++i) Step(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useTemple);
    EXPECT_TRUE(Normal(*track));
    EXPECT_FLOAT_EQ(Modules::speedGame, speedBefore) << "the base speed from before the temple";
}

}  // namespace
