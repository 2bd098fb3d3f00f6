// Physics: registries of colliders and bodies, the step (sub-stepped sweep, push-out, standing
// on surfaces, contact bookkeeping and callbacks) and the ray and sphere queries.
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace engine {

Vector3 Physics::gravity{0.0f, -9.81f, 0.0f};
bool Physics::queriesHitTriggers = true;

namespace {

// A collider that jumps further than this between two steps was placed, not moved (a pooled
// piece laid out again, a crossroads shift): it is not swept along the jump.
constexpr float kTeleportDistance = 10.0f;
// Pushes of less than this are left alone, so touching boxes at a seam do not jitter.
constexpr float kPenetrationSlop = 1e-4f;
// A push whose normal is at least this steep lifts the body straight up: it stands on the
// surface (flat or tilted) instead of sliding off it.
constexpr float kStandCos = 0.6f;
constexpr int kMaxSubSteps = 64;
// The highest ledge a body steps onto instead of being pushed back by its edge.
constexpr float kStepOffset = 0.05f;

// A transform's world matrix as physics last made it, from these local values and the parent's
// entry of that stamp (0: a root). A matrix is made again only when either changed.
struct MatrixEntry {
    uint64_t checked = 0;  // the pass that last found it current
    uint64_t stamp = 0;
    uint64_t parentStamp = 0;
    uint32_t generation = 0;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    geom::Affine local;  // of these local values
    geom::Affine m;
};

struct ActiveCollider {
    Collider* c;
    geom::Shape shape;
    geom::Aabb bounds;  // at its place now
    geom::Aabb swept;   // over its motion since the last step
    Vector3 motion;     // since the last step
    Rigidbody* body = nullptr;
    int layer = 0;
};

struct PairKey {
    uint64_t a, b;  // collider uids, a < b
    bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
};

// A pair that touched in this step; side a is the one with the lower uid.
struct Touch {
    PairKey key;
    Collider* ca;
    Collider* cb;
    bool trigger;
    Vector3 normal;  // from b toward a
    float separation;
    Vector3 velocityA, velocityB;
    // The body's shape (grown by the contact offset) and the other one where they met. Only a
    // pair that begins tells anyone where it touches, so the region is worked out from these
    // for those pairs alone (see Region).
    geom::Shape grown, other;
};

// Where a pair touches: the centre of the region the two shapes share, and its points.
void Region(const Touch& t, Vector3& point, std::vector<Vector3>& points) {
    points.clear();
    geom::OverlapRegion(t.grown, t.other, point, &points);
    if (points.empty()) points.push_back(point);
}

// A pair kept from the last step.
struct Contact {
    PairKey key;
    Ref<Collider> ca, cb;
    Ref<GameObject> oa, ob;
    bool trigger;
};

struct BodyPass {
    Rigidbody* body;
    std::vector<int> own;  // indices into the active list
};

struct State {
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    bool bodiesDirty = false;
    std::array<uint32_t, LayerMask::kMaxLayers> layerMasks;  // bit set: the layers interact
    // World matrices of the transforms physics has looked at. Object slots are shared by every
    // object of the world, most of which never meet physics, so a slot maps to a dense entry
    // (index + 1; 0: none yet) rather than owning one.
    std::vector<uint32_t> matrixIndex;
    std::vector<MatrixEntry> matrices;
    uint64_t matrixStamp = 1;
    // One pass is a step or a query: within it nothing moves under physics, so an entry found
    // current once in a pass is not looked at again (a parent shared by many colliders).
    uint64_t matrixPass = 1;
    uint64_t step = 1;
    std::vector<Contact> contacts;
    // Storage reused by each step, so a settled step allocates nothing.
    std::vector<ActiveCollider> active;
    size_t activeCount = 0;
    std::vector<BodyPass> passes;
    size_t passCount = 0;
    // Which body carries which collider follows from the hierarchy and the registries alone:
    // the passes stay as they are while neither changed since they were made.
    uint64_t registryChanges = 0;
    uint64_t passesStamp = 0, passesRegistry = 0;
    size_t passesActive = 0;
    std::vector<const GameObject*> bodyObjects;
    std::vector<Rigidbody*> bodyOf;
    std::vector<Touch> touches;
    std::vector<int> candidates;
    std::vector<char> seen;
    std::vector<const Touch*> begun;
    std::vector<Contact> ended, next;
    bool installed = false;
    bool inStep = false;

    State() { layerMasks.fill(0xFFFFFFFFu); }
};

// Lives for the process, like the World, so colliders torn down late still find it.
State& S() {
    static State* s = new State();
    return *s;
}

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The entry of a transform's world matrix, brought up to date (index into `matrices`).
uint32_t UpdateMatrix(const Transform* t) {
    State& s = S();
    uint32_t slot = t->slot();
    if (slot >= s.matrixIndex.size())
        s.matrixIndex.resize(std::max<size_t>(slot + 1, s.matrixIndex.size() * 2));
    uint32_t index = s.matrixIndex[slot];
    if (index == 0) {
        s.matrices.emplace_back();
        index = s.matrixIndex[slot] = static_cast<uint32_t>(s.matrices.size());
    }
    const uint32_t at = index - 1;
    if (s.matrices[at].checked == s.matrixPass && s.matrices[at].generation == t->generation()) return at;
    // The parent first: its entry's stamp says whether this one was made from its matrix now.
    // The recursion may grow the entries, so they are named by index only.
    const Transform* p = t->parent();
    const uint32_t parentAt = p ? UpdateMatrix(p) : 0;
    const uint64_t parentStamp = p ? s.matrices[parentAt].stamp : 0;
    MatrixEntry& e = s.matrices[at];
    e.checked = s.matrixPass;
    const bool sameLocal = e.stamp != 0 && e.generation == t->generation() &&
                           SameBits(e.position, t->localPosition) && SameBits(e.rotation, t->localRotation) &&
                           SameBits(e.scale, t->localScale);
    if (sameLocal && e.parentStamp == parentStamp) return at;
    // A piece scrolled along: its colliders keep their local matrices and only follow it.
    if (!sameLocal) {
        e.local = geom::Affine::TRS(t->localPosition, t->localRotation, t->localScale);
        e.generation = t->generation();
        e.position = t->localPosition;
        e.rotation = t->localRotation;
        e.scale = t->localScale;
    }
    e.m = p ? s.matrices[parentAt].m * e.local : e.local;
    e.stamp = s.matrixStamp++;
    e.parentStamp = parentStamp;
    return at;
}

const geom::Affine& WorldMatrix(const Transform* t) {
    uint32_t at = UpdateMatrix(t);
    return S().matrices[at].m;
}

bool LayersMeet(int a, int b) {
    if (a < 0 || a >= LayerMask::kMaxLayers || b < 0 || b >= LayerMask::kMaxLayers) return true;
    return (S().layerMasks[static_cast<size_t>(a)] >> b) & 1u;
}

bool Usable(const Collider* c) {
    return c && !c->removed() && c->enabled() && c->gameObject() && !c->gameObject()->isDestroyed() &&
           c->gameObject()->activeInHierarchy();
}

bool UsableBody(const Rigidbody* b) {
    return b && b->gameObject() && !b->gameObject()->isDestroyed() && b->gameObject()->activeInHierarchy();
}

bool HitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

Vector3 Frozen(Vector3 v, uint32_t constraints) {
    if (constraints & kFreezePositionX) v.x = 0;
    if (constraints & kFreezePositionY) v.y = 0;
    if (constraints & kFreezePositionZ) v.z = 0;
    return v;
}

// Calls `f` on every component of the object, re-checking the object between calls because a
// callback may deactivate or destroy it.
template <class F>
void SendToObject(GameObject* go, F&& f) {
    if (!go || go->isDestroyed() || !go->activeInHierarchy()) return;
    Ref<GameObject> ref(go);
    std::vector<Ref<Component>> comps;
    comps.reserve(go->components().size());
    for (auto& c : go->components()) comps.emplace_back(c.get());
    for (auto& c : comps) {
        GameObject* g = ref.get();
        if (!g || g->isDestroyed() || !g->activeInHierarchy()) return;
        if (Component* comp = c.get()) f(comp);
    }
}

// The objects told about a collider's contacts: its own and its body's.
template <class F>
void SendToSide(Collider* c, F&& f) {
    GameObject* own = c->gameObject();
    Rigidbody* body = c->attachedRigidbody();
    GameObject* bodyObj = body ? body->gameObject() : nullptr;
    Ref<GameObject> bodyRef(bodyObj);
    SendToObject(own, f);
    if (bodyObj && bodyObj != own && bodyRef) SendToObject(bodyRef.get(), f);
}

// `t` (with where it touches) for a pair that begins, none for one that ends.
Collision MakeCollision(Collider* self, Collider* other, const Touch* t, Vector3 point,
                        const std::vector<Vector3>& points, bool selfIsA) {
    Collision col;
    col.collider = other;
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    col.rigidbody = other->attachedRigidbody();
    if (t) {
        col.relativeVelocity = selfIsA ? t->velocityA - t->velocityB : t->velocityB - t->velocityA;
        col.point = point;
        Vector3 n = selfIsA ? t->normal : -t->normal;
        for (Vector3 p : points) col.contacts.push_back({p, n, t->separation, self, other});
    }
    return col;
}

}  // namespace

// --- registration ---

// Colliders enter the list when they are enabled on an active object (OnEnable) and leave it
// when that ends (OnDisable, destruction): pooled pieces cost the step nothing. The list is
// kept in creation order, which makes every walk over it deterministic.
void Physics::Register(Collider* c) {
    State& s = S();
    if (c->listed_) return;
    auto it = std::lower_bound(s.colliders.begin(), s.colliders.end(), c->uid(),
                               [](const Collider* x, uint64_t uid) { return x->uid() < uid; });
    s.colliders.insert(it, c);
    c->listed_ = true;
    ++s.registryChanges;
    Install();
}

void Physics::Unregister(Collider* c) {
    State& s = S();
    if (!c->listed_) return;
    auto it = std::lower_bound(s.colliders.begin(), s.colliders.end(), c->uid(),
                               [](const Collider* x, uint64_t uid) { return x->uid() < uid; });
    if (it != s.colliders.end() && *it == c) s.colliders.erase(it);
    c->listed_ = false;
    ++s.registryChanges;
}

void Physics::Register(Rigidbody* b) {
    State& s = S();
    b->registryIndex_ = s.bodies.size();
    s.bodies.push_back(b);
    ++s.registryChanges;
    Install();
}

void Physics::Unregister(Rigidbody* b) {
    State& s = S();
    if (b->registryIndex_ < s.bodies.size() && s.bodies[b->registryIndex_] == b) {
        s.bodies[b->registryIndex_] = nullptr;
        s.bodiesDirty = true;
    }
    ++s.registryChanges;
}

void Physics::Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    World::Get().AddFixedStepHook([] { Physics::Simulate(Time::fixedDeltaTime()); });
}

