// Sliders, toggles, scroll views and the input script's button presses.
#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {
struct SliderParts {
    Slider* slider;
    RectTransform* track;
    RectTransform* handle;
    RectTransform* fill;
};
}  // namespace

class SliderTest : public UiTest {
  protected:
    // A 200-unit slider centred on the canvas: track, fill and a 20-unit handle.
    SliderParts Make() {
        Canvas* canvas = MakeCanvas();
        RectTransform* root = MakeBox("Slider", canvas, {0, 0}, {200, 20});
        auto* s = root->gameObject()->AddComponent<Slider>();
        AddImage(root);
        RectTransform* fillArea = MakeRect("FillArea", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        RectTransform* fill = MakeRect("Fill", fillArea, {0, 0}, {0, 1}, {0, 0}, {0, 0});
        AddImage(fill);
        RectTransform* slide = MakeRect("HandleSlideArea", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        RectTransform* handle = MakeRect("Handle", slide, {0, 0}, {0, 1}, {0, 0}, {20, 0});
        AddImage(handle);
        s->fillRect = fill;
        s->handleRect = handle;
        s->SetValueWithoutNotify(0);
        return {s, slide, handle, fill};
    }
};

TEST_F(SliderTest, PressingAndDraggingAlongTheTrackSetsTheValue) {
    SliderParts p = Make();
    std::vector<float> values;
    p.slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The track runs from x 140 to 340 on a 480 x 800 screen, at y 400.
    Down({190, 400});
    EXPECT_NEAR(p.slider->value(), 0.25f, 1e-4f);
    MoveTo({192, 400});  // sliders take drags from the first pixel
    EXPECT_NEAR(p.slider->value(), 0.26f, 1e-4f);
    MoveTo({600, 380});  // past the end, and off the slider: it keeps the pointer
    EXPECT_FLOAT_EQ(p.slider->value(), 1.0f);
    Up({600, 380});
    EXPECT_EQ(values.size(), 3u);
    // The handle and fill follow the value.
    EXPECT_FLOAT_EQ(p.handle->anchorMin.x, 1.0f);
    EXPECT_FLOAT_EQ(p.fill->anchorMax.x, 1.0f);

    // Grabbing the handle off its centre does not make it jump.
    p.slider->SetValueWithoutNotify(0.5f);
    values.clear();
    Down({245, 400});  // 5 units right of the handle's centre at 240
    EXPECT_TRUE(values.empty());
    MoveTo({265, 400});
    EXPECT_NEAR(p.slider->value(), 0.6f, 1e-4f);
    Up({265, 400});
}

TEST_F(SliderTest, WholeNumbersRangeAndDirection) {
    SliderParts p = Make();
    p.slider->minValue = 0;
    p.slider->maxValue = 10;
    p.slider->wholeNumbers = true;
    Tap({140 + 200 * 0.45f, 400});  // 4.5: halves go to the even neighbour
    EXPECT_FLOAT_EQ(p.slider->value(), 4.0f);
    Tap({140 + 200 * 0.55f, 400});
    EXPECT_FLOAT_EQ(p.slider->value(), 6.0f);
    p.slider->SetValue(42);
    EXPECT_FLOAT_EQ(p.slider->value(), 10.0f);

    p.slider->wholeNumbers = false;
    p.slider->maxValue = 1;
    p.slider->direction = SliderDirection::RightToLeft;
    Tap({190, 400});
    EXPECT_NEAR(p.slider->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(p.handle->anchorMin.x, 0.25f, 1e-4f);

    int calls = 0;
    p.slider->onValueChanged.AddListener([&](float) { ++calls; });
    p.slider->SetValue(0.75f);  // unchanged: no event
    p.slider->interactable = false;
    Tap({300, 400});
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(p.slider->value(), 0.75f, 1e-4f);
}

TEST_F(UiTest, AToggleFlipsOnClickAndShowsItsCheckmark) {
    Canvas* canvas = MakeCanvas();
    RectTransform* root = MakeBox("Toggle", canvas, {0, 0}, {50, 50});
    AddImage(root);
    RectTransform* mark = MakeRect("Checkmark", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image* markImage = AddImage(mark);
    markImage->raycastTarget = false;
    auto* t = root->gameObject()->AddComponent<Toggle>();
    t->graphic = markImage;
    std::vector<bool> states;
    t->onValueChanged.AddListener([&](bool on) { states.push_back(on); });
    Tap({240, 400});
    Tap({240, 400});
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    t->SetIsOnWithoutNotify(false);
    EXPECT_EQ(markImage->tint.a, 0.0f);
    EXPECT_EQ(states.size(), 2u);
}

class ScrollTest : public UiTest {
  protected:
    // A 200 x 300 viewport centred on a 480 x 800 screen (y 250..550 on the screen) with a
    // 900-unit-tall list pinned to its top.
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas();
        view = MakeBox("Scroll View", canvas, {0, 0}, {200, 300});
        AddImage(view);
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 900}, {0.5f, 1});
        scroll->content = content;
        scroll->horizontal = false;
    }
    void Drag(Vector2 from, Vector2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        Up(to);
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, DraggingScrollsAndThePastTheEdgeRubberBandSpringsBack) {
    Drag({240, 500}, {240, 300}, 4);  // the finger goes up 200: the list follows
    EXPECT_NEAR(content->anchoredPosition.y, 200, 0.5f);
    scroll->StopMovement();

    // Pulled 300 down from the top: the list moves less than the finger.
    content->anchoredPosition = {0, 0};
    Down({240, 300});
    MoveTo({240, 450});
    MoveTo({240, 600});
    float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, -20.0f);
    EXPECT_GT(pulled, -200.0f);
    Up({240, 600});
    float prev = pulled;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        EXPECT_GE(content->anchoredPosition.y, prev - 1e-3f) << "it moves back, never further out";
        prev = content->anchoredPosition.y;
    }
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(ScrollTest, AFlickCarriesOnAndSlowsDown) {
    content->anchoredPosition = {0, 100};
    scroll->velocity = {0, 500};
    Frames(1);
    float y1 = content->anchoredPosition.y;
    EXPECT_GT(y1, 100.0f);
    float v1 = scroll->velocity.y;
    EXPECT_NEAR(v1, 500.0f * std::pow(0.135f, 1.0f / 60.0f), 0.01f);
    Frames(29);
    EXPECT_LT(scroll->velocity.y, v1);
    EXPECT_NEAR(scroll->velocity.y, 500.0f * std::pow(0.135f, 0.5f), 1.0f);
    // It keeps going while the game's time is stopped: the list runs on real time.
    Time::SetTimeScale(0);
    float before = content->anchoredPosition.y;
    Frames(5);
    EXPECT_GT(content->anchoredPosition.y, before);
    Time::SetTimeScale(1);

    // A fast drag that ends with the finger still leaves the list moving.
    scroll->StopMovement();
    content->anchoredPosition = {0, 100};
    Frames(1);
    Drag({240, 500}, {240, 400}, 5);
    EXPECT_GT(scroll->velocity.y, 100.0f);
    float at = content->anchoredPosition.y;
    Frames(10);
    EXPECT_GT(content->anchoredPosition.y, at);
}

TEST_F(ScrollTest, ClampedStopsAtTheEndsAndNormalizedPositionMapsTheRange) {
    scroll->movementType = MovementType::Clamped;
    content->anchoredPosition = {0, 550};
    scroll->velocity = {0, 2000};
    Frames(30);
    EXPECT_NEAR(content->anchoredPosition.y, 600.0f, 1e-3f);  // 900 - 300: the bottom of the list
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition.y, 300.0f, 1e-3f);

