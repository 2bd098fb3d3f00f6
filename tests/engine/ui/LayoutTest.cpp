// Anchored rectangles and canvas scaling at different screen sizes.
#include "UiTestScene.h"

using namespace engine;

namespace {
void ExpectCorners(const RectTransform* rt, float x0, float y0, float x1, float y1) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, x0, 0.01f);
    EXPECT_NEAR(c[0].y, y0, 0.01f);
    EXPECT_NEAR(c[2].x, x1, 0.01f);
    EXPECT_NEAR(c[2].y, y1, 0.01f);
}
}  // namespace

TEST_F(UiTest, CanvasScalesTheReferenceAreaAndGrowsAlongTheLongerSide) {
    Canvas* canvas = MakeCanvas();
    struct Case {
        int w, h;
        float scale, cw, ch;
    } cases[] = {
        {480, 800, 1.0f, 480, 800},
        {540, 960, 1.125f, 480, 853.333f},
        {960, 1600, 2.0f, 480, 800},
        {800, 800, 1.0f, 800, 800},  // wider than the reference: the width grows instead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SetScreen(c.w, c.h);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->canvasSize().x, c.cw, 0.01f);
        EXPECT_NEAR(canvas->canvasSize().y, c.ch, 0.01f);
    }
    // Matching width and height equally on 540x960 blends 1.125 and 1.2 geometrically.
    canvas->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    canvas->matchWidthOrHeight = 0.5f;
    SetScreen(540, 960);
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(1.125f * 1.2f), 1e-4f);
}

TEST_F(UiTest, AnchoredRectsFollowTheCanvasAtTwoScreenSizes) {
    Canvas* canvas = MakeCanvas();
    // A pause button pinned to the top right corner, 10 units in.
    RectTransform* corner = MakeRect("Pause", canvas, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1});
    // A bar stretched along the bottom with 20 units of margin, 60 high.
    RectTransform* bar = MakeRect("Bar", canvas, {0, 0}, {1, 0}, {0, 30}, {-40, 60}, {0.5f, 0.5f});
    // A centred box with a child filling its top half.
    RectTransform* box = MakeBox("Box", canvas, {0, 0}, {200, 100});
    RectTransform* top = MakeRect("Top", box, {0, 0.5f}, {1, 1}, {0, 0}, {0, 0});

    SetScreen(480, 800);
    ExpectCorners(corner, 370, 740, 470, 790);
    ExpectCorners(bar, 20, 0, 460, 60);
    ExpectCorners(box, 140, 350, 340, 450);
    ExpectCorners(top, 140, 400, 340, 450);
    EXPECT_NEAR(bar->rect().width, 440, 0.01f);

    SetScreen(540, 960);  // canvas 480 x 853.3
    ExpectCorners(corner, 370, 793.333f, 470, 843.333f);
    ExpectCorners(bar, 20, 0, 460, 60);
    ExpectCorners(box, 140, 376.667f, 340, 476.667f);
    // On the screen the corner button's top right is 10 units (11.25 pixels) from the corner.
    Vector3 s = corner->LocalToScreenMatrix().MultiplyPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 540 - 11.25f, 0.01f);
    EXPECT_NEAR(s.y, 11.25f, 0.01f);
}

TEST_F(UiTest, TransformScaleAndRotationApplyAroundThePivot) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = MakeBox("Box", canvas, {0, 0}, {200, 100});
    RectTransform* child = MakeRect("Child", box, {1, 1}, {1, 1}, {0, 0}, {20, 20}, {1, 1});
    box->transform()->localScale = {0.5f, 0.5f, 1};
    ExpectCorners(box, 190, 375, 290, 425);
    ExpectCorners(child, 280, 415, 290, 425);
    box->transform()->localScale = Vector3::one();
    box->transform()->SetLocalEulerAngles({0, 0, 90});
    Vector3 c[4];
    box->GetWorldCorners(c);
    // A quarter turn counter-clockwise: the bottom left corner goes to the bottom right.
    EXPECT_NEAR(c[0].x, 290, 0.01f);
    EXPECT_NEAR(c[0].y, 300, 0.01f);
}