void Physics::ResetSettings() {
    State& s = S();
    s.layerMasks.fill(0xFFFFFFFFu);
    s.contacts.clear();
    gravity = {0.0f, -9.81f, 0.0f};
    queriesHitTriggers = true;
}

size_t Physics::activeContactCount() {
    return S().contacts.size();
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= LayerMask::kMaxLayers || b < 0 || b >= LayerMask::kMaxLayers) return;
    State& s = S();
    auto set = [&](int x, int y) {
        if (ignore)
            s.layerMasks[static_cast<size_t>(x)] &= ~(1u << y);
        else
            s.layerMasks[static_cast<size_t>(x)] |= 1u << y;
    };
    set(a, b);
    set(b, a);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return !LayersMeet(a, b);
}

// --- queries ---

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    State& s = S();
    Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
    ++s.matrixPass;
    bool withTriggers = HitsTriggers(triggers);
    Collider* best = nullptr;
    float bestDist = kInfinity;
    Vector3 bestNormal;
    for (Collider* c : s.colliders) {
        if (!Usable(c)) continue;
        int layer = c->gameObject()->layer;
        if (layer < 0 || layer >= LayerMask::kMaxLayers || !((layerMask >> layer) & 1u)) continue;
        if (c->isTrigger && !withTriggers) continue;
        float d;
        Vector3 n;
        geom::Shape shape;
        c->MakeShape(WorldMatrix(c->transform()), shape);
        // Ties go to the earlier collider: the list is in creation order.
        if (geom::Raycast(shape, origin, dir, maxDistance, d, n) && d < bestDist) {
            best = c;
            bestDist = d;
            bestNormal = n;
        }
    }
    if (!best) return false;
    hit = RaycastHit{};
    hit.point = origin + dir * bestDist;
    hit.normal = bestNormal;
    hit.distance = bestDist;
    hit.collider = best;
    hit.rigidbody = best->attachedRigidbody();
    hit.gameObject = best->gameObject();
    hit.transform = best->transform();
    hit.tag = best->gameObject()->tag;
    hit.layer = best->gameObject()->layer;
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    State& s = S();
    ++s.matrixPass;
    std::vector<Collider*> out;
    geom::Shape probe;
    probe.kind = geom::Shape::Kind::Sphere;
    probe.center = center;
    probe.radius = std::max(0.0f, radius);
    bool withTriggers = HitsTriggers(triggers);
    for (Collider* c : s.colliders) {
        if (!Usable(c)) continue;
        int layer = c->gameObject()->layer;
        if (layer < 0 || layer >= LayerMask::kMaxLayers || !((layerMask >> layer) & 1u)) continue;
        if (c->isTrigger && !withTriggers) continue;
        geom::Shape shape;
        c->MakeShape(WorldMatrix(c->transform()), shape);
        if (geom::Touching(probe, shape, 0.0f)) out.push_back(c);
    }
    return out;
}

