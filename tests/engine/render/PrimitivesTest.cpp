// The built-in meshes: sizes as documented and every triangle facing outwards, which the
// renderer's back-face culling depends on.
#include <gtest/gtest.h>

#include "engine/render/Primitives.h"

using namespace engine;

namespace {
// A table of expected bounds drives the main test: for each listed type it builds the mesh, checks
// that its arrays agree, measures its bounds and then tests which way its triangles face. Two
// smaller tests pin the quad's facing and the sharing of the meshes that Get returns.
struct Expected {
    PrimitiveType type;
    Vector3 min, max;
};
}  // namespace

TEST(Primitives, SizesAndOutwardWindingForEveryType) {
    const Expected table[] = {
        {PrimitiveType::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
        {PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(static_cast<int>(e.type));
        MeshPtr m = Primitives::Build(e.type);
        ASSERT_FALSE(m->indices.empty());
        ASSERT_EQ(m->indices.size() % 3, 0u);
        ASSERT_EQ(m->normals.size(), m->positions.size());
        ASSERT_EQ(m->uvs.size(), m->positions.size());
        // Starts inside out, so the first position replaces both corners.
        Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (Vector3 p : m->positions) {
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(lo[a], e.min[a], 1e-4f) << "axis " << a;
            EXPECT_NEAR(hi[a], e.max[a], 1e-4f) << "axis " << a;
        }
        Vector3 centre = (e.min + e.max) * 0.5f;
        for (size_t t = 0; t < m->indices.size(); t += 3) {
            uint32_t a = m->indices[t], b = m->indices[t + 1], c = m->indices[t + 2];
            // Checked before the indices are used: a failed ASSERT leaves the test instead of
            // reading past the arrays.
            ASSERT_LT(std::max({a, b, c}), m->positions.size());
            // The order of the corners decides the sign. With a = (0,0,0), b = (0,1,0) and c =
            // (1,0,0) the product is (0,0,-1), facing back along z; swapping b and c turns it
            // round.
            Vector3 face =
                Vector3::Cross(m->positions[b] - m->positions[a], m->positions[c] - m->positions[a]);
            // Where two corners meet at a pole the area is nearly zero, and rounding alone would
            // decide the direction.
            if (face.sqrMagnitude() < 1e-12f) continue;  // a pole's sliver
            EXPECT_GT(Vector3::Dot(face, m->normals[a] + m->normals[b] + m->normals[c]), 0)
                << "triangle " << t / 3;
            // Flat shapes have no inside; closed ones must face away from their centre.
            if (e.type != PrimitiveType::Quad && e.type != PrimitiveType::Plane) {
                Vector3 mid = (m->positions[a] + m->positions[b] + m->positions[c]) / 3.0f;
                // The closed shapes here are convex, so an outward face points the same way as the
                // line from the centre to its middle.
                EXPECT_GT(Vector3::Dot(face, mid - centre), 0) << "triangle " << t / 3;
            }
        }
    }
}

TEST(Primitives, QuadFacesACameraLookingAlongZ) {
    MeshPtr q = Primitives::Build(PrimitiveType::Quad);
    for (Vector3 n : q->normals) EXPECT_EQ(n, Vector3::back());
}

TEST(Primitives, GetSharesOneMeshPerType) {
    // Compares addresses, not contents: a second Get must return the same mesh object.
    EXPECT_EQ(Primitives::Get(PrimitiveType::Box).get(), Primitives::Get(PrimitiveType::Box).get());
    EXPECT_NE(Primitives::Get(PrimitiveType::Box).get(), Primitives::Get(PrimitiveType::Sphere).get());
}
