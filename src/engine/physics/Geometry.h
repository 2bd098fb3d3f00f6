// Shape geometry of the collision layer: oriented boxes and spheres in world space, their
// overlap and penetration tests, ray casts, and the centre of the region where two shapes overlap
// (the point the game classifies contacts by). Pure functions, no scene objects.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine::geom {

struct Aabb {
    Vector3 min, max;
    bool Overlaps(const Aabb& o, float margin = 0.0f) const {
        return min.x <= o.max.x + margin && max.x >= o.min.x - margin && min.y <= o.max.y + margin &&
               max.y >= o.min.y - margin && min.z <= o.max.z + margin && max.z >= o.min.z - margin;
    }
    Aabb Union(const Aabb& o) const { return {Vector3::Min(min, o.min), Vector3::Max(max, o.max)}; }
    Aabb Translated(Vector3 d) const { return {min + d, max + d}; }
};

// A rotation-and-scale (columns) with a translation: the part of a world matrix shapes need,
// kept apart from Matrix4x4 because the step builds one per collider every step.
struct Affine {
    Vector3 c0{1, 0, 0}, c1{0, 1, 0}, c2{0, 0, 1}, t;

    static Affine TRS(Vector3 translation, Quaternion q, Vector3 scale);
    static Affine FromMatrix(const Matrix4x4& m);
    Vector3 Vector(Vector3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
    Vector3 Point(Vector3 p) const { return Vector(p) + t; }
    Affine operator*(const Affine& o) const { return {Vector(o.c0), Vector(o.c1), Vector(o.c2), Point(o.t)}; }
};

// A box with unit axes and half extents along them.
struct Obb {
    Vector3 center;
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 half;
};

struct Shape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    Obb box;           // Box
    Vector3 center;    // Sphere
    float radius = 0;  // Sphere

    static void MakeBox(const Affine& world, Vector3 localCenter, Vector3 localSize, Shape& out);
    static void MakeSphere(const Affine& world, Vector3 localCenter, float localRadius, Shape& out);

    Vector3 Center() const { return kind == Kind::Box ? box.center : center; }
    void Translate(Vector3 d) {
        box.center += d;
        center += d;
    }
    Aabb Bounds() const;
    // The smallest full extent: the step size that cannot skip this shape.
    float Thinness() const;
};

// Whether the shapes overlap or are less than `margin` apart.
bool Touching(const Shape& a, const Shape& b, float margin);

// The smallest translation that moves `a` out of `b`: `normal` points from b toward a, `depth` > 0
// when they overlap. Returns false when they do not overlap.
struct Penetration {
    Vector3 normal;
    float depth = 0;
};
bool Penetrate(const Shape& a, const Shape& b, Penetration& out);

// Nearest entry of a ray (unit direction) within maxDistance. A ray that starts inside the shape
// does not hit it.
bool Raycast(const Shape& s, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
             Vector3& normal);

bool Contains(const Shape& s, Vector3 p);
Vector3 ClosestPoint(const Shape& s, Vector3 p);

// The centre of the region where `a` and `b` overlap, and that region's points: exact (the
// volume centroid of the clipped box) when both are boxes, an estimate when a sphere is involved.
// Returns false when the region is empty.
bool OverlapRegion(const Shape& a, const Shape& b, Vector3& centre, std::vector<Vector3>* points = nullptr);

// A box grown by `margin` on every side (spheres grow their radius).
Shape Inflated(const Shape& s, float margin);

}  // namespace engine::geom
