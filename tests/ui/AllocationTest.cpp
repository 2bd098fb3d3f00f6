// The UI's per-frame work allocates nothing once its buffers have grown: the renderer asks
// for a draw list every frame.
#include <atomic>
#include <cstdlib>
#include <new>

#include "UiTestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

TEST_F(UiTest, BuildingTheDrawListAgainAllocatesNothing) {
    Canvas* canvas = MakeCanvas();
    RectTransform* view = MakeBox("View", canvas, {0, 0}, {300, 300});
    AddImage(view);
    view->gameObject()->AddComponent<RectMask2D>();
    for (int i = 0; i < 20; ++i) {
        RectTransform* row = MakeRect("Row", view, {0, 1}, {1, 1}, {0, -20.0f * i}, {0, 18}, {0.5f, 1});
        Image* img = AddImage(row);
        img->type = ImageType::Filled;
        img->fillMethod = FillMethod::Radial360;
        img->fillAmount = 0.3f + 0.03f * i;
        auto* label =
            MakeRect("Text", row, {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject()->AddComponent<Label>();
        label->text = "Row " + std::to_string(i);
    }
    // A laid-out column of badges whose widths follow their labels.
    RectTransform* column = MakeBox("Column", canvas, {0, -250}, {300, 10});
    column->gameObject()->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    column->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) {
        RectTransform* badge = MakeBox("Badge", column, {0, 0}, {10, 10});
        badge->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 30;
        badge->gameObject()->AddComponent<HorizontalLayoutGroup>();
        auto* text = MakeBox("Text", badge, {0, 0}, {10, 10})->gameObject()->AddComponent<Label>();
        text->text = "Badge " + std::to_string(i);
    }
    CallLog* log = MakeLog();
    MakeButton("Button", canvas, {0, 300}, {100, 40}, log->gameObject(), "NextButtonClick");

    UiDrawList list;
    UiSystem::BuildDrawList(list, 540, 960);
    UiSystem::BuildDrawList(list, 540, 960);
    long before = gAllocations.load();
    UiSystem::BuildDrawList(list, 540, 960);
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_GT(list.batches.size(), 20u);
}
