// Shape geometry of the collision layer: separating-axis tests for boxes, closest points for
// spheres, slab ray casts and convex clipping for the overlap region's centroid.
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::geom {

namespace {

constexpr float kTiny = 1e-6f;

float Dot(Vector3 a, Vector3 b) {
    return Vector3::Dot(a, b);
}

// The box's half extent projected onto a unit axis.
float Radius(const Obb& b, Vector3 axis) {
    return b.half.x * std::fabs(Dot(b.axis[0], axis)) + b.half.y * std::fabs(Dot(b.axis[1], axis)) +
           b.half.z * std::fabs(Dot(b.axis[2], axis));
}

// Separating-axis test of two boxes: on return, `overlap` is the smallest overlap along the
// tested axes (negative when separated) and `axis` the axis it was found on, pointing from b to a.
void BoxBoxSat(const Obb& a, const Obb& b, float& overlap, Vector3& axis) {
    Vector3 d = a.center - b.center;
    overlap = std::numeric_limits<float>::infinity();
    float bestScore = overlap;
    auto test = [&](Vector3 l, float bias) {
        float len = l.magnitude();
        if (len < kTiny) return;
        l = l / len;
        float dist = Dot(d, l);
        float o = Radius(a, l) + Radius(b, l) - std::fabs(dist);
        // Edge axes get a small handicap so that a face wins a near tie: face normals make
        // stable pushes, edge normals make boxes creep sideways.
        float score = o > 0 ? o * bias : o;
        if (score < bestScore) {
            bestScore = score;
            overlap = o;
            axis = dist < 0 ? -l : l;
        }
    };
    for (int i = 0; i < 3; ++i) test(a.axis[i], 1.0f);
    for (int i = 0; i < 3; ++i) test(b.axis[i], 1.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) test(Vector3::Cross(a.axis[i], b.axis[j]), 1.05f);
}

Vector3 BoxClosest(const Obb& b, Vector3 p) {
    Vector3 d = p - b.center;
    Vector3 q = b.center;
    for (int i = 0; i < 3; ++i) {
        float h = b.half[i];
        float t = std::clamp(Dot(d, b.axis[i]), -h, h);
        q += b.axis[i] * t;
    }
    return q;
}

// Sphere (c, r) against a box: overlap (negative when apart) and the normal from box to sphere.
void SphereBox(Vector3 c, float r, const Obb& b, float& overlap, Vector3& normal) {
    Vector3 p = BoxClosest(b, c);
    Vector3 d = c - p;
    float dist = d.magnitude();
    if (dist > kTiny) {
        overlap = r - dist;
        normal = d / dist;
        return;
    }
    // The centre is inside the box: leave through the nearest face.
    Vector3 local{Dot(c - b.center, b.axis[0]), Dot(c - b.center, b.axis[1]), Dot(c - b.center, b.axis[2])};
    int best = 0;
    float bestGap = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        float gap = b.half[i] - std::fabs(local[i]);
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
        }
    }
    overlap = r + bestGap;
    normal = b.axis[best] * (local[best] < 0 ? -1.0f : 1.0f);
}

void Overlap(const Shape& a, const Shape& b, float& overlap, Vector3& normal) {
    using K = Shape::Kind;
    if (a.kind == K::Box && b.kind == K::Box) {
        BoxBoxSat(a.box, b.box, overlap, normal);
    } else if (a.kind == K::Sphere && b.kind == K::Box) {
        SphereBox(a.center, a.radius, b.box, overlap, normal);
    } else if (a.kind == K::Box && b.kind == K::Sphere) {
        SphereBox(b.center, b.radius, a.box, overlap, normal);
        normal = -normal;
    } else {
        Vector3 d = a.center - b.center;
        float dist = d.magnitude();
        overlap = a.radius + b.radius - dist;
        normal = dist > kTiny ? d / dist : Vector3::up();
    }
}

// A convex polyhedron as its faces, in fixed storage so the contact step allocates nothing. A
// box cut by six planes has at most 12 faces of at most 10 corners; the room is generous.
struct Polygon {
    static constexpr int kMax = 24;
    Vector3 p[kMax];
    int n = 0;
    void push_back(Vector3 v) {
        if (n < kMax) p[n++] = v;
    }
    size_t size() const { return static_cast<size_t>(n); }
    const Vector3& operator[](size_t i) const { return p[i]; }
    const Vector3* begin() const { return p; }
    const Vector3* end() const { return p + n; }
    Vector3* begin() { return p; }
    Vector3* end() { return p + n; }
};

