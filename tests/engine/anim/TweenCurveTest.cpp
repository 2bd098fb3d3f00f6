// Curves, the UI box tweens, legacy clips and bone poses.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/BoxCloser.h"
#include "engine/anim/PoseClip.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace {

using namespace engine;

// Checks what gives animation its values and its motion: curves evaluated at a time, boxes that
// scale open and shut, clips played by name, and poses read from text and laid on bones. The curve
// cases need no world. The box, clip and bone tests share a fixture that resets the world around
// each one and steps it at 60 frames a second. Time scale and the pose switch are global, so the
// fixture puts both back afterwards.
struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float t, expected;
};

class CurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveTest, Evaluates) {
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().t), GetParam().expected, 1e-5f);
}

// Linear takes start time, start value, end time and end value: 0, 0, 2, 4 climbs 2 a second, so
// 0.5 gives 1. Outside its keys a curve holds the nearest end value, and without keys it gives 0.
// The quarter of the ease is 0.1875 - 0.03125 = 0.15625. In the braces the fourth number is the
// slope leaving the key.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveTest,
    ::testing::Values(CurveCase{"LinearMiddle", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
                      CurveCase{"LinearHeldBefore", AnimationCurve::Linear(1, 3, 2, 4), 0.0f, 3.0f},
                      CurveCase{"LinearHeldAfter", AnimationCurve::Linear(1, 3, 2, 4), 9.0f, 4.0f},
                      CurveCase{"EaseMiddle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
                      // Smoothstep at a quarter: 3t^2 - 2t^3.
                      CurveCase{"EaseQuarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
                      // h10 * outTangent with t = 0.5: 0.125 * 4.
                      CurveCase{"Tangents", AnimationCurve{{0, 0, 0, 4}, {1, 0, 0, 0}}, 0.5f, 0.5f},
                      CurveCase{"Empty", AnimationCurve{}, 0.5f, 0.0f},
                      CurveCase{"ThreeKeys", AnimationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 0, -1, -1}}, 1.0f,
                                1.0f}),
    [](const ::testing::TestParamInfo<CurveCase>& i) { return std::string(i.param.name); });

TEST(CurveKeys, AddKeyKeepsTimeOrder) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_EQ(c.length(), 2);
    // Returns the index the key ended up at: 0.5 goes between the keys at 0 and 1, so it becomes
    // key 1.
    EXPECT_EQ(c.AddKey(0.5f, 7), 1);
    EXPECT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 7.0f);
}

class AnimWorldTest : public ::testing::Test {
  protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override {
        Animator::applyPoses = false;
        Time::SetTimeScale(1);
        World::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Step(1.0 / 60.0);
    }
};

TEST_F(AnimWorldTest, BoxOpensAndClosesItself) {
    GameObject* box = GameObject::Create("MessageBox");
    // Hidden first, so the check after OpenBox shows that opening also activates the box.
    box->SetActive(false);
    // 0.25 s to open and 0.2 s to close, about 15 and 12 frames; the frame counts below stop
    // before and after those marks.
    Animator* a = Tweens::MakeBoxAnimator(box, 0.25f, 0.2f);
    // The animator setup also adds the component that the test never adds itself.
    ASSERT_NE(box->GetComponent<BoxCloser>(), nullptr);
    // Boxes open while the game is paused.
    Time::SetTimeScale(0);
    Tweens::OpenBox(box);
    EXPECT_TRUE(box->activeSelf());
    Frames(1);
    // One frame in, the box must still be almost at nothing, with no flash at full size.
    EXPECT_LT(box->transform()->localScale.x, 0.1f);
    Frames(20);
    EXPECT_FLOAT_EQ(box->transform()->localScale.x, 1.0f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));

    Tweens::CloseBox(box);
    // 6 frames are 0.1 s, half of the closing time: smaller already, but still active.
    Frames(6);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_LT(box->transform()->localScale.x, 1.0f);
    Frames(10);
    // Nothing in the test hides the box; it goes inactive by itself once it has closed.
    EXPECT_FALSE(box->activeSelf());

    // Shown again, it scales in from the start.
    box->SetActive(true);
    // Opens through the trigger instead of OpenBox, so the animator alone must start the scale
    // afresh.
    a->SetTrigger("TriOpen");
    Frames(2);
    EXPECT_LT(box->transform()->localScale.x, 0.2f);
    Frames(20);
    // The earlier close must not take effect again and hide the reopened box.
    EXPECT_TRUE(box->activeSelf());
    EXPECT_FLOAT_EQ(box->transform()->localScale.x, 1.0f);
}

