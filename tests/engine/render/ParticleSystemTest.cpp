// Particle emitters, simulated headless: how long they play, when they count as stopped, bursts
// and rate, children, and that the same seed gives the same particles.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Each test builds particle systems on new objects, sets their public fields, then drives them by
// hand with Simulate and reads back counts, state flags and particle data. Make hands out systems
// that are already stopped and empty, so a test sets its fields first and calls Play when ready;
// two tests skip Make because they check the automatic start itself. Only the activation test
// advances through Frames, which ties the effect to the game clock. Exact counts rely on steps of
// 0.125 s, which floats add without rounding.
class Particles : public EngineTest {
  protected:
    static ParticleSystem* Make(const char* name = "Effect", Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        // It started playing as it was made; these tests start it themselves.
        ps->playOnAwake = false;
        // Clearing playOnAwake does not undo a start that has already happened, so the system is
        // stopped as well. The clear drops particles already out, which would upset the exact
        // counts.
        ps->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
        return ps;
    }
};

TEST_F(Particles, OneShotPlaysUntilItsLastParticleDies) {
    ParticleSystem* ps = Make();
    ps->loop = false;
    ps->duration = 1.0f;
    ps->startLifetime = 0.5f;
    ps->rateOverTime = 20;
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    // 8 x 0.125 s lands exactly on the 1 s duration. A particle born near the end lives on to
    // about 1.5 s, so emitting ends well before playing does.
    for (int i = 0; i < 8; ++i) ps->Simulate(0.125f);  // the whole cycle
    EXPECT_TRUE(ps->isPlaying()) << "particles from the end of the cycle are still out";
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_FLOAT_EQ(ps->time(), 1.0f);
    EXPECT_GT(ps->particleCount(), 0);
    // Five more steps reach 1.625 s, past the 1.5 s at which the last particle must be gone.
    for (int i = 0; i < 5; ++i) ps->Simulate(0.125f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, RateAndBurstsGiveExactCounts) {
    ParticleSystem* ps = Make();
    ps->duration = 2.0f;
    ps->loop = true;
    // Far longer than the 2.25 s simulated, so nothing dies and the count equals the number
    // emitted.
    ps->startLifetime = 100;
    ps->rateOverTime = 8;
    // Listed out of time order on purpose: the burst at 0 must go off first although it stands
    // second.
    ps->bursts = {{0.5f, 7}, {0.0f, 3}};
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 3) << "a burst at 0 goes off at once";
    for (int i = 0; i < 8; ++i) ps->Simulate(0.125f);  // 1 s
    EXPECT_EQ(ps->particleCount(), 3 + 7 + 8);
    // 1 s + 10 x 0.125 s = 2.25 s, and 2.25 x 8 = 18 from the rate. The second cycle's 0.5 s burst
    // would come at 2.5 s and is not reached.
    for (int i = 0; i < 10; ++i) ps->Simulate(0.125f);  // to 2.25 s, past the loop at 2 s
    // 2.25 s of rate, both bursts of the first cycle and the second cycle's burst at 0.
    EXPECT_EQ(ps->particleCount(), 18 + 3 + 7 + 3);
}

TEST_F(Particles, SettingsGivenRightAfterCreationStillApply) {
    // Builders set fields after AddComponent, when playOnAwake has already started the system.
    auto* ps = GameObject::Create("Built")->AddComponent<ParticleSystem>();
    ASSERT_TRUE(ps->isPlaying());
    ps->rateOverTime = 0;
    ps->bursts = {{0.25f, 2}, {0.0f, 4}};
    // The burst at 0 was set after the start, yet the first step must still fire it. The second
    // step reaches 0.25 s and adds the other 2, giving 6.
    ps->Simulate(0.125f);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Simulate(0.125f);
    EXPECT_EQ(ps->particleCount(), 6);
}

TEST_F(Particles, MaxParticlesCapsTheCount) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 100;
    ps->bursts = {{0, 5000}};
    ps->maxParticles = 50;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 50);
}

TEST_F(Particles, StopLetsParticlesFadeButStopAndClearRemovesThem) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 1.0f;
    ps->rateOverTime = 50;
    ps->Play();
    ps->Simulate(0.5f);
    // The count is kept rather than assumed, since the checks below only need it to stay the same.
    int out = ps->particleCount();
    ASSERT_GT(out, 0);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // Neither playing nor stopped: after Stop the system stays in between until its last particle
    // is gone.
    EXPECT_FALSE(ps->isStopped());
    // The oldest particle is now at most 0.6 s old, short of its 1 s life. No death can therefore
    // hide a new particle in the count.
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), out) << "no new particles after Stop";
    ps->Simulate(1.0f);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    ps->Simulate(0.5f);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, PlayAndStopReachChildSystems) {
    ParticleSystem* parent = Make("Parent");
    ParticleSystem* child = Make("Child", parent->transform());
    ParticleSystem* grandchild = Make("Grandchild", child->transform());
    // Play must reach this system through the hierarchy even though its object is inactive.
    grandchild->gameObject()->SetActive(false);
    parent->Play();
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying());
    // False keeps the stop to this one system, so the grandchild is still playing when the
    // parent's Stop, which takes in children by default, has to reach it.
    child->Stop(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(grandchild->isPlaying());
}

