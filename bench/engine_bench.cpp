// The engine's own cost per frame: 2,000 objects with 3 components each, with pending
// delayed calls and routines. The goal is well under 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class Spinner : public Behaviour<Spinner> {
  public:
    float angle = 0;
    void Update() override { angle += Time::deltaTime() * 90.0f; }
};

class Mover : public Behaviour<Mover> {
  public:
    float z = 0;
    void FixedUpdate() override { z -= 0.5f; }
};

class Waiter : public Behaviour<Waiter> {
  public:
    int pings = 0;
    void Ping() { ++pings; }
    static void BindOperations(Operations<Waiter>& ops) { ops.Bind("Ping", &Waiter::Ping); }
    Routine Loop() {
        for (;;) co_await WaitForSeconds(0.5);
    }
    void Start() override {
        InvokeRepeating("Ping", 0.25f, 0.5f);
        StartRoutine(Loop());
    }
};

void BM_Frame2000Objects(benchmark::State& state) {
    World::Reset();
    for (int i = 0; i < 2000; ++i) {
        auto* go = GameObject::Create("obj");
        go->AddComponent<Spinner>();
        go->AddComponent<Mover>();
        if (i % 4 == 0)
            go->AddComponent<Waiter>();
        else
            go->AddComponent<Spinner>();
    }
    World::Get().Step(1.0 / 60);
    for (auto _ : state) World::Get().Step(1.0 / 60);
    state.counters["components"] = 6000;
    World::Reset();
}
BENCHMARK(BM_Frame2000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
