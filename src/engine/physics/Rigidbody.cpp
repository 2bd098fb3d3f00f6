// Rigidbody: registration with the collision layer and the velocity changes game code asks for.
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace engine {

// Keeps each body registered with Physics from construction to destruction and turns forces into
// motion. Impulse and VelocityChange alter velocity directly, while Force and Acceleration add up
// in pendingAcceleration_.
Rigidbody::Rigidbody() {
    Physics::Register(this);
}

// Pending acceleration, removed_ and registryIndex_ are not copied: the new body starts with their
// defaults and registers on its own.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Behaviour<Rigidbody>(o),
      useGravity(o.useGravity),
      isKinematic(o.isKinematic),
      velocity(o.velocity),
      angularVelocity(o.angularVelocity),
      mass(o.mass),
      constraints(o.constraints),
      interpolation(o.interpolation),
      sleeping_(o.sleeping_) {
    Physics::Register(this);
}

Rigidbody::~Rigidbody() {
    Physics::Unregister(this);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // Zero or negative mass counts as 1e-6, so the divisions stay defined; an Impulse of 10 on
    // mass 2 adds 5 to velocity.
    float m = mass > 1e-6f ? mass : 1e-6f;
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force / m;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            velocity += force / m;
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
    sleeping_ = false;
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}

}  // namespace engine
