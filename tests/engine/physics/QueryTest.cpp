// Ray casts, sphere overlaps and bounds: nearest hits, triggers, masks, lengths and rays that
// start inside a collider.
#include "PhysicsScene.h"

namespace physics_test {
namespace {

// Builds one small fixed scene and asks the physics queries about it without running a simulation
// step. The base fixture resets the world, then the scene gains a ground slab on layer 8 with its
// top at y 0, a solid barrier on layer 10 spanning z 4..6, and a trigger cube floating at y
// 2.5..3.5. A table of rays runs against that scene through a parameterized fixture, while the
// other tests move, rotate, destroy or add objects and query again. The distances in the ray table
// follow from those box faces, so changing a position or scale here changes the expected numbers
// there.
class QueryTest : public PhysicsTest {
  protected:
    // The base SetUp has to run first: it resets the world, which must happen before the boxes are
    // made.
    void SetUp() override {
        PhysicsTest::SetUp();
        LayerMask::SetLayerName(8, "KLT-Terrain");
        LayerMask::SetLayerName(10, "KLT-Barrier");
        ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
        ground->layer = 8;
        ground->tag = "WaterSurface";
        barrier = MakeBox("Barrier", {0, 1, 5}, {2, 2, 2});
        barrier->layer = 10;
        MakeBox("Coin", {0, 3, 0}, {1, 1, 1}, {}, true);
    }
    GameObject* ground = nullptr;
    GameObject* barrier = nullptr;
};

struct RayCase {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    bool globalHitsTriggers;
    const char* expected;  // nullptr: no hit
    // In world units whatever the length of direction; not read when expected is null.
    float distance;
};

// QueryTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RayTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayTest, NearestHit) {
    const RayCase& rc = GetParam();
    // Set after SetUp has reset the physics settings. Rows with Ignore or Collide must give the
    // same answer whichever way this is set.
    Physics::queriesHitTriggers = rc.globalHitsTriggers;
    RaycastHit hit;
    bool got = Physics::Raycast(rc.origin, rc.direction, hit, rc.maxDistance, rc.mask, rc.triggers);
    if (!rc.expected) {
        // The streamed message is evaluated only if the expectation fails, so hit.gameObject is
        // not touched on the expected miss.
        EXPECT_FALSE(got) << hit.gameObject->name();
        return;
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(hit.gameObject->name(), rc.expected);
    EXPECT_EQ(hit.collider->gameObject(), hit.gameObject);
    EXPECT_EQ(hit.transform, hit.gameObject->transform());
    EXPECT_NEAR(hit.distance, rc.distance, 1e-4f);
    // Normalizing matters for ForwardNearest, whose direction is {0, 0, 2}: from z -5 a distance
    // of 9 ends at z 4, the barrier's near face.
    Vector3 expectedPoint = rc.origin + rc.direction.normalized() * rc.distance;
    EXPECT_NEAR((hit.point - expectedPoint).magnitude(), 0.0f, 1e-4f);
}

const uint32_t kAll = LayerMask::kEverything;
using Q = QueryTriggerInteraction;

// Down from y 10, the trigger's top at 3.5 gives 6.5 and the ground's top at 0 gives 10. Up from y
// -150, the ground's underside at -1 gives 149. A ray ignores the collider it starts in but still
// sees what lies beyond: from y -0.5 inside the ground, the trigger's underside at 2.5 is 3 away.
INSTANTIATE_TEST_SUITE_P(
    Rays, RayTest,
    ::testing::Values(
        RayCase{"DownHitsTriggerFirst",
                {0, 10, 0},
                {0, -1, 0},
                Physics::kInfinity,
                kAll,
                Q::UseGlobal,
                true,
                "Coin",
                6.5f},
        RayCase{"DownIgnoringTriggers",
                {0, 10, 0},
                {0, -1, 0},
                Physics::kInfinity,
                kAll,
                Q::Ignore,
                true,
                "Ground",
                10},
        RayCase{"GlobalSettingOff",
                {0, 10, 0},
                {0, -1, 0},
                Physics::kInfinity,
                kAll,
                Q::UseGlobal,
                false,
                "Ground",
                10},
        RayCase{"CollideOverridesGlobal",
                {0, 10, 0},
                {0, -1, 0},
                Physics::kInfinity,
                kAll,
                Q::Collide,
                false,
                "Coin",
                6.5f},
        RayCase{"UpFromFarBelow",
                {0, -150, 0},
                {0, 1, 0},
                Physics::kInfinity,
                kAll,
                Q::Ignore,
                true,
                "Ground",
                149},
        RayCase{"MaskWithoutTerrain",
                {0, -150, 0},
                {0, 1, 0},
                Physics::kInfinity,
                1u << 10,
                Q::Ignore,
                true,
                nullptr,
                0},
        RayCase{"TooShort", {0, 10, 0}, {0, -1, 0}, 5.0f, kAll, Q::Ignore, true, nullptr, 0},
        RayCase{
            "ForwardNearest", {0, 1, -5}, {0, 0, 2}, Physics::kInfinity, kAll, Q::Ignore, true, "Barrier", 9},
        RayCase{"StartsInsideIsNotHit",
                {0, 1, 5},
                {0, 0, 1},
                Physics::kInfinity,
                kAll,
                Q::Ignore,
                true,
                nullptr,
                0},
        RayCase{"StartsInsideSeesBeyond",
                {0, -0.5f, 0},
                {0, 1, 0},
                Physics::kInfinity,
                kAll,
                Q::Collide,
                true,
                "Coin",
                3}),
    [](const ::testing::TestParamInfo<RayCase>& i) { return std::string(i.param.name); });

TEST_F(QueryTest, HitCarriesTagLayerAndNormal) {
    RaycastHit hit;
    // Coming from below, the ray meets the ground's underside, so the normal points down, against
    // the ray.
    ASSERT_TRUE(Physics::Raycast({0, -150, 0}, Vector3::up(), hit, Physics::kInfinity, kAll, Q::Ignore));
    EXPECT_EQ(hit.tag, "WaterSurface");
    EXPECT_EQ(hit.layer, 8);
    EXPECT_EQ(hit.normal, Vector3(0, -1, 0));
    // The lane count reads the hit collider's object scale.
    EXPECT_FLOAT_EQ(hit.transform->localScale.x, 20.0f);
}

TEST_F(QueryTest, RaysFollowTheTransformAsItIsNow) {
    // No step runs between the move and the cast. The near face is now at z 2, which is 7 from z
    // -5.
    barrier->transform()->localPosition = {0, 1, 3};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, -5}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    // The length of 100 would easily reach the barrier, so the miss comes from its being inactive.
    barrier->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 1, -5}, Vector3::forward(), 100.0f));
}