TEST_F(AnimWorldTest, LegacyClipsPlayStopAndWrap) {
    GameObject* go = GameObject::Create("Coin");
    Animation* anim = go->AddComponent<Animation>();
    anim->AddClip("Spin", 1.0f, WrapMode::Loop);
    anim->AddClip("Pop", 0.5f, WrapMode::Once);
    anim->clip = "Spin";
    Frames(1);  // Start plays the default clip
    EXPECT_TRUE(anim->IsPlaying("Spin"));
    EXPECT_TRUE(anim->Play("Pop"));
    // Playing one clip stops the other.
    EXPECT_FALSE(anim->IsPlaying("Spin"));
    (*anim)["Pop"].speed = 2.0f;
    // At double speed 0.2 s moves Pop to 0.4 of its 0.5 s; the 0.1 s below takes it to 0.6, past
    // the end, and a Once clip stops there.
    anim->Advance(0.2f);
    EXPECT_TRUE(anim->IsPlaying("Pop"));
    anim->Advance(0.1f);
    EXPECT_FALSE(anim->IsPlaying("Pop"));
    EXPECT_FALSE(anim->isPlaying());
    anim->Play("Spin");
    anim->Advance(5.25f);
    EXPECT_TRUE(anim->IsPlaying("Spin"));
    // Five whole loops drop out of 5.25 s and leave 0.25.
    EXPECT_NEAR((*anim)["Spin"].time, 0.25f, 1e-4f);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    (*anim)["Missing"].speed = 3.0f;  // reaches nothing, harms nothing
    EXPECT_FALSE(anim->Play("Missing"));
    // Naming a missing clip in brackets did not add one.
    EXPECT_EQ(anim->GetClipCount(), 2);
}

TEST(PoseClipText, ReadsBonesAndKeysAndRejectsBadLines) {
    PoseClip clip;
    std::string error;
    ASSERT_TRUE(PoseClip::Parse(
        "# arm swing\nbone ArmL\nkey 1 0 1 0  90 0 0\nkey 0 0 1 0  0 0 0\nbone Head\nkey 0 0 2 0 0 0 0\n",
        clip, error))
        << error;
    ASSERT_EQ(clip.tracks.size(), 2u);
    // The text gives the key at time 1 before the one at 0.
    EXPECT_EQ(clip.tracks[0].keys.front().time, 0.0f);  // sorted
    Vector3 p;
    Quaternion r;
    PoseClip::Sample(clip.tracks[0], 0.5f, p, r);
    // Halfway between the keys at 0 and 90 degrees.
    EXPECT_NEAR(r.eulerAngles().x, 45.0f, 1e-3f);

    struct Bad {
        const char* text;
        const char* message;
    };
    // Messages are compared in full, so their wording and the line number, counted from 1, are
    // part of what is kept. A number that reads as nan is refused like a missing one.
    for (Bad b :
         {Bad{"key 0 0 0 0 0 0 0", "line 1: a key before any bone"},
          Bad{"bone\n", "line 1: a bone needs a name"},
          Bad{"bone A\nkey 0 1 2", "line 2: a key needs 7 numbers (time, position, angles)"},
          Bad{"bone A\nkey 0 1 2 3 4 5 nan", "line 2: a key needs 7 numbers (time, position, angles)"},
          Bad{"bone A B", "line 1: unexpected \"B\""}, Bad{"wiggle", "line 1: unknown word \"wiggle\""}}) {
        EXPECT_FALSE(PoseClip::Parse(b.text, clip, error)) << b.text;
        EXPECT_EQ(error, b.message);
    }
}

TEST_F(AnimWorldTest, PosesMoveNamedBonesOnlyWhenOn) {
    GameObject* hero = GameObject::Create("Hero");
    GameObject* body = GameObject::Create("Body", hero->transform());
    // The arm is a grandchild of the animated object, so bones must be found by name below the
    // first level.
    GameObject* arm = GameObject::Create("ArmL", body->transform());
    auto pose = std::make_shared<PoseClip>();
    std::string error;
    ASSERT_TRUE(PoseClip::Parse(
        "bone ArmL\nkey 0 0 1 0 0 0 0\nkey 1 0 1 0 90 0 0\nbone Missing\nkey 0 0 0 0 0 0 0\n", *pose, error));
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Run", 1.0f, true).pose = pose;
    Animator* a = hero->AddComponent<Animator>();
    a->SetController(c);

    // The clock moves to 0.5 while poses are off, so the arm stays where it was.
    a->Tick(0.5f);
    EXPECT_EQ(arm->transform()->localPosition, Vector3(0, 0, 0));
    Animator::applyPoses = true;
    // A tick of zero length keeps the clock at 0.5 and only applies the pose: height 1 from both
    // keys, and 45 degrees between 0 and 90. The track for the bone that does not exist is passed
    // over.
    a->Tick(0.0f);
    EXPECT_NEAR(arm->transform()->localPosition.y, 1.0f, 1e-5f);
    EXPECT_NEAR(arm->transform()->localEulerAngles().x, 45.0f, 1e-3f);
}

}  // namespace
