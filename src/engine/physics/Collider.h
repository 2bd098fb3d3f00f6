// Collider: the shape an object takes part in collisions and queries with. Concrete shapes are
// BoxCollider and SphereCollider; the object's layer decides which others it meets, `isTrigger`
// whether it blocks or only reports. A collider belongs to the nearest Rigidbody above it
// (on its own object or a parent), otherwise it is moved by its transform only.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Geometry.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
  public:
    Collider();
    Collider(const Collider& o);
    ~Collider() override;

    bool isTrigger = false;

    // World-space extent from the transform as it is now.
    Bounds bounds() const;
    // The point of the collider nearest to `p` (p itself when inside).
    Vector3 ClosestPoint(Vector3 p) const;
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine internals.
    virtual void MakeShape(const geom::Affine& world, geom::Shape& out) const = 0;
    geom::Shape WorldShape() const;
    uint64_t uid() const { return uid_; }
    bool removed() const { return removed_; }

  private:
    friend class Physics;
    uint64_t uid_;
    bool removed_ = false;
    // Per-step bookkeeping of the collision step.
    bool listed_ = false;    // in the step's list (enabled on an active object)
    uint64_t seenStep_ = 0;  // the step this collider was last active in
    Vector3 seenCenter_;     // its centre then
    int activeIndex_ = -1;   // its place in this step's list
};

// Gives a concrete collider its copying, in the manner of Behaviour<T>.
template <class T>
class ColliderBehaviour : public Collider {
  public:
    Component* CloneComponent() const override { return new T(static_cast<const T&>(*this)); }
};

}  // namespace engine