// Objects that go free their slots for new ones: a ray finds each new box where it stands, also
// under a parent, never where the slot's last holder stood.
TEST_F(QueryTest, RaysFindNewObjectsInTheSlotsOfDestroyedOnes) {
    for (int round = 0; round < 3; ++round) {
        // A different depth per round (10, 14, 18) makes a position left over from the previous
        // box show up as a wrong distance. At x 30 the ray also clears the fixture's own objects.
        const float z = 10.0f + 4.0f * round;
        GameObject* holder = GameObject::Create("Holder");
        holder->transform()->localPosition = {30, 0, z};
        GameObject* box = MakeBox("Crate" + std::to_string(round), {0, 1, 0}, {1, 1, 1});
        // With false the box keeps its local {0, 1, 0} as an offset from the holder, which puts it
        // at {30, 1, z} and its near face at z - 0.5.
        box->transform()->SetParent(holder->transform(), false);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({30, 1, 0}, Vector3::forward(), hit)) << round;
        EXPECT_EQ(hit.gameObject, box);
        EXPECT_NEAR(hit.distance, z - 0.5f, 1e-4f) << round;
        // Destroying the parent must take the box with it, as the miss below checks.
        World::Get().DestroyImmediate(holder);
        EXPECT_FALSE(Physics::Raycast({30, 1, 0}, Vector3::forward(), 100.0f)) << round;
    }
}

TEST_F(QueryTest, OverlapSphereByLayerAndBoundsContain) {
    // The ground is within reach of this sphere too; the mask is what leaves the barrier alone in
    // the result.
    auto near = Physics::OverlapSphere({0, 1, 0}, 15, LayerMask::GetMask({"KLT-Barrier"}));
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->gameObject(), barrier);
    // The barrier's nearest face is at z 4, out of reach of a radius of 2.
    EXPECT_TRUE(Physics::OverlapSphere({0, 1, 0}, 2, LayerMask::GetMask({"KLT-Barrier"})).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 3, 0}, 0.1f, kAll, Q::Ignore).size(), 0u);
    EXPECT_EQ(Physics::OverlapSphere({0, 3, 0}, 0.1f, kAll, Q::Collide).size(), 1u);

    Bounds b = barrier->GetComponent<BoxCollider>()->bounds();
    // The bounds run x -1..1, y 0..2 and z 4..6, so this point is just inside a corner and the
    // next one is short of the near face.
    EXPECT_TRUE(b.Contains({0.9f, 1.9f, 5.9f}));
    EXPECT_FALSE(b.Contains({0, 1, 3.5f}));
    EXPECT_EQ(b.size(), Vector3(2, 2, 2));
    // A rotated box's bounds enclose its corners.
    barrier->transform()->localRotation = Quaternion::Euler(0, 45, 0);
    // Half a side is 1, and turned by 45 degrees it reaches cos 45 + sin 45 = 1.414 along x.
    EXPECT_NEAR(barrier->GetComponent<BoxCollider>()->bounds().extents.x, std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(barrier->GetComponent<BoxCollider>()->ClosestPoint({0, 1, 5}), Vector3(0, 1, 5));
}

TEST_F(QueryTest, SphereColliderScalesWithItsTransform) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->localPosition = {10, 1, 0};
    ball->transform()->localScale = {2, 1, 1};
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 10, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.gameObject, ball);
    // The radius takes the x scale of 2 even along y: 0.5 * 2 = 1 puts the top at y 2, 8 below the
    // origin. The y scale of 1 would give 8.5.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