// --- the step ---
// Simulate runs five phases in order; each is a function of its own below, sharing the step's
// reused storage in the state.

struct Physics::Step {
    static void GatherColliders(State& s, uint64_t step);
    static Rigidbody* OwningBody(const State& s, const Collider* c);
    static void AssignBodies(State& s);
    static void MoveBodies(State& s, float dt);
    static void ComparePairs(State& s);
    static void SendCallbacks(State& s);
};

// 1. This step's colliders, their shapes and their motion since the last step. The list's
//    storage is kept from step to step, so filling it builds nothing.
void Physics::Step::GatherColliders(State& s, uint64_t step) {
    std::vector<ActiveCollider>& active = s.active;
    if (active.size() < s.colliders.size()) active.resize(s.colliders.size());
    size_t count = 0;
    for (Collider* c : s.colliders) {
        if (!Usable(c)) continue;
        ActiveCollider& a = active[count++];
        a.c = c;
        a.body = nullptr;
        a.motion = {};
        c->MakeShape(WorldMatrix(c->transform()), a.shape);
        a.layer = c->gameObject()->layer;
        a.bounds = a.shape.Bounds();
        Vector3 centre = a.shape.Center();
        if (c->seenStep_ + 1 == step) {
            Vector3 m = centre - c->seenCenter_;
            if (m.sqrMagnitude() < kTeleportDistance * kTeleportDistance) a.motion = m;
        }
        a.swept = a.bounds.Union(a.bounds.Translated(-a.motion));
        c->seenStep_ = step;
        c->seenCenter_ = centre;
        c->activeIndex_ = static_cast<int>(count - 1);
    }
    s.activeCount = count;
}

