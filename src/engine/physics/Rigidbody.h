// Rigidbody: makes its object (with the colliders on it and its children) move by velocity and
// gravity, stand on what is under it and be pushed out of solids. A kinematic body is moved by
// its transform only and reports triggers but no solid contacts. Bodies do not rotate.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum RigidbodyConstraints : uint32_t {
    kConstraintNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

// Cosmetic on this engine (the step writes the transform directly); kept so game code can set it.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

class Rigidbody : public Behaviour<Rigidbody> {
  public:
    Rigidbody();
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    bool useGravity = true;
    bool isKinematic = false;
    Vector3 velocity;
    Vector3 angularVelocity;  // kept, not simulated
    float mass = 1.0f;
    uint32_t constraints = kConstraintNone;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    // Force and Acceleration act over the next step; Impulse and VelocityChange at once.
    // Any force wakes the body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A sleeping body is not moved by the step (contacts are still reported) until woken.
    void Sleep() { sleeping_ = true; }
    void WakeUp() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }

    Vector3 position() const;
    void OnDestroy() override { removed_ = true; }

  private:
    friend class Physics;
    bool sleeping_ = false;
    bool removed_ = false;
    Vector3 pendingAcceleration_;
    size_t registryIndex_ = 0;
};

}  // namespace engine
