// Frame time of a busy scene in the desktop renderer under Xvfb with Mesa's software GL:
// 500 primitive objects and 60 labels on panels, at 540 x 960. BM_RenderFrame500 is the whole
// frame (commands plus glFinish); its submit_ms counter is the part spent inside our draw call
// on the main thread, where Mesa also shades vertices. BM_GatherScene500 and BM_UiDrawList60 are
// our own code alone (gathering, culling and sorting the scene; building the UI's triangles),
// so the share of the frame that is ours rather than GL's is their sum over the frame time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "../tests/engine/render/XvfbDisplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorld.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

Label* scoreLabel = nullptr;

void BuildScene() {
    World::Reset();
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.7f, 0.8f, 0.9f, 1};
    RenderSettings::fogStartDistance = 70;
    RenderSettings::fogEndDistance = 130;
    GameObject* cam = GameObject::Create("MainCamera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 4, -6};
    cam->transform()->localRotation = Quaternion::Euler(15, 0, 0);
    cam->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->localRotation = Quaternion::Euler(50, -30, 0);
    sun->AddComponent<Light>();
    auto* curve = GameObject::Create("CurvedWorld")->AddComponent<CurvedWorld>();
    curve->yBend = 1.5f;
    curve->xBend = -0.5f;

    // A track's worth of scenery: a dozen materials over the primitive shapes.
    std::vector<MaterialPtr> mats;
    for (int i = 0; i < 12; ++i) {
        auto m = std::make_shared<Material>();
        m->color = Color(0.3f + 0.05f * i, 0.8f - 0.04f * i, 0.5f, i == 11 ? 0.6f : 1.0f);
        m->transparent = i == 11;
        mats.push_back(m);
    }
    const PrimitiveType shapes[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                    PrimitiveType::Capsule, PrimitiveType::Quad};
    for (int i = 0; i < 500; ++i) {
        GameObject* go = GameObject::Create("Object");
        go->transform()->localPosition = {static_cast<float>(i % 10) * 2.0f - 9.0f, static_cast<float>(i % 3),
                                          static_cast<float>(i / 10) * 3.0f};
        go->transform()->localRotation = Quaternion::Euler(0, static_cast<float>(i * 17 % 360), 0);
        auto* r = go->AddComponent<MeshRenderer>();
        r->primitive = shapes[i % 5];
        r->SetMaterial(mats[static_cast<size_t>(i) % mats.size()]);
    }
    auto* ps = GameObject::Create("Speed lines")->AddComponent<ParticleSystem>();
    ps->transform()->localPosition = {0, 2, 10};
    ps->rateOverTime = 100;
    ps->startLifetime = 2;
    ps->startSize = 0.3f;
    ps->Simulate(2.0f);
    // The in-run display's worth of interface: 60 labels, each on a small panel.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 60; ++i) {
        GameObject* panel = GameObject::Create("Panel", canvas->transform());
        auto* rt = panel->AddComponent<RectTransform>();
        rt->anchoredPosition = {static_cast<float>(i % 4) * 110.0f - 165.0f,
                                static_cast<float>(i / 4) * 50.0f - 350.0f};
        rt->sizeDelta = {100, 40};
        panel->AddComponent<Image>()->color = Color(0, 0, 0, 0.4f);
        GameObject* text = GameObject::Create("Text", panel->transform());
        auto* trt = text->AddComponent<RectTransform>();
        trt->anchorMin = {0, 0};
        trt->anchorMax = {1, 1};
        trt->sizeDelta = {0, 0};
        auto* label = text->AddComponent<Label>();
        label->text = "Score " + std::to_string(i * 1234);
        label->fontSize = 20;
        if (i == 0) scoreLabel = label;
    }
}

GlBackend* OpenBackend(benchmark::State& state) {
    const std::string& problem = XvfbDisplay::Ensure();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return nullptr;
    }
    static GlBackend* backend = nullptr;
    if (!backend) {
        backend = new GlBackend(GlBackend::Options{false, false});
        std::string error;
        if (!backend->Open(540, 960, GlBackend::kDefaultTitle, &error)) {
            state.SkipWithError(error.c_str());
            delete backend;
            backend = nullptr;
            return nullptr;
        }
    }
    return backend;
}

// The whole frame as the player waits for it: draw, then wait for the GPU to finish.
void BM_RenderFrame500(benchmark::State& state) {
    GlBackend* backend = OpenBackend(state);
    if (!backend) return;
    BuildScene();
    backend->DrawOnly();
    backend->Finish();
    double submitSeconds = 0;
    int score = 0;
    for (auto _ : state) {
        // The score label changes every frame during a run, so one label is laid out again.
        scoreLabel->text = std::to_string(score += 7);
        auto t0 = std::chrono::steady_clock::now();
        backend->DrawOnly();
        auto t1 = std::chrono::steady_clock::now();
        backend->Finish();
        submitSeconds += std::chrono::duration<double>(t1 - t0).count();
    }
    state.counters["submit_ms"] =
        benchmark::Counter(submitSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["draws"] = backend->stats().drawCalls;
    state.counters["objects"] = backend->stats().instances;
    state.counters["culled"] = backend->stats().culled;
    state.counters["ui_batches"] = backend->stats().uiBatches;
    state.counters["ui_draws"] = backend->stats().uiDrawCalls;
    state.SetLabel(backend->rendererName());
    World::Reset();
}
BENCHMARK(BM_RenderFrame500)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Our side alone, without GL: gathering and sorting the 500 objects for the camera...
void BM_GatherScene500(benchmark::State& state) {
    BuildScene();
    RenderQueue queue;
    Camera* cam = Camera::main();
    for (auto _ : state) {
        queue.Build(*cam);
        benchmark::DoNotOptimize(queue.opaque().data());
    }
    World::Reset();
}
BENCHMARK(BM_GatherScene500)->Unit(benchmark::kMicrosecond);

// ...and the UI's triangles for the 60 labels, one of which changes each frame.
void BM_UiDrawList60(benchmark::State& state) {
    BuildScene();
    UiDrawList list;
    int score = 0;
    for (auto _ : state) {
        scoreLabel->text = std::to_string(score += 7);
        UiSystem::BuildDrawList(list, 540, 960);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    World::Reset();
}
BENCHMARK(BM_UiDrawList60)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
