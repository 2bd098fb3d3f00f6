// The hero's side of the follow camera and the chaser: follow times for lane changes, jumps and
// landings, the offsets a crash puts back, the chaser stunned at a catch, and the chaser falling
// back after a stumble.
#include <limits>

#include "HeroFixture.h"
#include "content/run/ChaserModel.h"
#include "engine/render/Camera.h"
#include "run/chaser/CameraController.h"
#include "run/chaser/EnemyController.h"
#include "run/page/PageMainGame.h"

using namespace engine;

namespace {

class HeroCameraTest : public HeroTest {
  protected:
    // The main camera as the run has it: the follow camera and the main page on one object,
    // reached through the page root, with the chaser beside it.
    void SetUp() override {
        HeroTest::SetUp();
        GameObject* container = GameObject::Create("ContainGameMain");
        GameObject* content = GameObject::Create("CamContent", container->transform());
        GameObject* cam = GameObject::Create("MainCamera", content->transform());
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        follow = cam->AddComponent<CameraController>();
        follow->timeFollow = 0.15f;
        chaserObject = ChaserModel::Build(container->transform());
        auto* page = cam->AddComponent<PageMainGame>();
        page->containMainGame = container;
        page->createEnemyLeft = chaserObject;
        Modules::containMainGame = container;
        Frames(1);  // the page's first step resets the run
        Modules::statusGame = StatusGame::play;
        Modules::gameGuide = "NO";
        follow->originDeltaPoint = {0, 7.5f, -9};
        follow->originDeltaAngle = {18, 0, 0};
    }

    CameraController* follow = nullptr;
    GameObject* chaserObject = nullptr;
};

}  // namespace

TEST_F(HeroCameraTest, FollowTimesTrackTheHerosMoves) {
    SpawnHero();
    follow->timeFollow = 0.7f;
    hero->ReStart(0);
    EXPECT_FLOAT_EQ(follow->timeFollow, 0.15f) << "a restart";

    hero->MoveRight(false);
    EXPECT_FLOAT_EQ(follow->timeFollow, 0.1f) << "a lane change is followed closely";
    ASSERT_TRUE(FramesUntil([&] { return hero->doneMoveLeftRight; }, 120));

    // A jump from the street hardly moves the camera; the landing puts the follow back.
    hero->MoveUp(false);
    const float share = follow->timeFollow == 0 ? 1 : Mathf::Clamp01((1.0f / 60) / follow->timeFollow);
    EXPECT_LT(share, 0.01f) << "follow time " << follow->timeFollow;
    ASSERT_TRUE(FramesUntil([&] { return hero->doneJumpHero && !hero->checkFalling; }, 300));
    EXPECT_FLOAT_EQ(follow->timeFollow, 0.15f) << "a landing";

    // From a roof 4 high the jump is followed at a quarter of a second.
    GameObject* roof = Ground(15, 4, "Roof");
    roof->transform()->localScale = {4, 1, 40};
    roof->transform()->localPosition = {5, 3.5f, 0};
    hero->transform()->SetPosition({5, 4.05f, 0});
    Frames(30);
    ASSERT_TRUE(hero->IsFinishJump());
    hero->MoveUp(false);
    EXPECT_NEAR(follow->timeFollow, 1.0f / hero->transform()->position().y, 1e-4);
}

TEST_F(HeroCameraTest, ACrashPutsTheCameraOffsetsBackAndStoresTheScore) {
    SpawnHero();
    Modules::scorePlayer = 1234;
    follow->deltaPoint = {3, 1, 1};
    follow->deltaAngle = {0, 40, 0};
    follow->timeFollow = 0.4f;
    hero->ColliderWithBarrier(TypeFalling::back);
    EXPECT_EQ(follow->deltaPoint, follow->originDeltaPoint);
    EXPECT_EQ(follow->deltaAngle, follow->originDeltaAngle);
    EXPECT_FLOAT_EQ(follow->timeFollow, 0.4f) << "only a throw out of the scene holds the camera rigid";
    EXPECT_FLOAT_EQ(Modules::totalScoreWeek, 1234) << "the run's score is kept at the crash";

    Modules::statusGame = StatusGame::play;
    hero->ColliderWithBarrier(TypeFalling::backScene);
    EXPECT_FLOAT_EQ(follow->timeFollow, 0);

    // A next gate's camera move ends on the gate's delayed call.
    follow->deltaPoint = {3, 1, 1};
    hero->usingNextGate = true;
    hero->SetBackObjectFollow();
    EXPECT_EQ(follow->deltaPoint, follow->originDeltaPoint);
    EXPECT_FALSE(hero->usingNextGate);
}

