// The engine's own cost per frame: 2,000 objects with 3 components each, with pending
// delayed calls and routines. The goal is well under 0.2 ms a frame.
// Goal of BM_StepLiveAmongIdle/15000: vs_none at most 1.2 (the step with the 15,000 idle
//   components against the same step without them; about 100 before the phase lists)
#include <benchmark/benchmark.h>

#include <ctime>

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

// Nothing to do each frame: a component that only holds data.
class Holder : public Behaviour<Holder> {
  public:
    int value = 0;
};

// This thread's processor time, which the other programs of a loaded machine do not disturb.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The step of BM_StepLiveAmongIdle/0, which the runs with idle components (after it) compare with.
double stepWithoutIdle = 0;

// A step with 100 live components (Update and FixedUpdate) among `idle` others that the phases
// never call: data holders, components on inactive objects (pooled pieces) and disabled ones.
// `vs_none` is the step against the step of the same 100 without any idle one (the /0 run).
void BM_StepLiveAmongIdle(benchmark::State& state) {
    World::Reset();
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::Create("live");
        if (i % 2)
            go->AddComponent<Spinner>();
        else
            go->AddComponent<Mover>();
    }
    const int idle = static_cast<int>(state.range(0));
    GameObject* pool = GameObject::Create("Pool");
    pool->SetActive(false);
    for (int i = 0; i < idle; ++i) {
        switch (i % 3) {
            case 0:
                GameObject::Create("holder")->AddComponent<Holder>();
                break;
            case 1:
                GameObject::Create("pooled", pool->transform())->AddComponent<Spinner>();
                break;
            default:
                GameObject::Create("off")->AddComponent<Mover>()->SetEnabled(false);
                break;
        }
    }
    World::Get().Step(1.0 / 60);
    int64_t steps = 0;
    const double start = CpuSeconds();
    for (auto _ : state) {
        World::Get().Step(1.0 / 60);
        ++steps;
    }
    const double with = (CpuSeconds() - start) / static_cast<double>(std::max<int64_t>(steps, 1));
    if (idle == 0) stepWithoutIdle = with;
    if (stepWithoutIdle > 0) state.counters["vs_none"] = with / stepWithoutIdle;
    World::Reset();
}
BENCHMARK(BM_StepLiveAmongIdle)->Arg(0)->Arg(15000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
