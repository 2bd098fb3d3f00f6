// The UI's cost per frame on a menu-sized page at 540 x 960: a background, a title, a coin
// counter, a radial timer ring, two buttons and a 30-row scroll list under a RectMask2D.
//   BuildDrawList, nothing changing: goal no allocation and well under 1 ms;
//   BuildDrawList with the coin counter changing every frame: only that label is rasterised;
//   Update with a finger dragging the list up and down;
//   Update with thousands of fingers coming down in one frame and lifting in the next, on a
//   plain full-screen panel: goal a time per finger at 8,000 fingers within three times that
//   at 1,000 (a lift does not go through the fingers still down).
// "allocs" counts operator new calls per frame, "rasters" the label rasterisations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "content/boot/LanguageFonts.h"
#include "content/art/Pictures.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Kept out of line: inlined into the same function as the free, g++ takes the pair for a
// mismatched new and free.
[[gnu::noinline]] void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

constexpr int kScreenW = 540, kScreenH = 960;
constexpr int kRows = 30;
constexpr float kRowPitch = 60.0f;

struct Page {
    std::vector<Label*> labels;
    Label* coins = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<FontPtr> fontsA, fontsB;

    int rasterTotal() const {
        int n = 0;
        for (const Label* l : labels) n += l->rasterCount();
        return n;
    }
};

RectTransform* MakeRect(const char* name, Component* parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 pos, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    auto* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    rt->pivot = pivot;
    return rt;
}

Label* AddLabel(Page& page, RectTransform* rt, std::string text, const FontPtr& font, int size,
                TextAlign align) {
    auto* l = rt->gameObject()->AddComponent<Label>();
    l->text = std::move(text);
    l->font = font;
    l->fontSize = size;
    l->alignment = align;
    page.labels.push_back(l);
    return l;
}

// A label filling its parent.
Label* AddChildLabel(Page& page, RectTransform* parent, std::string text, const FontPtr& font, int size,
                     TextAlign align) {
    RectTransform* rt = MakeRect("Text", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    return AddLabel(page, rt, std::move(text), font, size, align);
}

void BuildPage(Page& page) {
    World::Reset();
    Input::Reset();
    UiSystem::Reset();
    Screen::SetSize(kScreenW, kScreenH);
    page.fontsA = LanguageFonts::FontsA();
    page.fontsB = LanguageFonts::FontsB();
    const FontPtr& bold = page.fontsA[0];
    const FontPtr& regular = page.fontsB[0];

    auto* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    Canvas* canvas = canvasGo->AddComponent<Canvas>();

    RectTransform* bg = MakeRect("Background", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    bg->gameObject()->AddComponent<Image>()->color = {0.1f, 0.12f, 0.2f, 1};

    RectTransform* title = MakeRect("Title", canvas, {0, 1}, {1, 1}, {0, -20}, {-40, 60}, {0.5f, 1});
    AddLabel(page, title, "Weekly ranking", bold, 40, TextAlign::MiddleCenter);

    RectTransform* coinBox = MakeRect("Coins", canvas, {1, 1}, {1, 1}, {-20, -90}, {180, 44}, {1, 1});
    Image* coinPanel = coinBox->gameObject()->AddComponent<Image>();
    coinPanel->sprite = Pictures::Panel(180, 44);
    coinPanel->color = {0, 0, 0, 0.5f};
    page.coins = AddChildLabel(page, coinBox, "12345", bold, 28, TextAlign::MiddleRight);

    RectTransform* ring = MakeRect("Timer", canvas, {0, 1}, {0, 1}, {60, -112}, {64, 64});
    Image* ringImage = ring->gameObject()->AddComponent<Image>();
    ringImage->type = ImageType::Filled;
    ringImage->fillMethod = FillMethod::Radial360;
    ringImage->fillOrigin = Image::kRadialTop;
    ringImage->fillAmount = 0.65f;
    ringImage->color = {1, 0.8f, 0.2f, 1};

    // The list: a masked viewport with the rows pinned to the top of its content.
    RectTransform* view = MakeRect("Scroll View", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {440, 480});
    Image* viewImage = view->gameObject()->AddComponent<Image>();
    viewImage->sprite = Pictures::Panel(440, 480);
    viewImage->color = {1, 1, 1, 0.15f};
    view->gameObject()->AddComponent<RectMask2D>();
    page.scroll = view->gameObject()->AddComponent<ScrollRect>();
    page.content = MakeRect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, kRows * kRowPitch}, {0.5f, 1});
    page.scroll->content = page.content;
    page.scroll->horizontal = false;
    SpritePtr rowSprite = Pictures::Panel(420, 54);
    for (int i = 0; i < kRows; ++i) {
        RectTransform* row =
            MakeRect("Row", page.content, {0, 1}, {1, 1}, {0, -kRowPitch * i - 3}, {-20, 54}, {0.5f, 1});
        Image* rowImage = row->gameObject()->AddComponent<Image>();
        rowImage->sprite = rowSprite;
        rowImage->color = i % 2 ? Color{0.9f, 0.9f, 1, 1} : Color{1, 1, 1, 1};
        RectTransform* name = MakeRect("Name", row, {0, 0}, {0.7f, 1}, {0, 0}, {-16, 0});
        AddLabel(page, name, std::to_string(i + 1) + ". Runner " + std::to_string(1000 + 37 * i), regular, 24,
                 TextAlign::MiddleLeft);
        RectTransform* score = MakeRect("Score", row, {0.7f, 0}, {1, 1}, {0, 0}, {-16, 0});
        AddLabel(page, score, std::to_string(98765 - 1234 * i), bold, 24, TextAlign::MiddleRight);
    }

    SpritePtr buttonSprite = Pictures::Button(200, 64);
    const char* captions[] = {"Play", "Back"};
    for (int i = 0; i < 2; ++i) {
        RectTransform* b = MakeRect("Button", canvas, {0.5f, 0}, {0.5f, 0}, {i == 0 ? 110.0f : -110.0f, 60},
                                    {200, 64}, {0.5f, 0});
        b->gameObject()->AddComponent<Image>()->sprite = buttonSprite;
        b->gameObject()->AddComponent<Button>();
        AddChildLabel(page, b, captions[i], bold, 30, TextAlign::MiddleCenter);
    }

    World::Get().Step(1.0 / 60);
}

