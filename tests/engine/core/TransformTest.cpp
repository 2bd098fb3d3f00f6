// Placement math: world and local space through rotated and scaled parents, Euler angles read
// back, look-at, and the quaternion and matrix algebra underneath.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Checks each axis on its own with an absolute tolerance, so a failure shows which component is
// off, and `what` tells which case of a table it came from.
void ExpectNear(Vector3 a, Vector3 b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// The same rotation, whatever the sign of the quaternion.
void ExpectSameRotation(Quaternion a, Quaternion b, const std::string& what) {
    EXPECT_LT(Quaternion::Angle(a, b), 0.05f) << what;
}

using TransformTest = EngineTest;

// A root object's world placement is recorded, then the object goes under a parent, back to the
// root, and under the parent again with its local values kept. The grandparent is itself moved and
// turned, so the conversion has to go through two levels and not just the direct parent.
TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementUnderRotatedAndScaledParents) {
    struct Case {
        Vector3 parentPos, parentEuler, parentScale;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 90, 0}, {1, 1, 1}},
        {{5, -2, 3}, {30, 45, 10}, {2, 2, 2}},
        {{1, 1, 1}, {0, 180, 0}, {0.5f, 0.5f, 0.5f}},
        {{-3, 0, 7}, {0, 0, 90}, {1, 3, 1}},
    };
    for (const Case& c : cases) {
        // Each case builds its hierarchy afresh, so no placement from the case before can feed
        // into this one.
        World::Reset();
        auto* grand = GameObject::Create("grand");
        grand->transform()->localPosition = {0, 1, 0};
        grand->transform()->SetEulerAngles({0, 20, 0});
        auto* parent = GameObject::Create("parent", grand->transform());
        parent->transform()->SetPosition(c.parentPos);
        parent->transform()->SetEulerAngles(c.parentEuler);
        parent->transform()->localScale = c.parentScale;
        auto* obj = GameObject::Create("obj");
        obj->transform()->localPosition = {2, 3, -4};
        obj->transform()->SetEulerAngles({10, 200, 5});
        // Read while obj is still a root, because these two values are the reference for the
        // checks that follow. Taken after SetParent they would only compare the result with
        // itself.
        const Vector3 wp = obj->transform()->position();
        const Quaternion wr = obj->transform()->rotation();
        const std::string what = "parent euler y " + std::to_string(c.parentEuler.y);

        // Without a second argument SetParent keeps the world placement, so the local values have
        // to be worked out anew. In the first case the parent sits at the origin turned 90 about
        // y, and world {2, 3, -4} becomes local {4, 3, 2}.
        obj->transform()->SetParent(parent->transform());
        ExpectNear(obj->transform()->position(), wp, 1e-4f, what);
        ExpectSameRotation(obj->transform()->rotation(), wr, what);
        // Checks the stored local position against both directions of the parent's mapping: world
        // to local here, local to world next.
        ExpectNear(parent->transform()->InverseTransformPoint(wp), obj->transform()->localPosition, 1e-4f,
                   what);
        ExpectNear(parent->transform()->TransformPoint(obj->transform()->localPosition), wp, 1e-4f, what);

        // Back to the root: the world values stay once more; keeping the local values moves it.
        obj->transform()->SetParent(nullptr);
        ExpectNear(obj->transform()->position(), wp, 1e-4f, what);
        // Going under a scaled parent and back must leave no trace in the object's own scale, even
        // with the uneven {1, 3, 1}.
        ExpectNear(obj->transform()->localScale, Vector3::one(), 1e-5f, what);
        // As a root, obj has a local position equal to wp. With false that number is kept and read
        // in the parent's space, so the object ends up at TransformPoint(wp) in the world.
        obj->transform()->SetParent(parent->transform(), false);
        ExpectNear(obj->transform()->localPosition, wp, 1e-5f, what);
        ExpectNear(obj->transform()->position(), parent->transform()->TransformPoint(wp), 1e-4f, what);
    }
}