// The body a collider moves with: the nearest one on its object or above it. An object that
// holds two bodies gives its subtree to neither.
Rigidbody* Physics::Step::OwningBody(const State& s, const Collider* c) {
    const auto* objects = s.bodyObjects.data();
    const size_t count = s.bodyObjects.size();
    for (const Transform* t = c->transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        Rigidbody* found = nullptr;
        int n = 0;
        for (size_t i = 0; i < count; ++i)
            if (objects[i] == go) {
                found = s.bodyOf[i];
                ++n;
            }
        if (n == 1 && UsableBody(found)) return found;
        if (n > 0) return nullptr;
    }
    return nullptr;
}

// 2. Which colliders each body carries: its subtree down to any nested body, in the order of
//    the active list; bodies in the order they registered.
void Physics::Step::AssignBodies(State& s) {
    const uint64_t stamp = World::hierarchyStamp();
    if (stamp == s.passesStamp && s.registryChanges == s.passesRegistry && s.activeCount == s.passesActive) {
        for (size_t p = 0; p < s.passCount; ++p)
            for (int i : s.passes[p].own) s.active[static_cast<size_t>(i)].body = s.passes[p].body;
        return;
    }
    s.passesStamp = stamp;
    s.passesRegistry = s.registryChanges;
    s.passesActive = s.activeCount;
    s.passCount = 0;
    if (s.bodies.empty()) return;
    // The objects that hold a body, looked at by every collider's walk up.
    s.bodyObjects.clear();
    s.bodyOf.clear();
    for (Rigidbody* b : s.bodies)
        if (b && !b->removed_) {
            s.bodyObjects.push_back(b->gameObject());
            s.bodyOf.push_back(b);
        }
    for (Rigidbody* b : s.bodies) {
        if (!b || b->removed_ || !UsableBody(b)) continue;
        if (s.passes.size() <= s.passCount) s.passes.emplace_back();
        BodyPass& pass = s.passes[s.passCount++];
        pass.body = b;
        pass.own.clear();
    }
    for (size_t i = 0; i < s.activeCount; ++i) {
        ActiveCollider& a = s.active[i];
        Rigidbody* b = OwningBody(s, a.c);
        if (!b) continue;
        for (size_t p = 0; p < s.passCount; ++p)
            if (s.passes[p].body == b) {
                a.body = b;
                s.passes[p].own.push_back(static_cast<int>(i));
                break;
            }
    }
    // Bodies without colliders take no part in the step.
    size_t kept = 0;
    for (size_t p = 0; p < s.passCount; ++p)
        if (!s.passes[p].own.empty()) std::swap(s.passes[kept++], s.passes[p]);
    s.passCount = kept;
}