TEST_F(UiTest, OffsetsAndSizeSettersKeepTheOtherEdges) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel->SetOffsetMin({10, 20});
    panel->SetOffsetMax({-30, -40});
    ExpectCorners(panel, 10, 20, 450, 760);
    RectTransform* row = MakeRect("Row", canvas, {0, 1}, {1, 1}, {0, 0}, {0, 80}, {0.5f, 1});
    row->SetSizeWithCurrentAnchors(RectAxis::Vertical, 120);
    ExpectCorners(row, 0, 680, 480, 800);
    row->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 240);
    EXPECT_NEAR(row->rect().width, 240, 0.01f);
}

TEST_F(UiTest, ScriptPositionsLandOnTheElementsDesignedThere) {
    SetScreen(540, 960);  // the canvas is 480 x 853 here
    Canvas* canvas = MakeCanvas();
    RectTransform* top = MakeRect("Top", canvas, {0.5f, 1}, {0.5f, 1}, {0, -30}, {100, 40});
    RectTransform* middle = MakeBox("Middle", canvas, {0, 0}, {100, 40});
    RectTransform* bottom = MakeRect("Bottom", canvas, {0.5f, 0}, {0.5f, 0}, {0, 30}, {100, 40});
    // Where each sits in a 480 x 800 design, top left origin.
    struct Case {
        RectTransform* rt;
        Vector2 designed;
    } cases[] = {{top, {240, 30}}, {middle, {240, 400}}, {bottom, {240, 770}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rt->name());
        AddImage(c.rt);
        EXPECT_EQ(UiSystem::RaycastTopmost(UiSystem::CanvasToScreen(c.designed)), c.rt->gameObject());
    }
    Vector2 s = UiSystem::CanvasToScreen({240, 400});
    EXPECT_NEAR(s.x, 270, 0.01f);
    EXPECT_NEAR(s.y, 480, 0.01f);
    Vector2 back = UiSystem::ScreenToCanvas(s);
    EXPECT_NEAR(back.x, 240, 0.01f);
    EXPECT_NEAR(back.y, 400, 0.01f);
}

TEST_F(UiTest, LocalPositionMirrorsThePivotAndMovingItMovesTheElement) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box =
        MakeRect("Box", canvas, {0, 0}, {0, 0}, {100, 100}, {100, 100});  // pivot at (100, 100)
    RectTransform* count = MakeBox("Count", box, {10, 0}, {20, 20});
    Vector3 c[4];
    count->GetWorldCorners(c);
    // Written back on layout: relative to the parent's pivot.
    EXPECT_EQ(count->transform()->localPosition, (Vector3{10, 0, 0}));
    EXPECT_EQ(box->transform()->localPosition, (Vector3{100 - 240, 100 - 400, 0}));

    // Code that places the element by its local position, as an editor-made scene would.
    count->transform()->localPosition = {0, -55, 0};
    count->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 90, 1e-3f);
    EXPECT_NEAR(c[0].y, 100 - 55 - 10, 1e-3f);
    EXPECT_EQ(count->anchoredPosition, (Vector2{0, -55}));
    // Setting the anchored position afterwards still works.
    count->anchoredPosition = {0, 0};
    count->GetWorldCorners(c);
    EXPECT_NEAR(c[0].y, 90, 1e-3f);

    // Moving to another parent while keeping the world placement keeps the place on the canvas.
    RectTransform* other = MakeRect("Other", canvas, {1, 1}, {1, 1}, {-50, -50}, {60, 60});
    UiSystem::Update();  // a frame lays the new parent out
    count->transform()->SetParent(other->transform(), true);
    count->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 90, 1e-3f);
    EXPECT_NEAR(c[0].y, 90, 1e-3f);
    // And keeping the local values puts it at the same offset from its new parent.
    Vector3 local = count->transform()->localPosition;  // from the pivot of "Other" at (430, 750)
    EXPECT_NEAR(local.x, 100 - 430, 1e-3f);
    count->transform()->SetParent(box->transform(), false);
    EXPECT_NEAR(count->canvasPosition().x, 100 + local.x, 1e-3f);
    EXPECT_NEAR(count->canvasPosition().y, 100 + local.y, 1e-3f);
}
