// One physics step of a run-sized scene: 400 colliders on 40 scrolling track pieces (ground,
// obstacles and coin triggers) and the hero's body resting on the ground. Goal: under 50 µs.
// Goal of BM_PhysicsStep400/0: under 50 µs
// Goal of BM_PhysicsStep400/4000: no slower than BM_PhysicsStep400/0 (4,000 pooled pieces)
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

GameObject* Box(const char* name, Transform* parent, Vector3 pos, Vector3 scale, bool trigger = false) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = pos;
    go->transform()->localScale = scale;
    go->AddComponent<BoxCollider>()->isTrigger = trigger;
    return go;
}

void BM_PhysicsStep400(benchmark::State& state) {
    World::Reset();
    Physics::ResetSettings();
    // The pools: pieces built at start-up and kept inactive until laid out.
    const int pooled = static_cast<int>(state.range(0));
    GameObject* pool = GameObject::Create("Pool");
    for (int i = 0; i < pooled; ++i) {
        GameObject* piece = GameObject::Create("PooledPiece", pool->transform());
        Box("Ground", piece->transform(), {0, -0.5f, 0}, {15, 1, 40});
        piece->SetActive(false);
    }
    const int pieces = 40;
    const float length = 40.0f;
    std::vector<Transform*> roots;
    for (int p = 0; p < pieces; ++p) {
        GameObject* piece = GameObject::Create("Piece");
        piece->transform()->localPosition = {0, 0, -80.0f + p * length};
        roots.push_back(piece->transform());
        Box("Ground", piece->transform(), {0, -0.5f, 0}, {15, 1, length});
        Box("Train", piece->transform(), {-5, 2, 5}, {3, 4, 12});
        Box("Barrier", piece->transform(), {5, 1, -8}, {3, 2, 0.5f});
        for (int c = 0; c < 6; ++c) {
            GameObject* coin = GameObject::Create("Coin", piece->transform());
            coin->transform()->localPosition = {0, 1, -15.0f + c * 5.0f};
            coin->AddComponent<SphereCollider>()->isTrigger = true;
        }
        Box("Gate", piece->transform(), {0, 3, 18}, {15, 6, 1}, true);
    }
    GameObject* hero = GameObject::Create("Hero");
    hero->AddComponent<Rigidbody>();
    GameObject* body = GameObject::Create("HeroCollider", hero->transform());
    body->transform()->localPosition = {0, 1, 0};
    body->transform()->localScale = {1, 2, 1};
    body->AddComponent<BoxCollider>();
    Physics::Simulate(0.02f);

    const float perStep = 70.0f * 0.02f;  // top speed
    for (auto _ : state) {
        for (Transform* r : roots) {
            r->localPosition.z -= perStep;
            if (r->localPosition.z < -120.0f) r->localPosition.z += pieces * length;
        }
        Physics::Simulate(0.02f);
    }
    state.counters["colliders"] = static_cast<double>(pieces * 10 + 1);
    state.counters["pooled"] = static_cast<double>(pooled);
    World::Reset();
}
BENCHMARK(BM_PhysicsStep400)->Arg(0)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The queries the hero makes on actions: a ray down and a sphere overlap among 400 colliders.
void BM_RaycastAmong400(benchmark::State& state) {
    World::Reset();
    for (int i = 0; i < 400; ++i) Box("Box", nullptr, {(i % 20) * 3.0f, 0, (i / 20) * 3.0f}, {1, 1, 1});
    RaycastHit hit;
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({30, 10, 30}, Vector3::down(), hit));
    World::Reset();
}
BENCHMARK(BM_RaycastAmong400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
