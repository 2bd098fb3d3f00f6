// The picker box as built for the menu scene, used through the pointer: rows laid out one under
// another inside the scrolling window, a tap on a row choosing it, a drag bringing the last
// language into reach, and the close button.
#include "PickerTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

// Plays the part of a finger on the built picker box: finds where a row or button lies on screen,
// sends pointer events there, and checks the choice, the saved value and the closing. Layout
// checks use canvas boxes, where y grows upwards, while taps and drags use screen points, where y
// grows downwards. The tests open the box and wait 30 frames before measuring or touching it, so
// that the opening animation is over.
struct Box {
    float left, bottom, right, top;
};

Box CanvasBox(const GameObject* go) {
    Vector3 c[4];
    // Corners run from the lower left round to the upper right, so 0 and 2 are enough to give all
    // four sides.
    go->GetComponent<RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

Vector2 ScreenCentre(const GameObject* go) {
    const auto* rt = go->GetComponent<RectTransform>();
    // The rect is in the object's own space, where its origin depends on the pivot, so the centre
    // is worked out there first and then taken to the screen.
    Rect r = rt->rect();
    Vector3 s = rt->LocalToScreenMatrix().MultiplyPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    return {s.x, s.y};
}

void Pointer(void (*event)(int, Vector2), Vector2 p) {
    // Each event gets an input frame of its own, so a tap's press and release are handled by two
    // separate updates.
    Input::BeginFrame();
    event(0, p);
    UiSystem::Update();
}

void Tap(Vector2 p) {
    Pointer(Input::PointerDown, p);
    Pointer(Input::PointerUp, p);
}

}  // namespace

TEST_F(PickerTest, TheBuiltBoxStartsClosedAndOpensWithTheBoxAnimation) {
    EXPECT_FALSE(box->activeSelf());
    ASSERT_TRUE(picker->contentList && picker->textTitle);
    EXPECT_EQ(picker->settingBox.get(), settingBox);
    EXPECT_EQ(picker->pauseBox.get(), pauseBox);
    Open();
    Frames(30);
    EXPECT_NEAR(box->transform()->localScale.x, 1.0f, 1e-4f) << "the opening did not play out";
}

TEST_F(PickerTest, RowsStackInsideTheListWindowAndATapChoosesOne) {
    Open();
    Frames(30);
    UiSystem::Update();
    const std::vector<GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 11u);
    const Box view = CanvasBox(picker->contentList->transform()->parent()->gameObject());
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const Box a = CanvasBox(rows[i]), b = CanvasBox(rows[i + 1]);
        // With y growing upwards the next row lies lower, so its top may touch this row's bottom
        // but not pass it.
        EXPECT_GE(a.bottom, b.top) << "row " << i << " overlaps the next";
        EXPECT_GE(a.top - a.bottom, 40.0f) << "row " << i << " is too low to read";
        EXPECT_NEAR(a.left, b.left, 0.01f);
    }
    // Just the first five rows are held to the window; later ones may lie below it until the list
    // is scrolled.
    for (size_t i = 0; i < 5; ++i) {
        const Box r = CanvasBox(rows[i]);
        EXPECT_TRUE(r.left >= view.left && r.right <= view.right && r.top <= view.top &&
                    r.bottom >= view.bottom)
            << "row " << i << " lies outside the list window";
    }

    Tap(ScreenCentre(rows[2]));
    EXPECT_EQ(Modules::indexLanguage, 2);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage"), "FR");
    EXPECT_GT(FramesUntilHidden(box), 0);
}

TEST_F(PickerTest, DraggingTheListBringsTheLastLanguageIntoReach) {
    Open();
    Frames(30);
    UiSystem::Update();
    GameObject* last = Rows().back();
    const Box view = CanvasBox(picker->contentList->transform()->parent()->gameObject());
    // Without this the drag would prove nothing, as the last row would be in reach from the start.
    ASSERT_LT(CanvasBox(last).bottom, view.bottom) << "the list should need scrolling";

    // A slow drag upwards over the rows, then the list settles at its end.
    Vector2 from = ScreenCentre(Rows()[6]);
    Pointer(Input::PointerDown, from);
    for (int step = 1; step <= 20; ++step) {
        // Twenty moves of 25 add up to the 500 at which the pointer is released, so the release
        // adds no jump of its own.
        Pointer(Input::PointerMove, {from.x, from.y - step * 25.0f});
        Frames(1);
    }
    Pointer(Input::PointerUp, {from.x, from.y - 500});
    Frames(90);
    UiSystem::Update();
    const Box end = CanvasBox(last);
    EXPECT_GE(end.bottom, view.bottom - 0.5f);
    EXPECT_EQ(Modules::indexLanguage, 0) << "a drag chooses nothing";

    Tap(ScreenCentre(last));
    EXPECT_EQ(Modules::indexLanguage, 10);
}

TEST_F(PickerTest, TheCloseButtonClosesWithoutAChoice) {
    // A starting language other than 0 makes a reset to the default show up as well as a wrong
    // choice.
    Modules::indexLanguage = 5;
    Open();
    Frames(30);
    UiSystem::Update();
    // Cleared after the opening, so the single button sound counted below comes from the tap.
    Audio::recorder()->Clear();
    Button* close = nullptr;
    for (Button* b : box->GetComponentsInChildren<Button>())
        if (b->onClick.Calls("CloseListLanguage")) close = b;
    ASSERT_NE(close, nullptr);
    Tap(ScreenCentre(close->gameObject()));
    EXPECT_EQ(ButtonSounds(), 1u);
    EXPECT_GT(FramesUntilHidden(box), 0);
    EXPECT_EQ(Modules::indexLanguage, 5);
    EXPECT_TRUE(PageStandIn::calls.empty());
}
