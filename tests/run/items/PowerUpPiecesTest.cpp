// The shipped scene's power-up content: the hoverbike pick-up of the pieces exists only where
// hoverbike content is switched on, and the two boards a secret box grants are there.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "state/gear/SkisController.h"
#include "run/items/ItemInformation.h"
#include "run/track/CreatePoolTerrains.h"
#include "run/track/TerrainInformation.h"
#include "state/Modules.h"
#include "support/MainSceneTest.h"

using namespace engine;

namespace {

class PowerUpPiecesTest : public MainSceneTest {
  protected:
    // The pooled copy of a piece in a scene's sequence, laid far ahead of the hero and re-armed
    // as the track re-arms a piece it lays during a run.
    TerrainInformation* LayFarAhead(int scene, const char* code) {
        auto* pool = Modules::poolTerrains->GetComponent<CreatePoolTerrains>();
        for (const auto& go : pool->listUseTerrain.at(static_cast<size_t>(scene)).listTerrain) {
            auto* info = go ? go->GetComponent<TerrainInformation>() : nullptr;
            if (!info || info->codeTerrain != code || go->activeSelf()) continue;
            go->transform()->SetPosition({0, 0, 400});
            go->SetActive(true);
            info->Restart(false);
            return info;
        }
        return nullptr;
    }
    static ItemInformation* ItemOf(TerrainInformation* piece, TypeItems kind) {
        for (ItemInformation* it : piece->gameObject()->GetComponentsInChildren<ItemInformation>(true))
            if (it->typeItem == kind) return it;
        return nullptr;
    }
};

TEST_F(PowerUpPiecesTest, TheShippedHoverbikePickUpShowsOnlyWithHoverbikeContentOn) {
    StartRun();
    ASSERT_FALSE(Modules::allowHoverbike) << "hoverbike content ships switched off";
    for (int scene : {0, 1}) {
        TerrainInformation* piece = LayFarAhead(scene, "A13");
        ASSERT_NE(piece, nullptr) << "scene " << scene;
        ItemInformation* bike = ItemOf(piece, TypeItems::hoverbike);
        ASSERT_NE(bike, nullptr);
        EXPECT_FALSE(bike->gameObject()->activeSelf()) << "scene " << scene;
        // Its neighbours in the same piece show as ever.
        EXPECT_TRUE(ItemOf(piece, TypeItems::magnet)->gameObject()->activeSelf());

        Modules::allowHoverbike = true;
        piece->Restart(false);
        EXPECT_TRUE(bike->gameObject()->activeSelf()) << "scene " << scene;
        EXPECT_TRUE(bike->IsArmed());
        Modules::allowHoverbike = false;
        piece->gameObject()->SetActive(false);
    }
}

TEST_F(PowerUpPiecesTest, TheSceneCarriesTwoSecretBoxBoardsWithIconsOfTheirOwn) {
    GameObject* golden = Modules::hoverSecretBox1.get();
    GameObject* night = Modules::hoverSecretBox2.get();
    ASSERT_NE(golden, nullptr);
    ASSERT_NE(night, nullptr);
    auto* a = golden->GetComponent<SkisController>();
    auto* b = night->GetComponent<SkisController>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->idSkis, b->idSkis);
    for (const std::string& code : {a->idSkis, b->idSkis}) {
        EXPECT_NE(Modules::ChangeIconHoverboard(code), nullptr) << code;
        EXPECT_NE(Modules::ChangeIconHoverboard(code), Modules::ChangeIconHoverboard("009")) << code;
    }
    // Templates, not boards lying about in the world.
    EXPECT_FALSE(golden->activeInHierarchy());
}

}  // namespace
