// Builds the built-in meshes once; each is checked for winding at build time so every triangle
// faces outwards whatever order the generator produced its corners in.
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

void AddVertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
}

// A flat rectangle from a corner and two edges; the normal is the cross of the edges' directions.
void AddFace(Mesh& m, Vector3 corner, Vector3 edgeU, Vector3 edgeV, Vector3 normal) {
    auto base = static_cast<uint32_t>(m.positions.size());
    AddVertex(m, corner, normal, {0, 0});
    AddVertex(m, corner + edgeU, normal, {1, 0});
    AddVertex(m, corner + edgeU + edgeV, normal, {1, 1});
    AddVertex(m, corner + edgeV, normal, {0, 1});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

void BuildBox(Mesh& m) {
    const float h = 0.5f;
    // Each face: the corner at its (u, v) = (0, 0), then its u and v edges.
    AddFace(m, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, Vector3::right());
    AddFace(m, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, Vector3::left());
    AddFace(m, {-h, h, -h}, {1, 0, 0}, {0, 0, 1}, Vector3::up());
    AddFace(m, {-h, -h, h}, {1, 0, 0}, {0, 0, -1}, Vector3::down());
    AddFace(m, {h, -h, h}, {-1, 0, 0}, {0, 1, 0}, Vector3::forward());
    AddFace(m, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, Vector3::back());
}

// A surface of revolution about y: `profile` gives (radius, y, normal in the rz plane) per ring.
struct Ring {
    float radius, y, nr, ny, v;
};

void AddRevolution(Mesh& m, const Ring* rings, int ringCount, int segments) {
    auto base = static_cast<uint32_t>(m.positions.size());
    for (int r = 0; r < ringCount; ++r) {
        const Ring& ring = rings[r];
        for (int s = 0; s <= segments; ++s) {
            float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            float c = std::cos(a), sn = std::sin(a);
            AddVertex(m, {ring.radius * c, ring.y, ring.radius * sn},
                      Vector3{ring.nr * c, ring.ny, ring.nr * sn}.normalized(),
                      {static_cast<float>(s) / static_cast<float>(segments), ring.v});
        }
    }
    auto stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r + 1 < ringCount; ++r)
        for (int s = 0; s < segments; ++s) {
            uint32_t a = base + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            uint32_t b = a + stride;
            for (uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) m.indices.push_back(i);
        }
}

void AddDisc(Mesh& m, float y, float radius, bool facingUp, int segments) {
    auto centre = static_cast<uint32_t>(m.positions.size());
    Vector3 n = facingUp ? Vector3::up() : Vector3::down();
    AddVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        AddVertex(m, {radius * std::cos(a), y, radius * std::sin(a)}, n,
                  {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s)
        for (uint32_t i :
             {centre, centre + 1 + static_cast<uint32_t>(s), centre + 2 + static_cast<uint32_t>(s)})
            m.indices.push_back(i);
}

void BuildSphere(Mesh& m, float radius, float halfGap, int segments, int stacks) {
    // halfGap > 0 pulls the two hemispheres apart: the capsule.
    std::vector<Ring> rings;
    for (int i = 0; i <= stacks; ++i) {
        float phi = kPi * static_cast<float>(i) / static_cast<float>(stacks);  // 0 at the top
        float ny = std::cos(phi), nr = std::sin(phi);
        float y = radius * ny + (i * 2 <= stacks ? halfGap : -halfGap);
        rings.push_back({radius * nr, y, nr, ny, 1.0f - static_cast<float>(i) / static_cast<float>(stacks)});
        if (halfGap > 0 && i * 2 == stacks) {
            // The equator twice: once for each hemisphere, with the straight side between them.
            rings.push_back({radius, -halfGap, 1, 0, 0.5f});
        }
    }
    AddRevolution(m, rings.data(), static_cast<int>(rings.size()), segments);
}

void BuildCylinder(Mesh& m) {
    const int segments = 12;
    Ring side[2] = {{0.5f, 1.0f, 1, 0, 1}, {0.5f, -1.0f, 1, 0, 0}};
    AddRevolution(m, side, 2, segments);
    AddDisc(m, 1.0f, 0.5f, true, segments);
    AddDisc(m, -1.0f, 0.5f, false, segments);
}

void BuildPlane(Mesh& m) {
    const int cells = 10;
    auto base = static_cast<uint32_t>(m.positions.size());
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            AddVertex(m, {static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f}, Vector3::up(),
                      {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            uint32_t a = base + static_cast<uint32_t>(z * (cells + 1) + x);
            uint32_t b = a + cells + 1;
            for (uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) m.indices.push_back(i);
        }
}

// Makes every triangle face the way its corners' normals say, whatever order it was built in.
void FixWinding(Mesh& m) {
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        Vector3 face = Vector3::Cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        Vector3 n = m.normals[a] + m.normals[b] + m.normals[c];
        if (Vector3::Dot(face, n) < 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
}

}  // namespace

MeshPtr Primitives::Build(PrimitiveType type) {
    auto m = std::make_shared<Mesh>();
    switch (type) {
        case PrimitiveType::Box:
            m->name = "Cube";
            BuildBox(*m);
            break;
        case PrimitiveType::Sphere:
            m->name = "Sphere";
            BuildSphere(*m, 0.5f, 0.0f, 12, 8);
            break;
        case PrimitiveType::Cylinder:
            m->name = "Cylinder";
            BuildCylinder(*m);
            break;
        case PrimitiveType::Quad:
            m->name = "Quad";
            AddFace(*m, {0.5f, -0.5f, 0}, {-1, 0, 0}, {0, 1, 0}, Vector3::back());
            // A quad is seen from its front, so its texture reads left to right from there.
            for (auto& uv : m->uvs) uv.x = 1.0f - uv.x;
            break;
        case PrimitiveType::Capsule:
            m->name = "Capsule";
            BuildSphere(*m, 0.5f, 0.5f, 12, 8);
            break;
        case PrimitiveType::Plane:
            m->name = "Plane";
            BuildPlane(*m);
            break;
    }
    FixWinding(*m);
    return m;
}

const MeshPtr& Primitives::Get(PrimitiveType type) {
    static std::array<MeshPtr, 6> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot) slot = Build(type);
    return slot;
}

}  // namespace engine
