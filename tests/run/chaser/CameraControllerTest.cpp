// The follow camera: hand-over from the menu animation, smoothing, the height correction, held
// placements; and the frame order hero, chaser, camera.
#include <gtest/gtest.h>

#include <memory>

#include "ChaserFixture.h"
#include "engine/anim/AnimatorController.h"
#include "run/chaser/CameraController.h"

using namespace engine;

namespace {

// Puts a camera with an animator and a CameraController next to the hero and chaser of the base
// fixture, then checks where it stands after a number of frames. Normally the controller polls the
// animator and starts following once the run state is reached; the hand-over test takes that path.
// Tests of the following itself call Following to skip it. The hero does not move by itself, so
// PlaceHero sets the target, and a follow time of 0 makes the camera reach it in one frame.
class CameraFixture : public ChaserFixture {
  protected:
    // The base comes first: it resets the shared run state and makes the heroObject that Following
    // uses.
    void SetUp() override {
        ChaserFixture::SetUp();
        cameraObject = GameObject::Create("MainCamera");
        auto rig = std::make_shared<AnimatorController>();
        rig->AddState("CameraMenu", 1.0f, true);
        rig->AddState("CameraMenuToRun", 0.5f);
        rig->AddState(CameraController::kStateMenuRun, 1.0f, true);
        // The 0.5 s passage moves on to the run state at its end, which is the state the
        // controller waits for.
        rig->AddTransition("CameraMenuToRun", CameraController::kStateMenuRun).AtExitTime(1.0f);
        rigAnimator = cameraObject->AddComponent<Animator>();
        rigAnimator->SetController(rig);
        follow = cameraObject->AddComponent<CameraController>();
        follow->originPoint = {0, 7.5f, -9};
        follow->originAngle = {18, 0, 0};
    }
    // Following at once from where the camera is, without the menu animation.
    void Following(Vector3 offset, float timeFollow) {
        follow->objectFollow = heroObject;
        // Set by hand here; in the full sequence it turns true only after the animation.
        follow->mesStartFollow = true;
        follow->deltaPoint = offset;
        follow->deltaAngle = Vector3::zero();
        follow->timeFollow = timeFollow;
    }
    Vector3 CameraAt() const { return cameraObject->transform()->position(); }

