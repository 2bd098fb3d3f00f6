// The balloon ride on the content hero: the balloon tied on, the climb to the top where the ride
// turns back down, and the landing that leaves the balloon on the ground to go by itself.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "run/hero/HeroFixture.h"
#include "run/items/ItemInformation.h"
#include "run/scenes/BalloonRide.h"

namespace {

using namespace engine;

class BalloonRideTest : public HeroTest {
  protected:
    void SetUp() override {
        HeroTest::SetUp();
        SpawnHero();
        Modules::mainCharacter = hero->gameObject();
        ride = hero->GetComponent<BalloonRide>();
        ASSERT_TRUE(ride);
        hero->balloonHeight = 12;
        hero->speedBalloonFly = 6;
        item = GameObject::Create("balloon");
        item->AddComponent<ItemInformation>()->typeItem = TypeItems::balloon;
        item->AddComponent<SphereCollider>()->isTrigger = true;
        GameObject::Create("Mesh", item->transform());
    }

    BalloonRide* ride = nullptr;
    GameObject* item = nullptr;
};

TEST_F(BalloonRideTest, TheBalloonClimbsTurnsDownAtTheTopAndStaysBehindOnLanding) {
    Modules::useJumper = true;
    ride->TakeBalloon(item);
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
    EXPECT_FALSE(Modules::useJumper) << "a trampoline ends";
    EXPECT_FALSE(item->activeSelf());
    GameObject* balloon = hero->myHotAirBalloon.get();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->transform()->parent(), hero->transform());
    EXPECT_FALSE(balloon->GetComponent<SphereCollider>()->enabled());
    Frames(1);
    EXPECT_EQ(balloon->GetComponent<ItemInformation>(), nullptr);
    // A second balloon during the ride is no pick-up.
    ride->TakeBalloon(item);
    EXPECT_EQ(hero->myHotAirBalloon.get(), balloon);

    // The mount clip, then the climb.
    float top = 0;
    bool climbed = false;
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        climbed = climbed || hero->mesFlyBalloon;
        top = std::max(top, hero->transform()->position().y);
        if (climbed && !hero->mesFlyBalloon) break;
    }
    EXPECT_TRUE(climbed);
    EXPECT_NEAR(top, 12, 0.01f);
    EXPECT_TRUE(hero->checkFalling);

    // Down on the ground: the landing clip, the balloon left behind and gone three seconds later,
    // whatever the hero does meanwhile (a new run cancels every call of the hero's).
    for (int i = 0; i < 60 * 6 && hero->mesAniRunNow != TypeAniRun::balloonDown; ++i) Frames(1);
    ASSERT_EQ(hero->mesAniRunNow, TypeAniRun::balloonDown);
    ASSERT_TRUE(balloon && !balloon->isDestroyed());
    EXPECT_NE(balloon->transform()->parent(), hero->transform());
    EXPECT_EQ(hero->myHotAirBalloon.get(), nullptr);
    hero->CancelInvoke();
    Frames(60 * 2);
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << "the landing clip over, the run goes on";
    Ref<GameObject> left = balloon;
    Frames(70);
    EXPECT_FALSE(left);
}

}  // namespace
