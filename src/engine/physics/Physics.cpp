// Physics: registries of colliders and bodies, the step (sub-stepped sweep, push-out, standing
// on surfaces, contact bookkeeping and callbacks) and the ray and sphere queries.
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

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

struct MatrixEntry {
    uint64_t stamp = 0;
    uint32_t generation = 0;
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
    Vector3 point;
    Vector3 normal;  // from b toward a
    float separation;
    std::vector<Vector3> points;
    Vector3 velocityA, velocityB;
};

// A pair kept from the last step.
struct Contact {
    PairKey key;
    Ref<Collider> ca, cb;
    Ref<GameObject> oa, ob;
    bool trigger;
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
    uint64_t step = 1;
    std::vector<Contact> contacts;
    std::vector<ActiveCollider> active;  // storage reused by each step
    bool installed = false;
    bool inStep = false;

    State() { layerMasks.fill(0xFFFFFFFFu); }
};

// Lives for the process, like the World, so colliders torn down late still find it.
State& S() {
    static State* s = new State();
    return *s;
}

const geom::Affine& WorldMatrix(const Transform* t) {
    State& s = S();
    uint32_t slot = t->slot();
    if (slot >= s.matrixIndex.size())
        s.matrixIndex.resize(std::max<size_t>(slot + 1, s.matrixIndex.size() * 2));
    uint32_t index = s.matrixIndex[slot];
    if (index == 0) {
        s.matrices.emplace_back();
        index = s.matrixIndex[slot] = static_cast<uint32_t>(s.matrices.size());
    }
    MatrixEntry& e = s.matrices[index - 1];
    if (e.stamp == s.matrixStamp && e.generation == t->generation()) return e.m;
    geom::Affine local = geom::Affine::TRS(t->localPosition, t->localRotation, t->localScale);
    geom::Affine m = t->parent() ? WorldMatrix(t->parent()) * local : local;
    // The recursion may have grown the cache, so look the entry up again.
    MatrixEntry& f = s.matrices[index - 1];
    f.stamp = s.matrixStamp;
    f.generation = t->generation();
    f.m = m;
    return f.m;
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

Collision MakeCollision(Collider* self, Collider* other, const Touch* t, bool selfIsA) {
    Collision col;
    col.collider = other;
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    col.rigidbody = other->attachedRigidbody();
    if (t) {
        col.relativeVelocity = selfIsA ? t->velocityA - t->velocityB : t->velocityB - t->velocityA;
        col.point = t->point;
        Vector3 n = selfIsA ? t->normal : -t->normal;
        for (Vector3 p : t->points) col.contacts.push_back({p, n, t->separation, self, other});
    }
    return col;
}

struct BodyPass {
    Rigidbody* body;
    std::vector<int> own;  // indices into the active list
};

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
    Install();
}

void Physics::Unregister(Collider* c) {
    State& s = S();
    if (!c->listed_) return;
    auto it = std::lower_bound(s.colliders.begin(), s.colliders.end(), c->uid(),
                               [](const Collider* x, uint64_t uid) { return x->uid() < uid; });
    if (it != s.colliders.end() && *it == c) s.colliders.erase(it);
    c->listed_ = false;
}

void Physics::Register(Rigidbody* b) {
    State& s = S();
    b->registryIndex_ = s.bodies.size();
    s.bodies.push_back(b);
    Install();
}

void Physics::Unregister(Rigidbody* b) {
    State& s = S();
    if (b->registryIndex_ < s.bodies.size() && s.bodies[b->registryIndex_] == b) {
        s.bodies[b->registryIndex_] = nullptr;
        s.bodiesDirty = true;
    }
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
    ++s.matrixStamp;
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
    ++s.matrixStamp;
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
    ++s.matrixStamp;
    const uint64_t step = ++s.step;

    // 1. This step's colliders, their shapes and their motion since the last step.
    //    The list's storage is kept from step to step, so filling it builds nothing.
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

    // 2. Which colliders each body carries: its subtree down to any nested body.
    std::vector<BodyPass> passes;
    for (Rigidbody* b : s.bodies) {
        if (!b || b->removed_ || !UsableBody(b)) continue;
        BodyPass pass{b, {}};
        std::vector<Transform*> stack{b->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject* go = t->gameObject();
            if (!go->activeInHierarchy()) continue;
            bool nested = false;
            for (auto& comp : go->components()) {
                if (auto* other = dynamic_cast<Rigidbody*>(comp.get());
                    other && other != b && !other->removed_)
                    nested = true;
            }
            if (nested) continue;
            for (auto& comp : go->components())
                if (auto* c = dynamic_cast<Collider*>(comp.get());
                    c && c->seenStep_ == step && c->activeIndex_ >= 0 &&
                    static_cast<size_t>(c->activeIndex_) < count &&
                    active[static_cast<size_t>(c->activeIndex_)].c == c) {
                    active[static_cast<size_t>(c->activeIndex_)].body = b;
                    pass.own.push_back(c->activeIndex_);
                }
            const auto& kids = t->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
        }
        std::sort(pass.own.begin(), pass.own.end());
        if (!pass.own.empty()) passes.push_back(std::move(pass));
    }

    // 3. Move each body through its step in sub-steps, pushing it out of solids and noting
    //    every pair that touches on the way.
    std::vector<Touch> touches;
    for (BodyPass& pass : passes) {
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
        std::vector<int> cands;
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
        std::vector<char> seen(cands.size() * pass.own.size(), 0);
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
                        geom::OverlapRegion(geom::Inflated(cs, kContactOffset), ws, t.point, &t.points);
                        if (t.points.empty()) t.points.push_back(t.point);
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

    // 4. Compare with the pairs of the last step.
    std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    touches.erase(std::unique(touches.begin(), touches.end(),
                              [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                  touches.end());
    std::vector<const Touch*> begun;
    std::vector<Contact> ended;
    std::vector<Contact> next;
    next.reserve(touches.size());
    {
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
            next.push_back({t.key, Ref<Collider>(t.ca), Ref<Collider>(t.cb),
                            Ref<GameObject>(t.ca->gameObject()), Ref<GameObject>(t.cb->gameObject()),
                            t.trigger});
    }
    s.contacts = std::move(next);

    // 5. Callbacks: begins, then ends. Each is re-checked, since an earlier callback may have
    //    deactivated or destroyed what a later one names.
    // Handles first: a callback may destroy a collider at once, and the raw pointers with it.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> begunRefs;
    begunRefs.reserve(begun.size());
    for (const Touch* t : begun) begunRefs.emplace_back(Ref<Collider>(t->ca), Ref<Collider>(t->cb));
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
            Collision forA = MakeCollision(ra.get(), rb.get(), t, true);
            SendToSide(ra.get(), [&](Component* comp) {
                if (rb) comp->OnCollisionEnter(forA);
            });
            if (!Usable(ra.get()) || !Usable(rb.get())) continue;
            Collision forB = MakeCollision(rb.get(), ra.get(), t, false);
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
                Collision col = MakeCollision(self, other, nullptr, side == 0);
                Ref<Collider> ro(other);
                SendToSide(self, [&](Component* comp) {
                    if (ro) comp->OnCollisionExit(col);
                });
            }
        }
    }
    s.inStep = false;
}

}  // namespace engine
