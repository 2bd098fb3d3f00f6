// Collider: registration with the collision layer and the queries on one collider.
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
uint64_t NextUid() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

// Listed for the step only while enabled on an active object (OnEnable/OnDisable).
Collider::Collider() : uid_(NextUid()) {
    Physics::Install();
}

// A copy is a collider of its own: new identity, no contacts, no motion history.
Collider::Collider(const Collider& o) : Component(o), isTrigger(o.isTrigger), uid_(NextUid()) {
    Physics::Install();
}

Collider::~Collider() {
    Physics::Unregister(this);
}

void Collider::OnEnable() {
    Physics::Register(this);
}

void Collider::OnDisable() {
    Physics::Unregister(this);
}

void Collider::OnDestroy() {
    removed_ = true;
    Physics::Unregister(this);
}

geom::Shape Collider::WorldShape() const {
    geom::Shape s;
    MakeShape(geom::Affine::FromMatrix(transform()->localToWorldMatrix()), s);
    return s;
}

Bounds Collider::bounds() const {
    geom::Aabb b = WorldShape().Bounds();
    return Bounds::FromMinMax(b.min, b.max);
}

Vector3 Collider::ClosestPoint(Vector3 p) const {
    return geom::ClosestPoint(WorldShape(), p);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (auto* b = dynamic_cast<Rigidbody*>(c.get())) return b;
    return nullptr;
}

}  // namespace engine