    GameObject* cameraObject = nullptr;
    Animator* rigAnimator = nullptr;
    CameraController* follow = nullptr;
};

TEST_F(CameraFixture, FollowsOnlyOnceTheMenuAnimationHasEnded) {
    follow->CallStart();
    EXPECT_EQ(CameraAt(), (Vector3{0, 7.5f, -9}));
    // Half a second in the menu state must not start the following, however long the check has
    // been polling.
    Frames(30);
    EXPECT_FALSE(follow->mesStartFollow);
    EXPECT_TRUE(follow->IsInvoking("CheckDoneAnimation"));

    rigAnimator->Play("CameraMenuToRun");
    // 60 frames are one second: half for the passage, the rest for the transition and the next
    // poll.
    Frames(60);
    EXPECT_TRUE(follow->mesStartFollow);
    EXPECT_EQ(follow->objectFollow.get(), heroObject);
    EXPECT_FALSE(rigAnimator->enabled());
    EXPECT_EQ(follow->deltaPoint, follow->originPoint);
    EXPECT_EQ(follow->originDeltaPoint, follow->originPoint);
    EXPECT_EQ(follow->deltaAngle, follow->originAngle);
    EXPECT_FALSE(follow->IsInvoking("CheckDoneAnimation"));

    // The next run's reset goes back to the resting place and waits for the animation again.
    follow->UpdateDeltaPoint({1, 1, 1}, {0, 5, 0});
    // Moved away from its normal value so that the 0.15 expected after CallStart proves a reset.
    follow->timeFollow = 0.5f;
    follow->CallStart();
    EXPECT_FALSE(follow->mesStartFollow);
    EXPECT_EQ(follow->deltaPoint, Vector3::zero());
    EXPECT_FLOAT_EQ(follow->timeFollow, 0.15f);
    EXPECT_EQ(CameraAt(), (Vector3{0, 7.5f, -9}));
    EXPECT_TRUE(follow->IsInvoking("CheckDoneAnimation"));
}

TEST_F(CameraFixture, InactiveCameraStopsChecking) {
    Frames(1);
    EXPECT_TRUE(follow->IsInvoking("CheckDoneAnimation"));
    cameraObject->SetActive(false);
    EXPECT_FALSE(follow->IsInvoking());
    // Reactivation alone must bring the check back, without another CallStart.
    cameraObject->SetActive(true);
    EXPECT_TRUE(follow->IsInvoking("CheckDoneAnimation"));
}

TEST_F(CameraFixture, SmoothingClosesAShareOfTheGapEachFrame) {
    struct Case {
        float timeFollow;
        float share;  // of the remaining distance closed in one 1/60 s frame
    };
    // The share is frame time over timeFollow, held between 0 and 1: 0.15 gives 0.111, 0.01 would
    // give 1.67 and is cut to 1, and -0.2 would give -0.083 and becomes 0. Zero closes the whole
    // gap without a division.
    for (const Case& c :
         {Case{0.15f, (1.0f / 60) / 0.15f}, Case{0.0f, 1.0f}, Case{0.01f, 1.0f}, Case{-0.2f, 0.0f}}) {
        // The camera goes back to the origin for each case, since the share is measured over the
        // full 9 units.
        cameraObject->transform()->SetPosition({0, 0, 0});
        PlaceHero({0, 0, 10});
        Following({0, 0, -1}, c.timeFollow);  // target (0, 0, 9)
        Frames(1);
        EXPECT_NEAR(CameraAt().z, 9 * c.share, 1e-4) << "timeFollow " << c.timeFollow;
    }
    EXPECT_NEAR((1.0f / 60) / 0.15f, 0.111f, 1e-3);
}

TEST_F(CameraFixture, TurnsTowardTheHerosRotationPlusTheAngleOffset) {
    PlaceHero({0, 0, 0});
    heroObject->transform()->SetEulerAngles({0, 30, 0});
    Following({0, 0, 0}, 0);
    follow->deltaAngle = {10, 0, 0};
    Frames(1);
    // Measures the angle between the rotations, because different Euler triples can describe the
    // same one.
    EXPECT_LT(Quaternion::Angle(cameraObject->transform()->rotation(), Quaternion::Euler(10, 30, 0)), 0.01f);
}

TEST_F(CameraFixture, SinksAsTheHeroClimbsOnTheGround) {
    struct Case {
        const char* what;
        float heroY;
        bool riding;
        float offsetY;
    };
    const float d = 7.5f;
    // Hero height 2 lowers the camera by 3 / 3.5 = 0.857, so it stands at 2 + 7.5 - 0.857 = 8.643.
    // At -10 the drop is 10.7 / 3.5 = 3.057, giving -5.557. The other rows keep the plain offset.
    const Case cases[] = {
        {"on the ground", 2, false, d - 3 / 3.5f},
        {"above the allowed climb", 20, false, d},
        {"below the normal track", -10, false, d - 10.7f / 3.5f},
        {"below, beyond the allowed climb", -5, false, d},
        {"on a jetpack", 2, true, d},
    };
    for (const Case& c : cases) {
        // The correction is off while the hoverbike is allowed, so it must be disallowed for the
        // table to show anything.
        Modules::allowUseHoverbike = false;
        Modules::useRocket = c.riding;
        PlaceHero({0, c.heroY, 0});
        Following({0, d, -9}, 0);
        Frames(1);
        EXPECT_NEAR(CameraAt().y, c.heroY + c.offsetY, 1e-4) << c.what;
    }
    Modules::useRocket = false;
    Modules::allowUseHoverbike = true;
    PlaceHero({0, 2, 0});
    Frames(1);
    EXPECT_NEAR(CameraAt().y, 2 + d, 1e-4) << "hoverbike allowed: no correction";
}

TEST_F(CameraFixture, HeldPlacementLastsTimeStay) {
    PlaceHero({0, 0, 0});
    Following({0, 5, -5}, 0.15f);
    // Holds the point for 0.5 s, then follows with the new time 0. After 20 frames (0.33 s) it
    // still holds; after 35 (0.58 s) it has let go.
    follow->SetPointAngle({3, 3, 3}, {0, 90, 0}, 0.5f, 0);
    Frames(20);
    EXPECT_EQ(CameraAt(), (Vector3{3, 3, 3}));
    EXPECT_FALSE(follow->allowFollow);
    Frames(15);
    EXPECT_TRUE(follow->allowFollow);
    EXPECT_EQ(CameraAt(), (Vector3{0, 5, -5})) << "rigid with the new time";
    follow->ResetTimeFollow();
    EXPECT_FLOAT_EQ(follow->timeFollow, follow->GetOriginTimeFollow());
}

TEST_F(CameraFixture, OffsetsMoveAndReturn) {
    follow->originDeltaPoint = {0, 7, -9};
    follow->originDeltaAngle = {15, 0, 0};
    // Copies the origin offsets into the current ones. UpdateDeltaPoint adds to the current ones
    // only (7 + 2 = 9, 15 + 5 = 20), which is why a second reset gets back to 7 and 15.
    follow->ResetDeltaPoint();
    follow->UpdateDeltaPoint({0, 2, -1}, {5, 0, 0});
    EXPECT_EQ(follow->deltaPoint, (Vector3{0, 9, -10}));
    EXPECT_EQ(follow->deltaAngle, (Vector3{20, 0, 0}));
    follow->ResetDeltaPoint();
    EXPECT_EQ(follow->deltaPoint, (Vector3{0, 7, -9}));
    EXPECT_EQ(follow->deltaAngle, (Vector3{15, 0, 0}));
}

// Moves the hero in its Update, like the hero's own step; made after the chaser and camera.
class HeroStep : public Behaviour<HeroStep> {
  public:
    void Update() override { transform()->Translate({1, 0, 0}, Space::World); }
};

TEST_F(CameraFixture, HeroThenChaserThenCameraInOneFrame) {
    // The lower order runs earlier in a frame.
    EXPECT_LT(hero->ExecutionOrder(), enemy->ExecutionOrder());
    EXPECT_LT(enemy->ExecutionOrder(), follow->ExecutionOrder());

    enemy->timeDelayFollow = 1;
    enemy->ReStart(true);
    // With a follow time of 0, a lag in the result can only come from the frame order, not from
    // smoothing.
    Following({0, 0, -5}, 0);
    heroObject->AddComponent<HeroStep>();
    Frames(1);
    // Both see where the hero got to in this very frame, though made before its step.
    EXPECT_FLOAT_EQ(ChaserAt().x, 1 - enemy->detalPoint.x);
    EXPECT_FLOAT_EQ(CameraAt().x, 1);
}

}  // namespace