    // A list shorter than the view stays where its pivot puts it.
    content->sizeDelta = {0, 100};
    content->anchoredPosition = {0, 40};
    Frames(1);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 1e-3f);
}

TEST_F(ScrollTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
    CallLog* log = MakeLog();
    RectTransform* row = MakeRect("Row", content, {0, 1}, {1, 1}, {0, -50}, {0, 100});
    AddImage(row);
    row->gameObject()->AddComponent<Button>()->onClick.AddCall(log->gameObject(), "NextButtonClick");
    Drag({240, 300}, {240, 200}, 2);  // pressed on the row (y 250..350 on screen)
    EXPECT_TRUE(log->calls.empty());
    EXPECT_NEAR(content->anchoredPosition.y, 100.0f, 0.5f);
    content->anchoredPosition = {0, 0};
    scroll->StopMovement();
    Frames(1);
    Tap({240, 300});
    EXPECT_EQ(log->calls.size(), 1u);
    // The part of the row outside the viewport is clipped away: no click there.
    content->anchoredPosition = {0, -100};  // row now at y 350..450 on screen, view ends at 550
    RectTransform* low = MakeRect("Low", content, {0, 1}, {1, 1}, {0, -270}, {0, 100});
    AddImage(low);
    low->gameObject()->AddComponent<Button>()->onClick.AddCall(log->gameObject(), "NextButtonClick");
    // "Low" covers y 570..670 on screen: below the viewport.
    Tap({240, 600});
    EXPECT_EQ(log->calls.size(), 1u);
}

TEST_F(ScrollTest, ARowListeningForDownAndUpStillLetsTheListScroll) {
    CallLog* log = MakeLog();
    RectTransform* row = MakeRect("Row", content, {0, 1}, {1, 1}, {0, -50}, {0, 100});
    AddImage(row);
    auto* trigger = row->gameObject()->AddComponent<EventTrigger>();
    trigger->Add(EventTriggerType::PointerDown).AddCall(log->gameObject(), "InputButtonDown");
    trigger->Add(EventTriggerType::PointerUp).AddCall(log->gameObject(), "InputButtonUp");
    Drag({240, 300}, {240, 220}, 2);
    EXPECT_NEAR(content->anchoredPosition.y, 80.0f, 0.5f);
    // The press ends when the list takes the drag.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Down", "Up"}));
}