void SetCounters(benchmark::State& state, long allocs, int rasters, const UiDrawList& list) {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    state.counters["rasters"] =
        benchmark::Counter(static_cast<double>(rasters), benchmark::Counter::kAvgIterations);
    state.counters["batches"] = static_cast<double>(list.batches.size());
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}

void BM_BuildDrawListUnchanged(benchmark::State& state) {
    Page page;
    BuildPage(page);
    UiDrawList list;
    UiSystem::BuildDrawList(list, kScreenW, kScreenH);
    UiSystem::BuildDrawList(list, kScreenW, kScreenH);
    int rastersBefore = page.rasterTotal();
    long allocsBefore = gAllocations.load();
    for (auto _ : state) {
        UiSystem::BuildDrawList(list, kScreenW, kScreenH);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    SetCounters(state, gAllocations.load() - allocsBefore, page.rasterTotal() - rastersBefore, list);
    World::Reset();
}
BENCHMARK(BM_BuildDrawListUnchanged)->Unit(benchmark::kMicrosecond);

// A new number every frame, as the coin counter of a run shows.
void BM_BuildDrawListCounterChanging(benchmark::State& state) {
    Page page;
    BuildPage(page);
    UiDrawList list;
    UiSystem::BuildDrawList(list, kScreenW, kScreenH);
    UiSystem::BuildDrawList(list, kScreenW, kScreenH);
    int coins = 20000;
    int rastersBefore = page.rasterTotal();
    int coinRastersBefore = page.coins->rasterCount();
    long allocsBefore = gAllocations.load();
    for (auto _ : state) {
        page.coins->text = std::to_string(++coins);
        UiSystem::BuildDrawList(list, kScreenW, kScreenH);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    SetCounters(state, gAllocations.load() - allocsBefore, page.rasterTotal() - rastersBefore, list);
    state.counters["coinRasters"] =
        benchmark::Counter(static_cast<double>(page.coins->rasterCount() - coinRastersBefore),
                           benchmark::Counter::kAvgIterations);
    World::Reset();
}
BENCHMARK(BM_BuildDrawListCounterChanging)->Unit(benchmark::kMicrosecond);

// A finger held on the list moving 4 pixels a frame, up 200 pixels and back, so the list stays
// inside its scroll range (no rubber band).
void BM_UpdateDraggingList(benchmark::State& state) {
    Page page;
    BuildPage(page);
    const float x = 270.0f, bottom = 650.0f, top = 450.0f, step = 4.0f;
    Input::BeginFrame();
    Input::PointerDown(0, {x, bottom});
    UiSystem::Update();
    float y = bottom;
    float dir = -1.0f;
    for (int i = 0; i < 5; ++i) {  // past the drag threshold
        Input::BeginFrame();
        y += dir * step;
        Input::PointerMove(0, {x, y});
        UiSystem::Update();
    }
    if (!page.scroll->dragging()) {
        state.SkipWithError("the list did not take the drag");
        World::Reset();
        return;
    }
    long allocsBefore = gAllocations.load();
    for (auto _ : state) {
        y += dir * step;
        if (y <= top || y >= bottom) dir = -dir;
        Input::BeginFrame();
        Input::PointerMove(0, {x, y});
        UiSystem::Update();
    }
    long allocs = gAllocations.load() - allocsBefore;
    if (!page.scroll->dragging()) state.SkipWithError("the drag ended");
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    state.counters["listY"] = page.content->anchoredPosition.y;
    Input::Reset();
    UiSystem::Reset();
    World::Reset();
}
BENCHMARK(BM_UpdateDraggingList)->Unit(benchmark::kMicrosecond);

// Many fingers at one moment, as a script can play them: what each costs must not grow with
// how many others are down.
void BM_UpdateManyFingers(benchmark::State& state) {
    const int fingers = static_cast<int>(state.range(0));
    Screen::SetSize(kScreenW, kScreenH);
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    Canvas* canvas = canvasGo->AddComponent<Canvas>();
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel->gameObject()->AddComponent<Image>();
    panel->gameObject()->AddComponent<Button>();
    World::Get().Step(1.0 / 60);
    for (auto _ : state) {
        Input::BeginFrame();
        for (int id = 0; id < fingers; ++id) Input::PointerDown(id, {static_cast<float>(id % kScreenW), 400});
        UiSystem::Update();
        Input::BeginFrame();
        for (int id = 0; id < fingers; ++id) Input::PointerUp(id, {static_cast<float>(id % kScreenW), 400});
        UiSystem::Update();
    }
    state.counters["perFinger"] =
        benchmark::Counter(static_cast<double>(fingers),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Input::Reset();
    UiSystem::Reset();
    World::Reset();
}
BENCHMARK(BM_UpdateManyFingers)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