// 3. Moves each body through its step in sub-steps, pushing it out of solids and noting every
//    pair that touches on the way.
void Physics::Step::MoveBodies(State& s, float dt) {
    std::vector<ActiveCollider>& active = s.active;
    const size_t count = s.activeCount;
    std::vector<Touch>& touches = s.touches;
    touches.clear();
    for (size_t pi = 0; pi < s.passCount; ++pi) {
        BodyPass& pass = s.passes[pi];
        Rigidbody* b = pass.body;
        const bool dynamic = !b->isKinematic && !b->sleeping_;
        if (dynamic) {
            b->velocity += b->pendingAcceleration_ * dt;
            if (b->useGravity) b->velocity += gravity * dt;
            b->velocity = Frozen(b->velocity, b->constraints);
        }
        b->pendingAcceleration_ = {};
        Vector3 bodyVelocity = b->isKinematic ? Vector3{} : b->velocity;
        Vector3 travel = dynamic ? b->velocity * dt : Vector3{};

        geom::Aabb bodySwept{};
        float thinnest = kInfinity;
        for (size_t i = 0; i < pass.own.size(); ++i) {
            const ActiveCollider& own = active[static_cast<size_t>(pass.own[i])];
            geom::Aabb sw = own.bounds.Union(own.bounds.Translated(travel));
            bodySwept = i == 0 ? sw : bodySwept.Union(sw);
            thinnest = std::min(thinnest, own.shape.Thinness());
        }
        // Candidates: whatever the body's sweep can reach, on layers the body's colliders meet.
        // Each needs sub-steps short enough that their relative motion cannot skip the thinner
        // of the two; the step takes the most any candidate needs.
        std::vector<int>& cands = s.candidates;
        cands.clear();
        float q = 0;
        const float travelled = travel.magnitude();
        for (size_t i = 0; i < count; ++i) {
            const ActiveCollider& w = active[i];
            if (w.body == b) continue;
            if (!w.swept.Overlaps(bodySwept, kContactOffset + travel.magnitude())) continue;
            bool relevant = false;
            for (int oi : pass.own) {
                const ActiveCollider& c = active[static_cast<size_t>(oi)];
                if (!LayersMeet(c.layer, w.layer)) continue;
                if (c.c->isTrigger || w.c->isTrigger || !b->isKinematic) relevant = true;
            }
            if (!relevant) continue;
            cands.push_back(static_cast<int>(i));
            float maxSub = std::clamp(std::min(thinnest, w.shape.Thinness()) * 0.5f, 0.02f, 0.5f);
            q = std::max(q, (travelled + w.motion.magnitude()) / maxSub);
        }
        if (cands.empty()) {
            if (dynamic && travel.sqrMagnitude() > 0)
                b->transform()->SetPosition(b->transform()->position() + travel);
            continue;
        }
        // Written so that a non-finite reach (a transform set to NaN) gives one sub-step.
        int n = q > 1.0f
                    ? (q < static_cast<float>(kMaxSubSteps) ? static_cast<int>(std::ceil(q)) : kMaxSubSteps)
                    : 1;

        Vector3 offset;
        std::vector<char>& seen = s.seen;
        seen.assign(cands.size() * pass.own.size(), 0);
        for (int k = 1; k <= n; ++k) {
            float f = static_cast<float>(k) / static_cast<float>(n);
            if (dynamic) offset += b->velocity * (dt / static_cast<float>(n));
            for (size_t ci = 0; ci < cands.size(); ++ci) {
                const ActiveCollider& w = active[static_cast<size_t>(cands[ci])];
                geom::Shape ws = w.shape;
                ws.Translate(w.motion * (f - 1.0f));
                for (size_t oi = 0; oi < pass.own.size(); ++oi) {
                    const ActiveCollider& c = active[static_cast<size_t>(pass.own[oi])];
                    if (!LayersMeet(c.layer, w.layer)) continue;
                    bool trigger = c.c->isTrigger || w.c->isTrigger;
                    if (!trigger && b->isKinematic) continue;
                    geom::Shape cs = c.shape;
                    cs.Translate(offset);
                    if (!geom::Touching(cs, ws, kContactOffset)) continue;
                    char& mark = seen[ci * pass.own.size() + oi];
                    geom::Penetration pen;
                    bool inside = geom::Penetrate(cs, ws, pen);
                    if (!mark) {
                        mark = 1;
                        Touch t;
                        bool cFirst = c.c->uid() < w.c->uid();
                        t.key = cFirst ? PairKey{c.c->uid(), w.c->uid()} : PairKey{w.c->uid(), c.c->uid()};
                        t.ca = cFirst ? c.c : w.c;
                        t.cb = cFirst ? w.c : c.c;
                        t.trigger = trigger;
                        t.grown = geom::Inflated(cs, kContactOffset);
                        t.other = ws;
                        Vector3 nrm = inside ? pen.normal : (cs.Center() - ws.Center()).normalized();
                        t.normal = cFirst ? nrm : -nrm;
                        t.separation = inside ? -pen.depth : 0.0f;
                        Vector3 wv = dt > 0 ? w.motion / dt : Vector3{};
                        t.velocityA = cFirst ? bodyVelocity : wv;
                        t.velocityB = cFirst ? wv : bodyVelocity;
                        touches.push_back(std::move(t));
                    }
                    if (trigger || !dynamic || !inside || pen.depth <= kPenetrationSlop) continue;
                    // Push out: straight up off a surface one can stand on, else along the normal.
                    // A ledge barely above the feet (ground pieces laid a hair apart in height)
                    // is stepped onto rather than pushing the body back along the track.
                    bool stand = pen.normal.y >= kStandCos;
                    float lift = ws.Bounds().max.y - cs.Bounds().min.y;
                    bool ledge =
                        !stand && !(b->constraints & kFreezePositionY) && lift > 0 && lift <= kStepOffset;
                    if (ledge) {
                        offset.y += lift;
                        if (b->velocity.y < 0) b->velocity.y = 0;
                        continue;
                    }
                    Vector3 dir = Frozen(stand ? Vector3::up() : pen.normal, b->constraints);
                    float along = Vector3::Dot(dir, pen.normal);
                    if (along < 0.2f) continue;  // the constraints forbid any useful push
                    offset += dir * (pen.depth / along);
                    if (stand) {
                        if (b->velocity.y < 0) b->velocity.y = 0;
                    } else {
                        float vn = Vector3::Dot(b->velocity, pen.normal);
                        if (vn < 0) b->velocity -= pen.normal * vn;
                    }
                    b->velocity = Frozen(b->velocity, b->constraints);
                }
            }
        }
        if (offset.sqrMagnitude() > 0) b->transform()->SetPosition(b->transform()->position() + offset);
    }
}

