// Particle simulation. Each system draws from a generator of its own rather than the game's
// random source, so effects on screen never change the dice the run itself rolls.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
std::vector<ParticleSystem*>& Registry() {
    // Never destroyed: components still alive when the program exits unregister after statics go.
    static auto* all = new std::vector<ParticleSystem*>();
    return *all;
}
uint32_t NextAutoSeed() {
    static uint32_t counter = 0;
    // Spread consecutive counters over the whole range (a multiplicative hash).
    return (++counter * 2654435761u) | 1u;
}
constexpr float kGravity = 9.81f;
}  // namespace

ParticleSystem::ParticleSystem() : rng_(NextAutoSeed()) {
    Registry().push_back(this);
}

ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour<ParticleSystem>(o),
      duration(o.duration),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startColor(o.startColor),
      gravityModifier(o.gravityModifier),
      rateOverTime(o.rateOverTime),
      bursts(o.bursts),
      maxParticles(o.maxParticles),
      shape(o.shape),
      shapeAngle(o.shapeAngle),
      shapeRadius(o.shapeRadius),
      shapeBoxSize(o.shapeBoxSize),
      simulationSpace(o.simulationSpace),
      material(o.material),
      randomSeed(o.randomSeed),
      rng_(NextAutoSeed()) {
    Registry().push_back(this);
}

ParticleSystem::~ParticleSystem() {
    std::erase(Registry(), this);
}

const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return Registry();
}

void ParticleSystem::OnEnable() {
    if (!playOnAwake) return;
    playing_ = false;
    particles_.clear();
    Play(false);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren && gameObject()) {
        for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) p->Play(false);
        return;
    }
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
    emitOwed_ = 0.0f;
    nextBurst_ = 0;
    if (randomSeed != 0) rng_ = randomSeed;
    // Bursts at time 0 go off on the first frame, before any time has passed.
    Simulate(0.0f);
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    if (withChildren && gameObject()) {
        for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            p->Stop(false, behavior);
        return;
    }
    playing_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren && gameObject()) {
        for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) p->Clear(false);
        return;
    }
    particles_.clear();
}

float ParticleSystem::NextFloat() {
    // xorshift32: small, fast and the same on every machine.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::Emit(int count) {
    const Transform* t = transform();
    bool world = simulationSpace == ParticleSimulationSpace::World && t;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 pos, dir;
        switch (shape) {
            case ParticleShape::Cone: {
                float a = NextFloat() * 2.0f * kPi;
                float r = shapeRadius * std::sqrt(NextFloat());
                pos = {r * std::cos(a), r * std::sin(a), 0};
                float spread = std::clamp(shapeAngle, 0.0f, 90.0f) * kDeg2Rad * std::sqrt(NextFloat());
                dir = {std::sin(spread) * std::cos(a), std::sin(spread) * std::sin(a), std::cos(spread)};
                break;
            }
            case ParticleShape::Sphere: {
                float z = NextFloat() * 2.0f - 1.0f;
                float a = NextFloat() * 2.0f * kPi;
                float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
                dir = {s * std::cos(a), s * std::sin(a), z};
                pos = dir * (shapeRadius * std::cbrt(NextFloat()));
                break;
            }
            case ParticleShape::Box:
                pos = {(NextFloat() - 0.5f) * shapeBoxSize.x, (NextFloat() - 0.5f) * shapeBoxSize.y,
                       (NextFloat() - 0.5f) * shapeBoxSize.z};
                dir = Vector3::forward();
                break;
        }
        Particle p;
        p.position = world ? t->TransformPoint(pos) : pos;
        p.velocity = (world ? t->TransformDirection(dir) : dir) * startSpeed;
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt >= 0.0f)) dt = 0.0f;  // also catches NaN
    // Age and move what is out, whether or not the system still emits.
    Vector3 gravity = Vector3::down() * (kGravity * gravityModifier * dt);
    if (simulationSpace == ParticleSimulationSpace::Local && transform())
        gravity = transform()->InverseTransformDirection(gravity);
    size_t alive = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity;
        p.position += p.velocity * dt;
        particles_[alive++] = p;
    }
    particles_.resize(alive);

    if (!playing_) return;
    // Sorted here rather than at Play: content may fill the bursts after playOnAwake started it.
    auto byTime = [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; };
    if (!std::is_sorted(bursts.begin(), bursts.end(), byTime)) {
        std::stable_sort(bursts.begin(), bursts.end(), byTime);
        nextBurst_ = 0;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time < time_) ++nextBurst_;
    }
    float cycle = std::max(duration, 1e-3f);
    float remaining = dt;
    // Walk the step cycle by cycle so a loop that wraps still fires every burst once per cycle;
    // a step worth many cycles (a very short duration) is cut off rather than looping for long.
    for (int cycles = 0; cycles < 64; ++cycles) {
        float end = std::min(time_ + remaining, cycle);
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end) {
            if (bursts[nextBurst_].time >= 0.0f) Emit(bursts[nextBurst_].count);
            ++nextBurst_;
        }
        emitOwed_ += std::max(rateOverTime, 0.0f) * (end - time_);
        // Never more than the system can hold (a huge rate would overflow the count).
        emitOwed_ = std::min(emitOwed_, static_cast<float>(std::max(maxParticles, 0)) + 1.0f);
        int n = static_cast<int>(emitOwed_);
        if (n > 0) {
            Emit(n);
            emitOwed_ -= static_cast<float>(n);
        }
        remaining -= end - time_;
        time_ = end;
        if (time_ < cycle) break;
        if (!loop) {
            time_ = cycle;
            if (particles_.empty()) playing_ = false;
            break;
        }
        time_ = 0.0f;
        nextBurst_ = 0;
        if (remaining <= 0.0f) break;
    }
}

}  // namespace engine