TEST_F(Particles, PlayOnAwakeStartsOverAtEachActivationAndFollowsGameTime) {
    GameObject* go = GameObject::Create("Coin");
    // Switched off before the component is added, so the fields below are set before the first
    // automatic start.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.2f;
    EXPECT_FALSE(ps->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // 1 s is more than the 0.5 s cycle plus the 0.2 s life of its last particle, so the effect has
    // ended by itself.
    Frames(60);  // 1 s of frames
    EXPECT_FALSE(ps->isPlaying());
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);

    // While time stands still the effect does too.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    Time::SetTimeScale(1);
}

TEST_F(Particles, SameSeedSameParticlesAndTheGameDiceAreUntouched) {
    auto run = [](uint32_t seed) {
        ParticleSystem* ps = Make();
        // The seed must be in place before Play, when the run begins.
        ps->randomSeed = seed;
        ps->shape = ParticleShape::Sphere;
        ps->gravityModifier = 1;
        ps->rateOverTime = 30;
        ps->Play();
        for (int i = 0; i < 20; ++i) ps->Simulate(1.0f / 60);
        std::vector<Vector3> out;
        for (const Particle& p : ps->particles()) out.push_back(p.position);
        return out;
    };
    Random::InitState(7);
    int expectedDie = Random::Range(0, 1000000);
    // Rewinds the shared generator to where expectedDie was drawn. If any of the three runs took a
    // number from it, the next Range would give a different die.
    Random::InitState(7);
    auto a = run(42), b = run(42), c = run(43);
    EXPECT_EQ(Random::Range(0, 1000000), expectedDie);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(Particles, ShapesEmitWhereTheySay) {
    const struct {
        ParticleShape shape;
        float radius;
        Vector3 box;
    } table[] = {{ParticleShape::Cone, 0.5f, {}},
                 {ParticleShape::Sphere, 2.0f, {}},
                 {ParticleShape::Box, 0, {4, 1, 2}}};
    for (auto c : table) {
        ParticleSystem* ps = Make();
        ps->shape = c.shape;
        ps->shapeRadius = c.radius;
        ps->shapeBoxSize = c.box;
        ps->shapeAngle = 30;
        // At zero speed the particles stay where they were born, so their positions show the shape
        // alone.
        ps->startSpeed = 0;
        ps->bursts = {{0, 200}};
        ps->Play();
        for (const Particle& p : ps->particles()) {
            if (c.shape == ParticleShape::Box) {
                // Limits are half the box's size, as it is centred on the origin: 4, 1 and 2 give
                // 2, 0.5 and 1.
                EXPECT_LE(std::fabs(p.position.x), 2.0f);
                EXPECT_LE(std::fabs(p.position.y), 0.5f);
                EXPECT_LE(std::fabs(p.position.z), 1.0f);
            } else {
                EXPECT_LE(p.position.magnitude(), c.radius + 1e-4f);
            }
        }
        // Cone particles head along +z within the angle.
        ps->startSpeed = 1;
        // The particles already out were born with speed 0 and would fail the velocity check
        // below, which needs z of at least cos 30, about 0.866. They are removed so that the new
        // burst is the only one measured.
        ps->Clear();
        ps->Stop();
        ps->Play();
        if (c.shape == ParticleShape::Cone) {
            for (const Particle& p : ps->particles())
                EXPECT_GE(p.velocity.z, std::cos(30 * kDeg2Rad) - 1e-4f);
        }
    }
}

TEST_F(Particles, BadValuesNeitherHangNorCrash) {
    ParticleSystem* ps = Make();
    ps->duration = 0;  // a zero-length loop
    ps->rateOverTime = -5;
    ps->startLifetime = -1;
    ps->Play();
    // Stepping through 1e9 s in cycles of length 0 would never end, so this call returning at all
    // is part of the test.
    ps->Simulate(1e9f);
    ps->Simulate(std::nanf(""));
    ps->Simulate(-1);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);

    ps->rateOverTime = 1e30f;  // a count no int can hold
    ps->startLifetime = 1;
    ps->duration = 1;
    // 1e30 x 0.1 is 1e29. Converting that to int is undefined in C++, so the amount has to be
    // limited while still a float.
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), ps->maxParticles);
}

}  // namespace