TEST_F(HeroCameraTest, TheChaserCatchStunsTheChaserRightBehindTheHero) {
    SpawnHero();
    auto* enemy = chaserObject->GetComponent<EnemyController>();
    chaserObject->transform()->SetPosition({5, 0, -16});
    Modules::IsPoliAniPlaying = false;
    hero->ColliderWithBarrier(TypeFalling::policeCatch);
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 0);
    EXPECT_TRUE(Modules::IsPoliAniPlaying) << "the chaser plays its stun clip";
    EXPECT_EQ(enemy->mesRunAniNow, StatusHero::fallA);
    EXPECT_FLOAT_EQ(chaserObject->transform()->position().z, enemy->pointZNear);
    EXPECT_FLOAT_EQ(chaserObject->transform()->position().x, 5) << "it keeps its lane";
}

TEST_F(HeroCameraTest, TheChaserFallsBackAStepAfterTheDelay) {
    SpawnHero();
    struct Case {
        int from;
        bool boat;
        int after;
    };
    for (Case c : {Case{1, false, 2}, Case{2, false, 2}, Case{0, false, 1}, Case{2, true, 2}}) {
        Modules::useBoat = false;
        Modules::distanceEnemy = c.from;
        Modules::useBoat = c.boat;
        hero->CancelInvoke("UpdateFarEnemy");
        hero->Invoke("UpdateFarEnemy", 0.1f);
        Frames(10);
        EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), c.after)
            << c.from << (c.boat ? " on a boat" : "");
    }
    Modules::useBoat = false;

    // A stumble brings it close and the delay lets it fall back again.
    Modules::distanceEnemy = 2;
    hero->ColliderObjectSlowSpeed(0.5f);
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 1);
    Frames(static_cast<int>(Modules::timeFarEnemy * 60) + 5);
    EXPECT_EQ(static_cast<int>(Modules::distanceEnemy), 2);
}

TEST_F(HeroCameraTest, TheStunStarsGoOutByThemselves) {
    SpawnHero();
    Modules::distanceEnemy = 2;
    GameObject* o = Obstacle({0, 1, 0}, {3, 2, 2});
    hero->transform()->SetPosition({1.8f, 0, 0});
    Touch(o, {1.4f, 1, 0});
    ASSERT_TRUE(hero->effectStunned->activeSelf());
    o->transform()->parent()->gameObject()->SetActive(false);  // grazed and gone
    Frames(60);
    EXPECT_TRUE(hero->effectStunned->activeSelf());
    Frames(150);
    EXPECT_FALSE(hero->effectStunned->activeSelf());
}

TEST_F(HeroCameraTest, SneakersJumpNormallyFromHighUnderABridge) {
    SpawnHero();
    GameObject* roof = Ground(15, 4, "Roof");
    roof->transform()->localScale = {4, 1, 40};
    roof->transform()->localPosition = {0, 3.5f, 0};
    Modules::usePower = true;
    for (bool underBridge : {false, true}) {
        hero->transform()->SetPosition({0, 4.05f, 0});
        Frames(30);
        ASSERT_TRUE(hero->IsFinishJump());
        Modules::underBridge = underBridge;
        const float from = hero->transform()->position().y;
        hero->MoveUp(false);
        // More than 4 above the road's height under a bridge, the high jump would hit the deck.
        EXPECT_NEAR(hero->maxHeightJump,
                    from + (underBridge ? hero->jumpNormalHeight : hero->jumpPowerHeight), 1e-4)
            << underBridge;
        EXPECT_FLOAT_EQ(Modules::speedSneakerJump, 0.35f) << "the sneakers' speed bonus stays";
        ASSERT_TRUE(FramesUntil([&] { return hero->IsFinishJump(); }, 400));
    }
}
