// The scenery of the main scene as the game builds it: what turns and twinkles, the planes'
// looks, the pooled pieces hidden with the main page's world, the leader marker's loading ring
// and the hero's shadow on the ground below it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "run/hero/ShadowFixed.h"
#include "run/items/ItemInformation.h"
#include "run/scenery/AddChangeMesh.h"
#include "run/scenery/PlaneController.h"
#include "run/scenery/PlaneFly.h"
#include "run/scenery/RotateQuads.h"
#include "run/scenery/RotatingScript.h"
#include "run/scenery/Rotator.h"
#include "support/MainSceneTest.h"

using namespace engine;

namespace {

class ShippedSceneryTest : public MainSceneTest {
  protected:
    void BeforeLoad() override {
        // The loading scene hands the main scene the empty face of the boards.
        Modules::iconAvatarNull = std::make_shared<Sprite>();
    }
    static float Turned(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }
};

TEST_F(ShippedSceneryTest, TheMenusCoinSignAndThePlanesPropellersTurn) {
    GameObject* car = page->carPolice.get();
    ASSERT_TRUE(car);
    auto signs = car->GetComponentsInChildren<Rotator>();
    ASSERT_EQ(signs.size(), 1u);
    Transform* sign = signs[0]->transform();
    const Quaternion before = sign->rotation();
    Step(60);
    EXPECT_GT(Turned(before, sign->rotation()), 20) << "the billboard's coin spins up";

    auto* planes = page->GetComponent<PlaneController>();
    ASSERT_TRUE(planes);
    ASSERT_FALSE(planes->listPlane.empty());
    PlaneFly* plane = planes->listPlane[0].get();
    EXPECT_TRUE(plane->GetComponent<AddChangeMesh>());
    EXPECT_TRUE(plane->GetComponentsInChildren<RotatingScript>(true).empty()) << "no look before it flies";
    plane->gameObject()->SetActive(true);
    plane->CallStart();
    Step(2);
    auto propellers = plane->GetComponentsInChildren<RotatingScript>();
    ASSERT_EQ(propellers.size(), 1u) << "the plane's look is copied in once";
    const Quaternion blade = propellers[0]->transform()->localRotation;
    Step(3);
    EXPECT_GT(Turned(blade, propellers[0]->transform()->localRotation), 20);
}

TEST_F(ShippedSceneryTest, ThePooledPiecesHideAndShowWithTheMainPagesWorld) {
    GameObject* world = Modules::containMainGame.get();
    GameObject* pool = Modules::poolTerrains.get();
    ASSERT_TRUE(world && pool);
    EXPECT_TRUE(pool->activeSelf());
    world->SetActive(false);
    EXPECT_FALSE(pool->activeSelf());
    world->SetActive(true);
    EXPECT_TRUE(pool->activeSelf());
}

TEST_F(ShippedSceneryTest, TheHeroCastsItsShadowOnTheGroundAndAMenuOnlyCopyNone) {
    HeroController* hero = Hero();
    ASSERT_TRUE(hero);
    auto* shadow = hero->GetComponent<ShadowFixed>();
    ASSERT_TRUE(shadow);
    Step(2);
    ASSERT_TRUE(shadow->shadow());
    EXPECT_TRUE(shadow->shadow()->activeInHierarchy());
    const Vector3 at = shadow->shadow()->transform()->position();
    const Vector3 feet = hero->transform()->position();
    EXPECT_NEAR(at.x, feet.x, 0.01f);
    EXPECT_NEAR(at.z, feet.z, 0.01f);
    EXPECT_NEAR(at.y, Modules::pointHeroTerrain + 0.2f, 0.05f) << "on the ground, not at the feet";

    // A display-only copy of the second level (the gear page's) carries no shadow.
    GameObject* copy = Instantiate(Modules::listHeroUse.front().get());
    copy->GetComponent<HeroController>()->SetupShowMenu(2);
    Step(1);
    EXPECT_FALSE(copy->GetComponent<ShadowFixed>());
}

TEST_F(ShippedSceneryTest, ARunsPowerUpsTwinkleAndTheLeadersMarkerWaitsForItsPicture) {
    Image* avatar = Modules::avatarTop.get();
    ASSERT_TRUE(avatar);
    Transform* loading = avatar->transform()->Find("Loading");
    ASSERT_TRUE(loading);
    EXPECT_FALSE(avatar->sprite) << "no picture yet";
    EXPECT_TRUE(loading->gameObject()->activeSelf());
    StartRun();
    EXPECT_TRUE(loading->gameObject()->activeSelf()) << (avatar->sprite ? "a picture" : "none");
    // Every power-up of the pieces wears a twinkle; the first one met turns and pulses.
    int holders = 0;
    for (ItemInformation* item : Modules::poolTerrains->GetComponentsInChildren<ItemInformation>(true))
        if (item->transform()->Find("SparkleHolder")) ++holders;
    EXPECT_GT(holders, 5);
    RotateQuads* twinkle = nullptr;
    for (int i = 0; i < 60 * 20 && !twinkle; ++i) {
        Step(1);
        for (RotateQuads* q : Modules::poolTerrains->GetComponentsInChildren<RotateQuads>())
            if (q->gameObject()->activeInHierarchy()) twinkle = q;
    }
    ASSERT_TRUE(twinkle) << "no power-up met in 20 s";
    const Vector3 size = twinkle->transform()->localScale;
    const Quaternion turn = twinkle->transform()->localRotation;
    Step(6);
    EXPECT_GT((twinkle->transform()->localScale - size).magnitude(), 0.1f);
    EXPECT_GT(Turned(turn, twinkle->transform()->localRotation), 3);
    // With no weekly leader known the marker shows the player's face, and the ring goes.
    Step(60 * 7);
    EXPECT_TRUE(avatar->sprite);
    EXPECT_FALSE(loading->gameObject()->activeInHierarchy());
}

}  // namespace
