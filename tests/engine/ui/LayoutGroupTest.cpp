// Layout groups stacking rows, content size fitters, and the sizes elements ask for.
#include "UiTestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {
// Top and bottom of an element in canvas units.
std::pair<float, float> TopBottom(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[1].y, c[0].y};
}
}  // namespace

TEST_F(UiTest, AColumnStacksRowsAndTheListGrowsWithThem) {
    Canvas* canvas = MakeCanvas();
    // A list pinned to the top of the screen, 200 wide, its height fitted to its rows.
    RectTransform* list = MakeRect("List", canvas, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 0}, {0.5f, 1});
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->padding.top = 5;
    column->spacing = 10;
    column->childForceExpandHeight = false;
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    RectTransform* rows[3];
    for (auto& row : rows) {
        row = MakeBox("Row", list, {0, 0}, {10, 10});
        row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 80;
    }
    LayoutSystem::Rebuild();
    EXPECT_NEAR(list->rect().height, 5 + 3 * 80 + 2 * 10, 1e-3f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto [top, bottom] = TopBottom(rows[i]);
        EXPECT_NEAR(top, 800 - 5 - 90 * i, 1e-3f);
        EXPECT_NEAR(bottom, top - 80, 1e-3f);
        EXPECT_NEAR(rows[i]->rect().width, 200, 1e-3f);
    }

    // A row that opens pushes the ones below it down; the frame's layout pass picks it up.
    rows[1]->GetComponent<LayoutElement>()->preferredHeight = 200;
    UiSystem::Update();
    EXPECT_NEAR(TopBottom(rows[2]).first, 800 - 5 - 90 - 210, 1e-3f);
    EXPECT_NEAR(list->rect().height, 385, 1e-3f);

    // Hidden rows and rows that opt out take no room.
    rows[0]->gameObject()->SetActive(false);
    rows[1]->GetComponent<LayoutElement>()->ignoreLayout = true;
    LayoutSystem::Rebuild();
    EXPECT_NEAR(TopBottom(rows[2]).first, 800 - 5, 1e-3f);
    EXPECT_NEAR(list->rect().height, 85, 1e-3f);
}

TEST_F(UiTest, ARowSharesOutItsRoomAndAlignsWhatIsLeft) {
    Canvas* canvas = MakeCanvas();
    RectTransform* bar = MakeBox("Bar", canvas, {0, 0}, {300, 40});  // x 90..390
    auto* row = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    RectTransform* a = MakeBox("A", bar, {0, 0}, {10, 10});
    RectTransform* b = MakeBox("B", bar, {0, 0}, {10, 10});
    a->gameObject()->AddComponent<LayoutElement>()->flexibleWidth = 1;
    b->gameObject()->AddComponent<LayoutElement>()->flexibleWidth = 2;
    LayoutSystem::Rebuild();
    EXPECT_NEAR(a->rect().width, 100, 1e-3f);
    EXPECT_NEAR(b->rect().width, 200, 1e-3f);
    EXPECT_NEAR(b->canvasPosition().x, 90 + 100 + 100, 1e-3f);
    EXPECT_NEAR(a->rect().height, 40, 1e-3f);  // the cross axis is expanded

    // Fixed sizes with room to spare sit where the alignment puts them.
    a->GetComponent<LayoutElement>()->flexibleWidth = -1;
    b->GetComponent<LayoutElement>()->flexibleWidth = -1;
    a->GetComponent<LayoutElement>()->preferredWidth = 50;
    b->GetComponent<LayoutElement>()->preferredWidth = 50;
    row->spacing = 20;
    row->childAlignment = TextAlign::MiddleCenter;
    LayoutSystem::Rebuild();
    Vector3 c[4];
    a->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 240 - 60, 1e-3f);
    b->GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, 240 + 60, 1e-3f);
}

TEST_F(UiTest, ALabelInALayoutAsksForItsTextSize) {
    Canvas* canvas = MakeCanvas();
    RectTransform* badge = MakeBox("Badge", canvas, {0, 0}, {10, 30});
    auto* row = badge->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->padding.left = row->padding.right = 8;
    badge->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
    auto* label = MakeBox("Text", badge, {0, 0}, {10, 10})->gameObject()->AddComponent<Label>();
    label->text = "Short";
    LayoutSystem::Rebuild();
    float shortWidth = badge->rect().width;
    EXPECT_NEAR(shortWidth, label->preferredWidth() + 16, 0.01f);
    label->text = "A good deal longer";
    LayoutSystem::Rebuild();
    EXPECT_GT(badge->rect().width, shortWidth + 20);
}
