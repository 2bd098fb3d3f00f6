// The bonus road's platform that gives way: its sink, rise and drop after a landing of the hero,
// once per showing of its piece, and back in its place when the piece shows again.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "run/scenes/BonusRoadDown.h"
#include "state/GameLayers.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class BonusRoadDownTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameLayers::Register();
        piece = GameObject::Create("Piece");
        // The group that moves sits inside the piece, not at its root.
        GameObject* group = GameObject::Create("DropPlatform", piece->transform());
        group->transform()->localPosition = {0, 0, 12};
        GameObject* slab = GameObject::Create("Shape", group->transform());
        slab->AddComponent<BoxCollider>();
        down = slab->AddComponent<BonusRoadDown>();
        down->parentTran = group;
        hero = GameObject::Create("Hero");
        hero->layer = GameLayers::kHero;
        Frames(1);
    }
    void Land(GameObject* who) {
        Collision c;
        c.gameObject = who;
        down->OnCollisionEnter(c);
    }
    float Y() const { return down->parentTran->transform()->localPosition.y; }

    GameObject* piece = nullptr;
    GameObject* hero = nullptr;
    BonusRoadDown* down = nullptr;
};

TEST_F(BonusRoadDownTest, ALandingSinksRaisesAndDropsThePlatformOnce) {
    // Only the hero starts it.
    Land(GameObject::Create("Coin"));
    EXPECT_FALSE(down->started());
    Land(hero);
    ASSERT_TRUE(down->started());
    Frames(13);  // the 0.2 s sink at 16 units a second
    EXPECT_NEAR(Y(), -3.2f, 0.3f);
    Frames(25);  // the 0.4 s rise at 8 units a second
    EXPECT_NEAR(Y(), 0, 0.3f);
    EXPECT_FALSE(down->GetStatusTrap());
    Frames(31);  // at most 0.5 s of waiting, then the drop begins
    EXPECT_TRUE(down->GetStatusTrap());
    Frames(125);  // 2 s at 70 units a second
    EXPECT_FALSE(down->GetStatusTrap());
    EXPECT_NEAR(Y(), -140, 3);
    // Landing again on the same showing does nothing.
    Land(hero);
    Frames(10);
    EXPECT_NEAR(Y(), -140, 3);
}

TEST_F(BonusRoadDownTest, ShownAgainThePlatformIsBackInPlaceAndReady) {
    Land(hero);
    Frames(240);
    ASSERT_LT(Y(), -100);
    piece->SetActive(false);
    piece->SetActive(true);
    EXPECT_EQ(down->parentTran->transform()->localPosition, (Vector3{0, 0, 12}));
    EXPECT_FALSE(down->started());
    EXPECT_FALSE(down->GetStatusTrap());
    Land(hero);
    EXPECT_TRUE(down->started());
}

}  // namespace