struct Faces {
    static constexpr int kMax = 24;
    Polygon f[kMax];
    int n = 0;
    bool empty() const { return n == 0; }
    const Polygon* begin() const { return f; }
    const Polygon* end() const { return f + n; }
    Polygon* Add() { return n < kMax ? &f[n++] : nullptr; }
};

void BoxFaces(const Obb& b, Faces& out) {
    Vector3 c[8];
    for (int i = 0; i < 8; ++i) {
        c[i] = b.center + b.axis[0] * ((i & 1) ? b.half.x : -b.half.x) +
               b.axis[1] * ((i & 2) ? b.half.y : -b.half.y) + b.axis[2] * ((i & 4) ? b.half.z : -b.half.z);
    }
    static constexpr int kCorners[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                           {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    out.n = 0;
    for (const auto& face : kCorners) {
        Polygon* f = out.Add();
        f->n = 0;
        for (int k : face) f->push_back(c[k]);
    }
}

// Keeps the part of a convex polyhedron (given by its faces) on the side dot(n, p) <= offset,
// closing the cut with a new face, into `out`.
void ClipByPlane(const Faces& faces, Faces& out, Vector3 n, float offset) {
    const float eps = 1e-6f * std::max(1.0f, std::fabs(offset));
    out.n = 0;
    // Every corner kept on the plane and every crossing: at most two per face edge.
    Vector3 cap[Faces::kMax * Polygon::kMax];
    int capCount = 0;
    for (const Polygon& f : faces) {
        Polygon* kept = out.Add();
        if (!kept) break;
        kept->n = 0;
        size_t count = f.size();
        for (size_t i = 0; i < count; ++i) {
            Vector3 cur = f[i], nxt = f[(i + 1) % count];
            float dc = Dot(n, cur) - offset, dn = Dot(n, nxt) - offset;
            bool ci = dc <= eps, ni = dn <= eps;
            if (ci) {
                kept->push_back(cur);
                if (dc >= -eps && capCount < static_cast<int>(std::size(cap))) cap[capCount++] = cur;
            }
            if (ci != ni && std::fabs(dc - dn) > 0) {
                float t = dc / (dc - dn);
                Vector3 x = cur + (nxt - cur) * std::clamp(t, 0.0f, 1.0f);
                kept->push_back(x);
                if (capCount < static_cast<int>(std::size(cap))) cap[capCount++] = x;
            }
        }
        if (kept->size() < 3) --out.n;
    }
    // Drop duplicate cap points, then order them around their centre.
    Polygon unique;
    for (int i = 0; i < capCount; ++i) {
        Vector3 p = cap[i];
        bool dup = false;
        for (Vector3 q : unique)
            if ((p - q).sqrMagnitude() < 1e-10f) dup = true;
        if (!dup) unique.push_back(p);
    }
    if (unique.size() >= 3) {
        Vector3 mid;
        for (Vector3 p : unique) mid += p;
        mid = mid / static_cast<float>(unique.size());
        Vector3 u =
            std::fabs(n.x) < 0.9f ? Vector3::Cross(n, Vector3::right()) : Vector3::Cross(n, Vector3::up());
        u = u.normalized();
        Vector3 v = Vector3::Cross(n, u);
        std::sort(unique.begin(), unique.end(), [&](Vector3 p, Vector3 q) {
            return std::atan2(Dot(p - mid, v), Dot(p - mid, u)) <
                   std::atan2(Dot(q - mid, v), Dot(q - mid, u));
        });
        if (Polygon* f = out.Add()) *f = unique;
    }
}

}  // namespace

Affine Affine::TRS(Vector3 tr, Quaternion q, Vector3 s) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Affine a;
    a.c0 = Vector3{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)} * s.x;
    a.c1 = Vector3{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)} * s.y;
    a.c2 = Vector3{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)} * s.z;
    a.t = tr;
    return a;
}

