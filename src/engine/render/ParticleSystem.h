// A simple particle emitter: particles leave a cone, sphere or box shape at a rate and in bursts,
// fly with their start speed under gravity and die after their lifetime. It simulates in the
// engine (headless too, so playing state and duration behave the same in tests) and the desktop
// renderer draws each particle as a quad facing the camera.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {

enum class ParticleShape { Cone, Sphere, Box };
enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 0;
};

struct Particle {
    Vector3 position;  // in the system's simulation space
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color;
};

class ParticleSystem : public Behaviour<ParticleSystem> {
  public:
    float duration = 5.0f;  // seconds of one cycle
    bool loop = true;
    bool playOnAwake = true;  // starts over each time the object becomes active
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;  // times 9.81 units/s^2 downwards
    float rateOverTime = 10.0f;    // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;  // cone: spread around the object's forward axis, degrees
    float shapeRadius = 1.0f;  // cone base and sphere radius
    Vector3 shapeBoxSize = Vector3::one();
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    MaterialPtr material;     // colour and picture of the quads; none: soft round dots
    uint32_t randomSeed = 0;  // 0: a seed of its own, from the order systems were made in

    ParticleSystem();
    ParticleSystem(const ParticleSystem& o);
    ~ParticleSystem() override;

    void OnEnable() override;
    void Update() override;

    // Play and stop act on this system and, with `withChildren`, on every system below it.
    // Play starts a stopped system from time 0 and leaves a playing one alone.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);

    // Playing: started and not stopped; a one-shot system stops by itself once its cycle has
    // ended and its last particle has died. Stopped: not playing and no particle left.
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && (loop || time_ < duration); }
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Moves the simulation on by `dt` seconds (Update does this with the frame's game time).
    void Simulate(float dt);

    // Every particle system that exists, for the renderer to walk.
    static const std::vector<ParticleSystem*>& All();

  private:
    void Emit(int count);
    float NextFloat();  // [0, 1)

    bool playing_ = false;
    float time_ = 0.0f;
    float emitOwed_ = 0.0f;
    size_t nextBurst_ = 0;
    uint32_t rng_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
