// Contacts of the hero's body: where a contact begins (the centre of the overlap region, which the
// game classifies by), that resting and sliding contacts begin and end once, seams, ramps and the
// sweep that keeps fast colliders from passing through.
#include <cmath>
#include <limits>

#include "PhysicsScene.h"

namespace physics_test {
namespace {

// The centre of (hero box) ∩ (other box) by dense sampling: an oracle independent of the clipper.
Vector3 SampledOverlapCentre(Transform* hero, Transform* other) {
    Matrix4x4 heroToWorld = hero->localToWorldMatrix();
    Matrix4x4 worldToOther = other->worldToLocalMatrix();
    const int n = 60;
    Vector3 sum;
    int count = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                Vector3 local{(i + 0.5f) / n - 0.5f, (j + 0.5f) / n - 0.5f, (k + 0.5f) / n - 0.5f};
                Vector3 w = heroToWorld.MultiplyPoint(local);
                Vector3 o = worldToOther.MultiplyPoint(w);
                if (std::fabs(o.x) <= 0.5f && std::fabs(o.y) <= 0.5f && std::fabs(o.z) <= 0.5f) {
                    sum += w;
                    ++count;
                }
            }
    EXPECT_GT(count, 0);
    return count ? sum / static_cast<float>(count) : Vector3{};
}

enum class Side { Below, Front, Right, Left, Above };

struct PoseCase {
    const char* name;
    Vector3 position, scale, euler;
    Side expected;  // how the game's thresholds read the local point
};

class ContactPointTest : public PhysicsTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(ContactPointTest, BeginsAtTheCentreOfTheOverlap) {
    const PoseCase& pc = GetParam();
    Hero hero = MakeHero({0, 0, 0}, false);
    hero.body->constraints = kFreezePosition;  // stays where it was put, so the oracle sees the same overlap
    GameObject* box = MakeBox("Box", pc.position, pc.scale, pc.euler);
    ContactLog* boxLog = box->AddComponent<ContactLog>();
    Steps(1);

    ASSERT_EQ(hero.log->Count("enter", "Box"), 1);
    ASSERT_EQ(boxLog->Count("enter", "HeroCollider"), 1);
    const ContactLog::Entry& e = hero.log->entries[0];
    Vector3 expected = SampledOverlapCentre(hero.collider->transform(), box->transform());
    EXPECT_NEAR(e.point.x, expected.x, 0.02f);
    EXPECT_NEAR(e.point.y, expected.y, 0.02f);
    EXPECT_NEAR(e.point.z, expected.z, 0.02f);
    // The mean of the contact points is the same point, for code that averages them.
    EXPECT_GT(e.contactCount, 0);
    EXPECT_NEAR((e.contactMean - e.point).magnitude(), 0.0f, 1e-3f);
    // Both sides are told about the same contact.
    EXPECT_NEAR((boxLog->entries[0].point - e.point).magnitude(), 0.0f, 1e-5f);