TEST_F(TransformTest, AChildsWorldPlacementFollowsEveryChangeAboveIt) {
    // The child's world matrix is read once, then something above it changes: what it reads
    // next is the new placement, never the one kept from before.
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. The child is not
        // among the arguments, so a change can reach it only through its ancestors.
        void (*change)(Transform* grand, Transform* parent, Transform* other);
        Vector3 expected;  // the child's world position after the change
    };
    const Case cases[] = {
        {"parent moved",
         [](Transform*, Transform* p, Transform*) {
             p->localPosition = {5, 0, 0};
         },
         {5, 1, 2}},
        {"grandparent moved",
         [](Transform* g, Transform*, Transform*) { g->localPosition.y = 3; },
         {1, 3, 2}},
        {"parent turned",
         [](Transform*, Transform* p, Transform*) {
             // A yaw of 90 swings the child's offset {0, 0, 2} round to {2, 0, 0}. Added to the
             // parent's world position {1, 1, 0} this gives {3, 1, 0}.
             p->SetLocalEulerAngles({0, 90, 0});
         },
         {3, 1, 0}},
        {"grandparent scaled",
         [](Transform* g, Transform*, Transform*) {
             // The scale acts on what hangs below the grandparent, not on its own position: {1, 0,
             // 2} doubles to {2, 0, 4}, and then {0, 1, 0} is added.
             g->localScale = {2, 2, 2};
         },
         {2, 1, 4}},
        {"parent moved under another, keeping local values",
         [](Transform*, Transform* p, Transform* o) { p->SetParent(o, false); },
         {11, 0, 2}},
        {"parent made a root, keeping local values",
         [](Transform*, Transform* p, Transform*) { p->SetParent(nullptr, false); },
         {1, 0, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        World::Reset();
        Transform* grand = GameObject::Create("grand")->transform();
        grand->localPosition = {0, 1, 0};
        Transform* parent = GameObject::Create("parent", grand)->transform();
        parent->localPosition = {1, 0, 0};
        Transform* child = GameObject::Create("child", parent)->transform();
        child->localPosition = {0, 0, 2};
        Transform* other = GameObject::Create("other")->transform();
        other->localPosition = {10, 0, 0};
        ExpectNear(child->position(), {1, 1, 2}, 1e-4f, "before");
        ExpectNear(child->localToWorldMatrix().MultiplyPoint({}), {1, 1, 2}, 1e-4f, "matrix before");
        k.change(grand, parent, other);
        // The same point is read in three ways, since any of them could hold on to an old value by
        // itself. The empty braces are the zero vector, which is the child's own origin.
        ExpectNear(child->position(), k.expected, 1e-4f, "position after");
        ExpectNear(child->localToWorldMatrix().MultiplyPoint({}), k.expected, 1e-4f, "matrix after");
        ExpectNear(child->TransformPoint({}), k.expected, 1e-4f, "point after");
    }
}

TEST_F(TransformTest, CopiesArePlacedUnderTheirParentAsAsked) {
    // The world checks below use the template's local {1, 2, 3} as its world position, so they
    // rely on TemplateRoot adding no offset, turn or scale.
    auto* templ = GameObject::Create("T", World::Get().TemplateRoot());
    templ->transform()->localPosition = {1, 2, 3};
    templ->transform()->SetEulerAngles({0, 30, 0});
    auto* parent = GameObject::Create("parent");
    parent->transform()->localPosition = {10, 0, 0};
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->localScale = {2, 2, 2};
    Transform* pt = parent->transform();

    // With true the copy's local values must make up for the parent. Less the parent's {10, 0, 0},
    // turned back by 90 and halved, world {1, 2, 3} becomes local {-1.5, 1, -4.5}.
    GameObject* world = Instantiate(templ, pt, true);
    ExpectNear(world->transform()->position(), {1, 2, 3}, 1e-4f, "world placement kept");
    ExpectSameRotation(world->transform()->rotation(), Quaternion::Euler(0, 30, 0), "world rotation kept");
    ExpectNear(world->transform()->lossyScale(), Vector3::one(), 1e-5f, "world scale kept");

    // With false the parent's placement is applied on top: {1, 2, 3} doubles to {2, 4, 6}, turns
    // to {6, 4, -2} and lands at {16, 4, -2}.
    GameObject* local = Instantiate(templ, pt, false);
    ExpectNear(local->transform()->localPosition, {1, 2, 3}, 1e-6f, "local values kept");
    ExpectNear(local->transform()->position(), pt->TransformPoint({1, 2, 3}), 1e-4f, "moved with the parent");

    // The position and rotation given here are world values even though a parent is passed as
    // well.
    GameObject* placed = Instantiate(templ, Vector3{-4, 5, 6}, Quaternion::Euler(0, 180, 0), pt);
    ExpectNear(placed->transform()->position(), {-4, 5, 6}, 1e-4f, "given position");
    ExpectSameRotation(placed->transform()->rotation(), Quaternion::Euler(0, 180, 0), "given rotation");
    EXPECT_EQ(placed->transform()->parent(), pt);
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{0, -90, 0}, {0, 270, 0}},   {{0, 450, 0}, {0, 90, 0}},  {{0, 359.5f, 0}, {0, 359.5f, 0}},
        {{-10, 0, 0}, {350, 0, 0}},   {{0, 0, -30}, {0, 0, 330}}, {{10, 20, 30}, {10, 20, 30}},
        {{350, 10, 5}, {350, 10, 5}}, {{0, 360, 0}, {0, 0, 0}},   {{45, 180, 0}, {45, 180, 0}},
    };
    for (const Case& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            // Strictly below 360 matters for tiny negative angles: in float, adding 360 to one of
            // them rounds to exactly 360, so wrapping by addition alone would break this bound.
            EXPECT_LT(v, 360.0f);
        }
        ExpectNear(e, c.out, 2e-2f, "euler " + std::to_string(c.in.x) + "," + std::to_string(c.in.y));
    }
    // Looking straight up or down: the angles read back describe the same rotation.
    for (Vector3 in : {Vector3{90, 30, 0}, Vector3{-90, 0, 40}, Vector3{90, 10, 20}, Vector3{270, 45, 0}}) {
        // With x at 90 or -90 the y and z turns share one axis, so many y and z pairs give the
        // same rotation. Comparing the angles with the input would reject correct answers.
        Vector3 e = Quaternion::Euler(in).eulerAngles();
        ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(in), "gimbal");
    }
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetWithUpKeptUp) {
    const Vector3 targets[] = {{0, 0, 10}, {10, 0, 0}, {-3, 2, -4}, {0, -5, 0.01f}, {0, 8, 0}};
    auto* cam = GameObject::Create("cam");
    cam->transform()->localPosition = {1, 2, 3};
    for (Vector3 t : targets) {
        // The targets are offsets from the camera, so the expected forward is just the normalized
        // offset, wherever the camera stands.
        Vector3 target = cam->transform()->position() + t;
        cam->transform()->LookAt(target);
        ExpectNear(cam->transform()->forward(), t.normalized(), 1e-4f, "look");
        // The last two targets lie almost or exactly along the vertical, where up turns level and
        // roll has no clear meaning. For them only the forward direction is checked.
        if (std::fabs(t.normalized().y) < 0.99f) {
            EXPECT_GT(cam->transform()->up().y, 0.0f);
            EXPECT_NEAR(cam->transform()->right().y, 0.0f, 1e-4f);  // no roll
        }
    }
}