TEST_F(UiTest, PressButtonCallingFindsTheFirstUsableButtonATapCouldReach) {
    Canvas* canvas = MakeCanvas();
    CallLog* hidden = MakeLog();
    CallLog* locked = MakeLog();
    CallLog* grouped = MakeLog();
    CallLog* covered = MakeLog();
    CallLog* good = MakeLog();
    CallLog* later = MakeLog();
    MakeButton("Hidden", canvas, {-100, 0}, {10, 10}, hidden->gameObject(), "NextButtonClick")
        ->gameObject()
        ->SetActive(false);
    MakeButton("Locked", canvas, {-80, 0}, {10, 10}, locked->gameObject(), "NextButtonClick")->interactable =
        false;
    RectTransform* box = MakeBox("Box", canvas, {-60, 0}, {10, 10});
    box->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    MakeButton("Grouped", box, {0, 0}, {10, 10}, grouped->gameObject(), "NextButtonClick");
    // Under an open panel: a tap at its centre lands on the panel.
    MakeButton("Covered", canvas, {-40, 0}, {10, 10}, covered->gameObject(), "NextButtonClick");
    AddImage(MakeBox("Panel", canvas, {-40, 0}, {30, 30}));
    Button* other = MakeButton("Other", canvas, {-20, 0}, {10, 10}, later->gameObject(), "Add", 3);
    MakeButton("Good", canvas, {0, 0}, {10, 10}, good->gameObject(), "NextButtonClick");
    MakeButton("Later", canvas, {20, 0}, {10, 10}, later->gameObject(), "NextButtonClick");

    EXPECT_TRUE(UiSystem::PressButtonCalling("NextButtonClick"));
    EXPECT_TRUE(hidden->calls.empty());
    EXPECT_TRUE(locked->calls.empty());
    EXPECT_TRUE(grouped->calls.empty());
    EXPECT_TRUE(covered->calls.empty());
    EXPECT_EQ(good->calls.size(), 1u);
    EXPECT_TRUE(later->calls.empty());
    EXPECT_TRUE(UiSystem::PressButtonCalling("Add"));
    EXPECT_EQ(later->ints, std::vector<int>{3});
    EXPECT_FALSE(UiSystem::PressButtonCalling("NoSuchOperation"));
    other->SetEnabled(false);
    EXPECT_FALSE(UiSystem::PressButtonCalling("Add"));
}

TEST_F(UiTest, ACopiedButtonCallsIntoTheCopyAndDropsCodeListeners) {
    Canvas* canvas = MakeCanvas();
    RectTransform* tmpl = MakeBox("Row", canvas, {0, 0}, {100, 100});
    CallLog* inner =
        MakeRect("Logic", tmpl, {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject()->AddComponent<CallLog>();
    CallLog* outside = MakeLog();
    Button* b = MakeButton("Button", tmpl, {0, 0}, {50, 50}, inner->gameObject(), "NextButtonClick");
    b->onClick.AddCall(outside->gameObject(), "Add", 1);
    int heard = 0;
    b->onClick.AddListener([&] { ++heard; });

    GameObject* copy = Instantiate(tmpl->gameObject(), canvas->transform());
    auto* copyButton = copy->transform()->Find("Button")->gameObject()->GetComponent<Button>();
    auto* copyLog = copy->transform()->Find("Logic")->gameObject()->GetComponent<CallLog>();
    ASSERT_NE(copyButton, b);
    copyButton->Press();
    EXPECT_EQ(copyLog->calls.size(), 1u);
    EXPECT_TRUE(inner->calls.empty());
    EXPECT_EQ(outside->ints, std::vector<int>{1});
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(copyButton->onClick.listenerCount(), 0u);
}

TEST_F(ScrollTest, AListInABoxScalingInFromZeroKeepsItsPlace) {
    content->anchoredPosition = {0, 120};
    scroll->velocity = {0, 300};
    view->transform()->localScale = Vector3::zero();
    Frames(3);
    view->transform()->localScale = {0.5f, 0.5f, 1};
    Frames(1);
    view->transform()->localScale = Vector3::one();
    Frames(1);
    EXPECT_TRUE(std::isfinite(content->anchoredPosition.y));
    EXPECT_GT(content->anchoredPosition.y, 120.0f);
    EXPECT_LT(content->anchoredPosition.y, 600.0f);
    // Pressing on it while flat does not break it either.
    view->transform()->localScale = Vector3::zero();
    Down({240, 400});
    MoveTo({240, 300});
    Up({240, 300});
    Frames(2);
    EXPECT_TRUE(std::isfinite(content->anchoredPosition.y));
}
