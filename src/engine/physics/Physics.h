// Physics: the collision layer's step and queries. The step runs after every FixedUpdate of each
// fixed step (it installs itself as the World's fixed-step hook when the first collider or body
// is made): bodies move, stand on surfaces and are pushed out of solids, then contacts that began
// call OnCollisionEnter/OnTriggerEnter and contacts that ended call the Exit hooks.
//
// Contact rules the game relies on:
// - Pairs are kept between steps, so a resting contact (also on ground that scrolls) begins and
//   ends once. A collider that moved since the last step is swept along its motion in sub-steps,
//   and so is the body, so neither passes through a thin collider at the run's top speed.
// - Only pairs with at least one collider of a body meet; two triggers meet too. A kinematic body
//   reports triggers only.
// - A pair ends when the colliders stop touching, or one is disabled or its object deactivated:
//   each side whose collider is still enabled and active gets the Exit call. When a collider or
//   its object was destroyed nobody is called for its pairs.
// - A contact that touched at any sub-step of a step counts for that step: a collider that sweeps
//   through the body within one step begins then, and ends in the next step.
// - Callbacks go to the components of each collider's object and of its body's object (once
//   each), also to disabled components, in a fixed order: begins, then ends, each by collider
//   creation order.
// - The body stands on what it can stand on (surfaces up to about 53 degrees are pushed out
//   straight up, so it does not slide), steps onto ledges up to 5 cm high, and is otherwise
//   pushed out along the shortest way, never along a frozen axis.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Shapes closer than this count as touching, so a resting contact holds without sinking.
    static constexpr float kContactOffset = 0.01f;

    static Vector3 gravity;
    static bool queriesHitTriggers;  // what UseGlobal means

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // The nearest collider along the ray; a ray starting inside a collider does not hit it.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = LayerMask::kEverything,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        uint32_t layerMask = LayerMask::kEverything,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every active collider touching the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, uint32_t layerMask = LayerMask::kEverything,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // One step of `dt` seconds: the fixed-step hook calls it with the fixed step.
    static void Simulate(float dt);
    // Hooks Simulate into the World's fixed step (once; later calls do nothing).
    static void Install();
    // Back to the default gravity, layer table and trigger setting; forgets every contact.
    static void ResetSettings();

    // Engine internals: registration of colliders and bodies.
    static void Register(Collider* c);
    static void Unregister(Collider* c);
    static void Register(Rigidbody* b);
    static void Unregister(Rigidbody* b);
    static size_t activeContactCount();

  private:
    // The step's five phases (Physics.cpp).
    struct Step;
};

}  // namespace engine
