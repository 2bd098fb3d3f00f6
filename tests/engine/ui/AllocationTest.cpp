// The UI's per-frame work allocates nothing once its buffers have grown: the renderer asks
// for a draw list every frame, and a finger drags lists about.
#include <atomic>
#include <cstdlib>
#include <new>

#include "UiTestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
// Counts heap allocations by replacing the global operator new, then checks that repeated UI work
// adds none. Each test builds its scene, warms the code up so buffers reach their size, notes the
// counter, repeats the work and compares. The replacement holds for the whole program, and array
// new reaches it by default, but direct malloc calls are not counted.
std::atomic<long> gAllocations{0};
}  // namespace

// Uses malloc because calling new here would recurse. A size of 0 becomes 1, since malloc(0) may
// return null and would be mistaken for lack of memory.
void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Must stay paired with the malloc above; the sized form below does the same.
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
        // Runs from 0.3 to 0.87, so each row draws a partial circle. Rows from i = 15 start 300
        // units down, outside the masked view.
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
    // The two unmeasured builds let the list and internal buffers grow; only the third is counted.
    UiSystem::BuildDrawList(list, 540, 960);
    UiSystem::BuildDrawList(list, 540, 960);
    long before = gAllocations.load();
    UiSystem::BuildDrawList(list, 540, 960);
    EXPECT_EQ(gAllocations.load() - before, 0);
    // Guards against an empty list, which would also allocate nothing.
    EXPECT_GT(list.batches.size(), 20u);
}

TEST_F(UiTest, AFingerDraggingAListAllocatesNothing) {
    Canvas* canvas = MakeCanvas();
    RectTransform* view = MakeBox("View", canvas, {0, 0}, {300, 300});
    AddImage(view);
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 1200}, {0.5f, 1});
    scroll->content = content;
    scroll->horizontal = false;
    CallLog* log = MakeLog();
    for (int i = 0; i < 20; ++i) {
        RectTransform* row = MakeRect("Row", content, {0, 1}, {1, 1}, {0, -60.0f * i}, {0, 54}, {0.5f, 1});
        AddImage(row);
        row->gameObject()->AddComponent<Button>()->onClick.AddCall(log->gameObject(), "NextButtonClick");
    }
    float y = 500;
    // Lands on the fifth row's button, so the list has to take the press over from it.
    Down({240, y});
    for (int i = 0; i < 5; ++i) MoveTo({240, y -= 4});  // past the drag threshold
    // Without a drag under way, the count below would say nothing about scrolling.
    ASSERT_TRUE(scroll->dragging());
    long before = gAllocations.load();
    // Another 80 units, far inside the 900 the content can scroll, so the ends are not reached.
    for (int i = 0; i < 20; ++i) MoveTo({240, y -= 4});
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_TRUE(scroll->dragging());
    Up({240, y});
    EXPECT_TRUE(log->calls.empty()) << "the list took the drag from the row";
}