Affine Affine::FromMatrix(const Matrix4x4& m) {
    return {{m.at(0, 0), m.at(1, 0), m.at(2, 0)},
            {m.at(0, 1), m.at(1, 1), m.at(2, 1)},
            {m.at(0, 2), m.at(1, 2), m.at(2, 2)},
            {m.at(0, 3), m.at(1, 3), m.at(2, 3)}};
}

void Shape::MakeBox(const Affine& world, Vector3 localCenter, Vector3 localSize, Shape& s) {
    s.kind = Kind::Box;
    s.box.center = world.Point(localCenter);
    const Vector3* cols[3] = {&world.c0, &world.c1, &world.c2};
    const Vector3 unit[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int i = 0; i < 3; ++i) {
        float colLen = cols[i]->magnitude();
        float len = colLen * std::fabs(localSize[i]);
        if (colLen > kTiny) {
            s.box.axis[i] = *cols[i] / colLen;
            s.box.half[i] = len * 0.5f;
        } else {
            // A transform flattened to nothing along this axis: no thickness, a canonical axis.
            s.box.axis[i] = unit[i];
            s.box.half[i] = 0;
        }
    }
    s.center = s.box.center;
    s.radius = 0;
}

void Shape::MakeSphere(const Affine& world, Vector3 localCenter, float localRadius, Shape& s) {
    s.kind = Kind::Sphere;
    s.center = world.Point(localCenter);
    float scale = std::max({world.c0.magnitude(), world.c1.magnitude(), world.c2.magnitude()});
    s.radius = std::fabs(localRadius) * scale;
    s.box.center = s.center;
    s.box.half = {s.radius, s.radius, s.radius};
}

Aabb Shape::Bounds() const {
    if (kind == Kind::Sphere) return {center - Vector3::one() * radius, center + Vector3::one() * radius};
    Vector3 e;
    for (int j = 0; j < 3; ++j)
        e[j] = std::fabs(box.axis[0][j]) * box.half.x + std::fabs(box.axis[1][j]) * box.half.y +
               std::fabs(box.axis[2][j]) * box.half.z;
    return {box.center - e, box.center + e};
}

float Shape::Thinness() const {
    if (kind == Kind::Sphere) return radius * 2.0f;
    return 2.0f * std::min({box.half.x, box.half.y, box.half.z});
}

bool Touching(const Shape& a, const Shape& b, float margin) {
    float overlap;
    Vector3 normal;
    Overlap(a, b, overlap, normal);
    return overlap > -margin;
}

bool Penetrate(const Shape& a, const Shape& b, Penetration& out) {
    float overlap;
    Vector3 normal;
    Overlap(a, b, overlap, normal);
    if (!(overlap > 0)) return false;
    out.depth = overlap;
    out.normal = normal;
    return true;
}

bool Raycast(const Shape& s, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
             Vector3& normal) {
    if (s.kind == Shape::Kind::Sphere) {
        Vector3 m = origin - s.center;
        float c = Dot(m, m) - s.radius * s.radius;
        if (c <= 0) return false;  // starts inside
        float b = Dot(m, direction);
        if (b > 0) return false;
        float disc = b * b - c;
        if (disc < 0) return false;
        float t = -b - std::sqrt(disc);
        if (t < 0 || t > maxDistance) return false;
        distance = t;
        normal = (origin + direction * t - s.center).normalized();
        return true;
    }
    const Obb& b = s.box;
    Vector3 o = origin - b.center;
    float tMin = -std::numeric_limits<float>::infinity(), tMax = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        float po = Dot(o, b.axis[i]);
        float pd = Dot(direction, b.axis[i]);
        float h = b.half[i];
        if (std::fabs(po) > h) inside = false;
        if (std::fabs(pd) < 1e-9f) {
            if (std::fabs(po) > h) return false;
            continue;
        }
        float t1 = (-h - po) / pd, t2 = (h - po) / pd;
        float sign = -1;  // entering through the face at -h
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tMin) {
            tMin = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (inside || enterAxis < 0 || tMin < 0 || tMin > maxDistance) return false;
    distance = tMin;
    normal = b.axis[enterAxis] * enterSign;
    return true;
}

bool Contains(const Shape& s, Vector3 p) {
    if (s.kind == Shape::Kind::Sphere) return (p - s.center).sqrMagnitude() <= s.radius * s.radius;
    Vector3 d = p - s.box.center;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Dot(d, s.box.axis[i])) > s.box.half[i] + 1e-5f) return false;
    return true;
}