    Vector3 local = hero.collider->transform()->InverseTransformPoint(e.point);
    switch (pc.expected) {
        case Side::Below:
            EXPECT_LT(local.y, -0.3f);
            break;
        case Side::Above:
            EXPECT_GT(local.y, 0.3f);
            break;
        case Side::Front:
            EXPECT_GE(local.y, -0.3f);
            EXPECT_LE(std::fabs(local.x), 0.05f);
            EXPECT_GT(local.z, 0.3f);
            break;
        case Side::Right:
            EXPECT_GE(local.y, -0.3f);
            EXPECT_GT(local.x, 0.05f);
            break;
        case Side::Left:
            EXPECT_GE(local.y, -0.3f);
            EXPECT_LT(local.x, -0.05f);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Poses, ContactPointTest,
    ::testing::Values(PoseCase{"LandedOn", {0, -0.45f, 0}, {4, 1, 4}, {}, Side::Below},
                      PoseCase{"LandedOnAnEdge", {1.2f, -0.45f, 1.3f}, {2, 1, 2}, {}, Side::Below},
                      PoseCase{"HeadOn", {0, 1, 0.9f}, {4, 4, 1}, {}, Side::Front},
                      PoseCase{"GrazingRight", {0.9f, 1, 0}, {1, 4, 4}, {}, Side::Right},
                      PoseCase{"GrazingLeftFront", {-0.85f, 1.5f, 0.8f}, {1, 1, 1}, {}, Side::Left},
                      PoseCase{"FromBelow", {0, 2.4f, 0}, {4, 1, 4}, {}, Side::Above},
                      PoseCase{"TiltedRamp", {0, -0.2f, 0.8f}, {4, 1, 6}, {-20, 0, 0}, Side::Below},
                      PoseCase{"TiltedWallAhead", {0, 1, 0.95f}, {4, 4, 1}, {15, 0, 0}, Side::Front}),
    [](const ::testing::TestParamInfo<PoseCase>& i) { return std::string(i.param.name); });

// Scrolls objects toward the hero every frame, as the track does.
class Scroller : public Behaviour<Scroller> {
  public:
    float speed = 70.0f;
    void Update() override { transform()->localPosition.z -= speed * Time::deltaTime(); }
};

TEST_F(PhysicsTest, RestingOnScrollingGroundBeginsOnceAndNeverEnds) {
    Hero hero = MakeHero({0, 0.3f, 0});
    GameObject* ground = MakeBox("Ground", {0, -0.5f, 1400}, {10, 1, 3000});
    ground->AddComponent<Scroller>();
    // Whole frames of 1/60 s: some frames run no fixed step, some run one; the ground moves
    // between them by whole frames.
    for (int frame = 0; frame < 1200; ++frame) World::Get().Step(1.0 / 60.0);
    EXPECT_GE(Time::fixedStepCount(), 1000u);
    EXPECT_EQ(hero.log->Count("enter", "Ground"), 1);
    EXPECT_EQ(hero.log->Count("exit", "Ground"), 0);
    Vector3 feet = hero.root->transform()->position();
    EXPECT_NEAR(feet.y, 0.0f, 0.02f);
    EXPECT_NEAR(feet.z, 0.0f, 1e-3f);
    EXPECT_NEAR(feet.x, 0.0f, 1e-3f);
}

struct SeamCase {
    const char* name;
    float rise;     // how much higher the second box lies
    float perStep;  // scroll per step
};

class SeamTest : public PhysicsTest, public ::testing::WithParamInterface<SeamCase> {};

// The second box lies level with the first, or a hair higher as pieces laid by hand may, and
// the track scrolls fast or crawls (a stumble slows it).
TEST_P(SeamTest, SeamOfTwoGroundBoxesBeginsAndEndsEachPairOnce) {
    const SeamCase& sc = GetParam();
    Hero hero = MakeHero({0, 0.05f, 0});
    GameObject* a = MakeBox("A", {0, -0.5f, -47}, {10, 1, 100});  // ends at z = 3
    GameObject* b = MakeBox("B", {0, -0.5f + sc.rise, 53}, {10, 1, 100});
    Steps(10);
    float lowest = 1e9f, highest = -1e9f;
    const int steps = static_cast<int>(5.0f / sc.perStep) + 3;
    for (int step = 0; step < steps; ++step) {
        a->transform()->localPosition.z -= sc.perStep;
        b->transform()->localPosition.z -= sc.perStep;
        Steps(1);
        Vector3 feet = hero.root->transform()->position();
        lowest = std::min(lowest, feet.y);
        highest = std::max(highest, feet.y);
        ASSERT_NEAR(feet.z, 0.0f, 1e-3f) << "snagged at the seam, step " << step;
    }
    EXPECT_EQ(hero.log->Count("enter", "A"), 1);
    EXPECT_EQ(hero.log->Count("exit", "A"), 1);
    EXPECT_EQ(hero.log->Count("enter", "B"), 1);
    EXPECT_EQ(hero.log->Count("exit", "B"), 0);
    EXPECT_GT(lowest, -0.02f);
    EXPECT_LT(highest, sc.rise + 0.02f);
    EXPECT_NEAR(hero.root->transform()->position().y, sc.rise, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Seams, SeamTest,
    ::testing::Values(SeamCase{"LevelFast", 0.0f, 1.4f}, SeamCase{"LevelCrawl", 0.0f, 0.01f},
                      SeamCase{"HairHigherFast", 0.001f, 1.4f}, SeamCase{"LedgeFast", 0.03f, 1.4f},
                      SeamCase{"LedgeCrawl", 0.03f, 0.01f}),
    [](const ::testing::TestParamInfo<SeamCase>& i) { return std::string(i.param.name); });

class RampTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(RampTest, ARampSlidingUnderTheBodyLiftsIt) {
    const float perStep = GetParam();
    Hero hero = MakeHero({0, 0.02f, 0});
    GameObject* ground = MakeBox("Ground", {0, -0.5f, 0}, {10, 1, 200});
    Quaternion tilt = Quaternion::Euler(-20, 0, 0);
    Vector3 up = tilt * Vector3::up(), fwd = tilt * Vector3::forward();
    // The ramp's top front edge lies on the ground 6 units ahead.
    Vector3 centre = Vector3{0, 0, 6} - up * 0.5f + fwd * 5.0f;
    GameObject* ramp = MakeBox("Ramp", centre, {10, 1, 10}, {-20, 0, 0});
    Steps(5);
    float travelled = 0;
    while (travelled < 10.0f) {
        ground->transform()->localPosition.z -= perStep;
        ramp->transform()->localPosition.z -= perStep;
        travelled += perStep;
        Steps(1);
    }
    Vector3 c = ramp->transform()->position();
    // Height of the ramp's top under the body's front edge (z = 0.5): the body rests there.
    float top = c.y + (0.5f - (0.5f - c.z) * up.z) / up.y;
    Vector3 feet = hero.root->transform()->position();
    EXPECT_GT(top, 1.0f);
    EXPECT_NEAR(feet.y, top, 0.06f);
    EXPECT_NEAR(feet.z, 0.0f, 0.01f);
    EXPECT_EQ(hero.log->Count("enter", "Ramp"), 1);
    EXPECT_EQ(hero.log->Count("exit", "Ramp"), 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RampTest, ::testing::Values(0.5f, 1.4f));

struct SweepCase {
    const char* name;
    Vector3 obstacleMotion;  // per step, by transform
    Vector3 bodyVelocity;
    uint32_t constraints;
};

class SweepTest : public PhysicsTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweepTest, AThinColliderIsNeverSkipped) {
    const SweepCase& sc = GetParam();
    Hero hero = MakeHero({0, 5, 0}, false);
    hero.body->constraints = sc.constraints;
    hero.body->velocity = sc.bodyVelocity;
    Vector3 start = sc.bodyVelocity.y < 0 ? Vector3{0, -20, 0} : Vector3{0, 5.5f, 12.2f};
    Vector3 scale = sc.bodyVelocity.y < 0 ? Vector3{6, 0.5f, 6} : Vector3{6, 6, 0.5f};
    GameObject* thin = MakeBox("Thin", start, scale);
    for (int step = 0; step < 40; ++step) {
        thin->transform()->localPosition += sc.obstacleMotion;
        Steps(1);
    }
    EXPECT_EQ(hero.log->Count("enter", "Thin"), 1);
    if (sc.bodyVelocity.y < 0) {
        // It stopped on the floor rather than in or under it.
        EXPECT_NEAR(hero.root->transform()->position().y, -20.0f + 0.25f, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TopSpeed, SweepTest,
    ::testing::Values(SweepCase{"ObstacleAtTopSpeed", {0, 0, -1.4f}, {}, kConstraintNone},
                      SweepCase{"ObstacleAtTwoFramesAStep", {0, 0, -2.8f}, {}, kConstraintNone},
                      SweepCase{"ObstaclePastAFrozenBody", {0, 0, -1.4f}, {}, kFreezePositionZ},
                      SweepCase{"DiveOntoAThinFloor", {}, {0, -70, 0}, kConstraintNone}),
    [](const ::testing::TestParamInfo<SweepCase>& i) { return std::string(i.param.name); });

TEST_F(PhysicsTest, AKinematicBodyGetsTriggersButNoSolidContacts) {
    Hero hero = MakeHero({0, 0, 0}, false);
    hero.body->isKinematic = true;
    MakeBox("Wall", {0, 1, 0.8f}, {4, 4, 1});
    MakeBox("Coin", {0, 1, 0}, {1, 1, 1}, {}, true);
    // A coin racing through within one step still counts.
    GameObject* fast = MakeBox("FastCoin", {0, 1, 3}, {0.5f, 0.5f, 0.5f}, {}, true);
    Steps(1);
    fast->transform()->localPosition = {0, 1, -3};
    Steps(2);
    EXPECT_EQ(hero.log->Count("enter", "Wall"), 0);
    EXPECT_EQ(hero.log->Count("trigger-enter", "Coin"), 1);
    EXPECT_EQ(hero.log->Count("trigger-enter", "FastCoin"), 1);
    EXPECT_EQ(hero.log->Count("trigger-exit", "FastCoin"), 1);
    EXPECT_EQ(hero.log->Count("trigger-exit", "Coin"), 0);
    EXPECT_EQ(hero.root->transform()->position(), Vector3(0, 0, 0));
}

TEST_F(PhysicsTest, ContactsEndCleanlyWhenCollidersGoAway) {
    Hero hero = MakeHero({0, 0, 0}, false);
    GameObject* ground = MakeBox("Ground", {0, -0.5f, 0}, {4, 1, 4});
    GameObject* coin = MakeBox("Coin", {0, 1, 0}, {1, 1, 1}, {}, true);
    ContactLog* groundLog = ground->AddComponent<ContactLog>();
    Steps(2);
    ASSERT_EQ(hero.log->Count("enter", "Ground"), 1);

    // Disabled: the side still in play is told once; enabled again: a new contact.
    ground->GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(hero.log->Count("exit", "Ground"), 1);
    EXPECT_EQ(groundLog->Count("exit", "HeroCollider"), 0);
    ground->GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(hero.log->Count("enter", "Ground"), 2);

    // Deactivated: only the hero hears of it (the ground's object is inactive).
    ground->SetActive(false);
    Steps(1);
    EXPECT_EQ(hero.log->Count("exit", "Ground"), 2);
    EXPECT_EQ(groundLog->Count("exit", "HeroCollider"), 0);
    EXPECT_EQ(groundLog->Count("enter", "HeroCollider"), 2);
    // Laid out again, as a pooled piece is.
    ground->SetActive(true);
    Steps(1);
    EXPECT_EQ(hero.log->Count("enter", "Ground"), 3);

    // Destroyed: nobody is called and nothing dangles.
    World::Get().DestroyImmediate(coin);
    Steps(2);
    EXPECT_EQ(hero.log->Count("trigger-exit", "Coin"), 0);
    World::Get().DestroyImmediate(hero.collider);
    Steps(1);
    EXPECT_EQ(Physics::activeContactCount(), 0u);
}

// Picks up whatever trigger it touches by destroying it at once, as a careless pick-up might.
class Collector : public Behaviour<Collector> {
  public:
    int collected = 0;
    void OnTriggerEnter(Collider* other) override {
        ++collected;
        World::Get().DestroyImmediate(other->gameObject());
    }
};

TEST_F(PhysicsTest, ACallbackMayDestroyWhatItTouches) {
    Hero hero = MakeHero({0, 0, 0}, false);
    hero.root->AddComponent<Collector>();
    for (const char* name : {"Coin1", "Coin2", "Coin3"})
        MakeBox(name, {0, 1, 0}, {1, 1, 1}, {}, true)->AddComponent<ContactLog>();
    Steps(3);
    EXPECT_EQ(hero.root->GetComponent<Collector>()->collected, 3);
    EXPECT_EQ(hero.log->Count("trigger-exit", "Coin1"), 0);
    EXPECT_EQ(Physics::activeContactCount(), 0u);
}

TEST_F(PhysicsTest, NonFinitePlacesAreSurvived) {
    Hero hero = MakeHero({0, 0, 0});
    GameObject* ground = MakeBox("Ground", {0, -0.5f, 0}, {4, 1, 4});
    Steps(2);
    ground->transform()->localPosition.z = std::nanf("");
    Steps(2);
    ground->transform()->localPosition.z = 1e30f;
    Steps(2);
    hero.body->velocity = {0, -std::numeric_limits<float>::infinity(), 0};
    Steps(2);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, std::nanf(""), 0}, hit));
    EXPECT_EQ(hero.log->Count("enter", "Ground"), 1);
}

TEST_F(PhysicsTest, IgnoredLayersDoNotMeet) {
    LayerMask::SetLayerName(8, "KLT-Terrain");
    LayerMask::SetLayerName(9, "KLT-Hero");
    Hero hero = MakeHero({0, 0.1f, 0});
    hero.collider->layer = 9;
    GameObject* ground = MakeBox("Ground", {0, -0.5f, 0}, {4, 1, 4});
    ground->layer = 8;
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Steps(20);
    EXPECT_EQ(hero.log->entries.size(), 0u);
    EXPECT_LT(hero.root->transform()->position().y, -0.5f);
}

// Which body carries a collider is worked out again whenever the hierarchy changes: a body
// moves only while it carries a collider.
TEST_F(PhysicsTest, ABodyCarriesTheCollidersBelowItAsTheyComeAndGo) {
    Hero hero = MakeHero({0, 10, 0});
    GameObject* bare = GameObject::Create("Bare");
    bare->transform()->localPosition = {5, 10, 0};
    bare->AddComponent<Rigidbody>();
    Steps(5);
    EXPECT_LT(hero.root->transform()->position().y, 10.0f);
    EXPECT_EQ(bare->transform()->position().y, 10.0f);  // no collider: not stepped
    const float heroY = hero.root->transform()->position().y;
    hero.collider->transform()->SetParent(bare->transform(), false);
    Steps(5);
    EXPECT_EQ(hero.root->transform()->position().y, heroY);
    EXPECT_LT(bare->transform()->position().y, 10.0f);
}

TEST_F(PhysicsTest, VelocityChangeAndSleep) {
    Hero hero = MakeHero({0, 10, 0}, false);
    hero.body->AddForce({0, -5, 0}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_NEAR(hero.root->transform()->position().y, 9.0f, 1e-4f);
    hero.body->Sleep();
    Steps(10);
    EXPECT_NEAR(hero.root->transform()->position().y, 9.0f, 1e-4f);
    hero.body->AddForce({0, -5, 0}, ForceMode::VelocityChange);  // wakes it
    EXPECT_FALSE(hero.body->IsSleeping());
    hero.body->constraints = kFreezePositionY;
    Steps(10);
    EXPECT_NEAR(hero.root->transform()->position().y, 9.0f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