// 4. Compares with the pairs of the last step: which began, which ended; the pairs of this
//    step are kept for the next.
void Physics::Step::ComparePairs(State& s) {
    std::vector<Touch>& touches = s.touches;
    std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    touches.erase(std::unique(touches.begin(), touches.end(),
                              [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                  touches.end());
    std::vector<const Touch*>& begun = s.begun;
    std::vector<Contact>& ended = s.ended;
    std::vector<Contact>& next = s.next;
    begun.clear();
    ended.clear();
    next.clear();
    size_t i = 0, j = 0;
    const std::vector<Contact>& prev = s.contacts;
    while (i < touches.size() || j < prev.size()) {
        if (j >= prev.size() || (i < touches.size() && touches[i].key < prev[j].key)) {
            begun.push_back(&touches[i]);
            ++i;
        } else if (i >= touches.size() || prev[j].key < touches[i].key) {
            ended.push_back(prev[j]);
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    for (const Touch& t : touches)
        next.push_back({t.key, Ref<Collider>(t.ca), Ref<Collider>(t.cb), Ref<GameObject>(t.ca->gameObject()),
                        Ref<GameObject>(t.cb->gameObject()), t.trigger});
    s.contacts.swap(next);
}

// 5. Callbacks: begins, then ends. Each is re-checked, since an earlier callback may have
//    deactivated or destroyed what a later one names. The lists are taken out of the state
//    first: a callback may ask for queries, which must not see them change.
void Physics::Step::SendCallbacks(State& s) {
    std::vector<const Touch*> begun = std::move(s.begun);
    std::vector<Contact> ended = std::move(s.ended);
    // Handles first: a callback may destroy a collider at once, and the raw pointers with it.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> begunRefs;
    begunRefs.reserve(begun.size());
    for (const Touch* t : begun) begunRefs.emplace_back(Ref<Collider>(t->ca), Ref<Collider>(t->cb));
    std::vector<Vector3> points;
    for (size_t bi = 0; bi < begun.size(); ++bi) {
        const Touch* t = begun[bi];
        Ref<Collider> ra = begunRefs[bi].first, rb = begunRefs[bi].second;
        if (!Usable(ra.get()) || !Usable(rb.get())) continue;
        if (t->trigger) {
            SendToSide(ra.get(), [&](Component* comp) {
                if (Collider* other = rb.get()) comp->OnTriggerEnter(other);
            });
            if (!Usable(ra.get()) || !Usable(rb.get())) continue;
            SendToSide(rb.get(), [&](Component* comp) {
                if (Collider* other = ra.get()) comp->OnTriggerEnter(other);
            });
        } else {
            Vector3 point;
            Region(*t, point, points);
            Collision forA = MakeCollision(ra.get(), rb.get(), t, point, points, true);
            SendToSide(ra.get(), [&](Component* comp) {
                if (rb) comp->OnCollisionEnter(forA);
            });
            if (!Usable(ra.get()) || !Usable(rb.get())) continue;
            Collision forB = MakeCollision(rb.get(), ra.get(), t, point, points, false);
            SendToSide(rb.get(), [&](Component* comp) {
                if (ra) comp->OnCollisionEnter(forB);
            });
        }
    }
    for (const Contact& c : ended) {
        Collider* a = c.ca.get();
        Collider* b = c.cb.get();
        // A destroyed side leaves nobody to tell about it.
        if (!a || !b || a->removed() || b->removed() || !c.oa || !c.ob || c.oa->isDestroyed() ||
            c.ob->isDestroyed())
            continue;
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? c.ca.get() : c.cb.get();
            Collider* other = side == 0 ? c.cb.get() : c.ca.get();
            if (!self || !other || !Usable(self)) continue;
            if (c.trigger) {
                Ref<Collider> ro(other);
                SendToSide(self, [&](Component* comp) {
                    if (Collider* o = ro.get()) comp->OnTriggerExit(o);
                });
            } else {
                Collision col = MakeCollision(self, other, nullptr, {}, points, side == 0);
                Ref<Collider> ro(other);
                SendToSide(self, [&](Component* comp) {
                    if (ro) comp->OnCollisionExit(col);
                });
            }
        }
    }
    // The storage goes back for the next step.
    begun.clear();
    ended.clear();
    s.begun = std::move(begun);
    s.ended = std::move(ended);
}

void Physics::Simulate(float dt) {
    State& s = S();
    if (s.inStep) return;  // a callback asked for a step: not re-entered
    s.inStep = true;
    if (s.bodiesDirty) {
        size_t n = 0;
        for (Rigidbody* b : s.bodies)
            if (b) {
                b->registryIndex_ = n;
                s.bodies[n++] = b;
            }
        s.bodies.resize(n);
        s.bodiesDirty = false;
    }
    const uint64_t step = ++s.step;
    ++s.matrixPass;
    Step::GatherColliders(s, step);
    Step::AssignBodies(s);
    Step::MoveBodies(s, dt);
    Step::ComparePairs(s);
    Step::SendCallbacks(s);
    s.inStep = false;
}

}  // namespace engine