Vector3 ClosestPoint(const Shape& s, Vector3 p) {
    if (s.kind == Shape::Kind::Sphere) {
        Vector3 d = p - s.center;
        float m = d.magnitude();
        return m <= s.radius ? p : s.center + d / m * s.radius;
    }
    return BoxClosest(s.box, p);
}

Shape Inflated(const Shape& s, float margin) {
    Shape r = s;
    if (s.kind == Shape::Kind::Sphere) {
        r.radius += margin;
        r.box.half = {r.radius, r.radius, r.radius};
    } else {
        r.box.half += Vector3::one() * margin;
    }
    return r;
}

bool OverlapRegion(const Shape& a, const Shape& b, Vector3& centre, std::vector<Vector3>* points) {
    if (points) points->clear();
    if (a.kind != Shape::Kind::Box || b.kind != Shape::Kind::Box) {
        float overlap;
        Vector3 n;
        Overlap(a, b, overlap, n);
        if (overlap < 0) return false;
        // Halfway between the deepest points of each shape inside the other.
        Vector3 pa = a.kind == Shape::Kind::Sphere ? a.center - n * a.radius : ClosestPoint(a, b.Center());
        Vector3 pb = b.kind == Shape::Kind::Sphere ? b.center + n * b.radius : ClosestPoint(b, a.Center());
        centre = (pa + pb) * 0.5f;
        if (points) points->push_back(centre);
        return true;
    }
    // The clip goes back and forth between two buffers.
    Faces buffers[2];
    int current = 0;
    BoxFaces(b.box, buffers[0]);
    for (int i = 0; i < 3 && !buffers[current].empty(); ++i) {
        Vector3 n = a.box.axis[i];
        float c = Dot(n, a.box.center);
        ClipByPlane(buffers[current], buffers[current ^ 1], n, c + a.box.half[i]);
        current ^= 1;
        if (!buffers[current].empty()) {
            ClipByPlane(buffers[current], buffers[current ^ 1], -n, -c + a.box.half[i]);
            current ^= 1;
        }
    }
    const Faces& faces = buffers[current];
    if (faces.empty()) return false;
    Vector3 ref;
    size_t count = 0;
    for (const Polygon& f : faces)
        for (Vector3 p : f) {
            ref += p;
            ++count;
        }
    ref = ref / static_cast<float>(count);
    // Volume centroid: tetrahedra from an inner point to each face's triangle fan.
    double vol = 0;
    Vector3 acc;
    for (const Polygon& f : faces)
        for (size_t i = 1; i + 1 < f.size(); ++i) {
            Vector3 p0 = f[0] - ref, p1 = f[i] - ref, p2 = f[i + 1] - ref;
            float v = std::fabs(Dot(p0, Vector3::Cross(p1, p2))) / 6.0f;
            vol += v;
            acc += (ref * 4.0f + p0 + p1 + p2) * (v * 0.25f);
        }
    centre = vol > 1e-12 ? acc / static_cast<float>(vol) : ref;
    if (points) {
        // Four points symmetric about the centre spanning the region across its thinnest
        // direction, so their mean is the centre itself.
        Vector3 lo = Vector3::one() * std::numeric_limits<float>::infinity(), hi = -lo;
        for (const Polygon& f : faces)
            for (Vector3 p : f) {
                Vector3 l{Dot(p - centre, a.box.axis[0]), Dot(p - centre, a.box.axis[1]),
                          Dot(p - centre, a.box.axis[2])};
                lo = Vector3::Min(lo, l);
                hi = Vector3::Max(hi, l);
            }
        Vector3 ext = (hi - lo) * 0.5f;
        int thin = 0;
        for (int i = 1; i < 3; ++i)
            if (ext[i] < ext[thin]) thin = i;
        int u = (thin + 1) % 3, v = (thin + 2) % 3;
        for (int k = 0; k < 4; ++k) {
            float su = (k & 1) ? 1.0f : -1.0f, sv = (k & 2) ? 1.0f : -1.0f;
            points->push_back(centre + a.box.axis[u] * (ext[u] * su) + a.box.axis[v] * (ext[v] * sv));
        }
    }
    return true;
}

}  // namespace engine::geom
