// The nearest hit of a ray cast: where, how far, and what was hit. Pointers are valid until the
// end of the frame (destroys are deferred); keep a Ref<> across frames.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    std::string tag;
    int layer = 0;
};

}  // namespace engine
