// What a contact callback is told: the other collider, its object and transform, the points of
// the contact and the centre of the region where the two shapes overlap. Pointers are valid for
// the duration of the callback only; keep a Ref<> to hold on to anything.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;        // from the other collider toward this one
    float separation = 0;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Transform* transform = nullptr;    // its transform
    Rigidbody* rigidbody = nullptr;    // the other's body, when it has one
    Vector3 relativeVelocity;          // this body's velocity relative to the other's
    // The centre of the overlap region when the contact began; the mean of `contacts` is this
    // point too, so callers may use either. Empty `contacts` on an exit.
    Vector3 point;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace engine