TEST_F(TransformTest, QuaternionAndMatrixAgree) {
    const Quaternion qs[] = {Quaternion::Euler(10, 20, 30), Quaternion::AngleAxis(90, {1, 0, 0}),
                             Quaternion::AngleAxis(-135, {1, 1, 0}), Quaternion::Euler(0, 180, 0)};
    const Vector3 v{1, -2, 0.5f};
    for (const Quaternion& q : qs) {
        Matrix4x4 m = Matrix4x4::TRS({3, 4, 5}, q, {2, 2, 2});
        // The scale is equal on each axis, so doubling after the rotation gives the same point as
        // scaling before it. With unequal scales this expected value would be wrong.
        ExpectNear(m.MultiplyPoint(v), q * v * 2.0f + Vector3{3, 4, 5}, 1e-4f, "TRS");
        ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint(v)), v, 1e-4f, "inverse");
        ExpectNear(Quaternion::Inverse(q) * (q * v), v, 1e-5f, "conjugate");
        ExpectNear((q * Quaternion::Inverse(q)) * v, v, 1e-5f, "identity");
    }
    // Composition applies the right-hand rotation first.
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up()),
               pitch = Quaternion::AngleAxis(90, Vector3::right());
    // Pitch takes forward to straight down, and yaw leaves that as it is. The other order would
    // turn forward to the right first and end there.
    ExpectNear((yaw * pitch) * Vector3::forward(), yaw * (pitch * Vector3::forward()), 1e-5f, "order");
    ExpectNear(yaw * Vector3::forward(), Vector3::right(), 1e-5f, "yaw turns forward to the right");
    // Euler order: z, then x, then y.
    ExpectSameRotation(Quaternion::Euler(30, 40, 50),
                       Quaternion::AngleAxis(40, Vector3::up()) *
                           Quaternion::AngleAxis(30, Vector3::right()) *
                           Quaternion::AngleAxis(50, Vector3::forward()),
                       "euler order");
}

}  // namespace
