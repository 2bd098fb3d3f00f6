// Pointer routing: clicks, the topmost element, pass-through, drags to a full-screen panel.
#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"

using namespace engine;

TEST_F(UiTest, ATapOnAButtonCallsItsOperationsInOrder) {
    SetScreen(540, 960);
    Canvas* canvas = MakeCanvas();
    CallLog* log = MakeLog();
    // The two targets leave different traces in the log: NextButtonClick records just its name,
    // while Add also stores its argument. That is why ints ends up as {7} although two calls ran.
    Button* b = MakeButton("Next", canvas, {0, -200}, {160, 60}, log->gameObject(), "NextButtonClick");
    b->onClick.AddCall(log->gameObject(), "Add", 7);
    int heard = 0;
    b->onClick.AddListener([&] { ++heard; });

    Vector2 at = ScreenCentre(b->GetComponent<RectTransform>());
    // At 540 x 960 one canvas unit is 1.125 pixels. The button sits 200 units below the centre,
    // and screen y grows downwards, so it lands 225 pixels further down.
    EXPECT_NEAR(at.x, 270, 0.01f);
    EXPECT_NEAR(at.y, 480 + 225, 0.01f);
    Down(at);
    EXPECT_TRUE(log->calls.empty()) << "a button acts on release";
    Up(at);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"NextButtonClick", "Add"}));
    EXPECT_EQ(log->ints, std::vector<int>{7});
    EXPECT_EQ(heard, 1);

    // Beside the button nothing happens.
    Tap({at.x + 100, at.y});
    // The button is 160 units wide, which is 180 pixels, so its edge is 90 pixels from the centre
    // and a tap 100 pixels away misses. The log still holds the two calls from before.
    EXPECT_EQ(log->calls.size(), 2u);
}

TEST_F(UiTest, AClickNeedsTheReleaseOverTheButtonThatTookThePress) {
    Canvas* canvas = MakeCanvas();
    CallLog* log = MakeLog();
    Button* b = MakeButton("B", canvas, {0, 0}, {100, 100}, log->gameObject(), "NextButtonClick");
    // Both buttons write to the same log, so the count in each case covers clicks on either one. A
    // release over this button after a press on the first must therefore trigger neither.
    Button* other = MakeButton("Other", canvas, {0, 200}, {100, 100}, log->gameObject(), "Add", 1);
    Vector2 on = ScreenCentre(b->GetComponent<RectTransform>());
    // The button reaches 50 pixels to each side of its centre at this scale, so 150 to the right
    // is well clear of it.
    Vector2 off{on.x + 150, on.y};
    Vector2 onOther = ScreenCentre(other->GetComponent<RectTransform>());
    struct Case {
        const char* what;
        std::vector<Vector2> path;  // press, moves..., release
        size_t clicks;
    } cases[] = {
        {"still", {on, on}, 1},
        {"small wobble", {on, {on.x + 5, on.y + 5}, on}, 1},
        {"moves off and is released off", {on, off, off}, 0},
        {"moves off and comes back", {on, off, on}, 1},
        {"released over another button", {on, onOther, onOther}, 0},
        {"pressed off, released on", {off, on, on}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case counts its own clicks, so calls left over from the case before would break the
        // expected number.
        log->calls.clear();
        Down(c.path.front());
        // The first and last points are the press and the release, so this sends just the points
        // between them. The two-point "still" path makes no moves at all.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) MoveTo(c.path[i]);
        Up(c.path.back());
        EXPECT_EQ(log->calls.size(), c.clicks);
    }
}

TEST_F(UiTest, TheTopmostElementTakesThePointerAndNonTargetsLetItThrough) {
    CallLog* log = MakeLog();
    Canvas* back = MakeCanvas("Back", 5);
    Canvas* front = MakeCanvas("Front", 0);
    // The two buttons cover the same area and differ in the number they pass to Add, so the
    // sequence in ints tells which of them took each tap.
    Button* below = MakeButton("Below", front, {0, 0}, {200, 200}, log->gameObject(), "Add", 1);
    Button* above = MakeButton("Above", front, {0, 0}, {200, 200}, log->gameObject(), "Add", 2);
    Vector2 at = ScreenCentre(above->GetComponent<RectTransform>());

    // "Back" has the higher sorting order, so an element there covers both buttons.
    RectTransform* cover = MakeBox("Cover", back, {0, 0}, {300, 300});
    Image* coverImage = AddImage(cover);
    coverImage->color = Color::clear();  // invisible, but it still catches pointers
    Tap(at);
    EXPECT_TRUE(log->ints.empty());
    EXPECT_TRUE(UiSystem::IsPointerOverUi());
    EXPECT_EQ(UiSystem::RaycastTopmost(at), cover->gameObject());

    coverImage->raycastTarget = false;
    Tap(at);  // the later sibling is on top
    EXPECT_EQ(log->ints, std::vector<int>{2});

    above->GetComponent<Image>()->raycastTarget = false;
    // The upper button stays active but its image is no longer a target, so the tap falls to the
    // sibling underneath and adds a 1.
    Tap(at);
    EXPECT_EQ(log->ints, (std::vector<int>{2, 1}));

    // A group that does not block lets pointers through everything below it.
    below->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // The group sits on the button itself, so it takes the button's own image out of the raycast
    // too. With the cover and the upper button already passing pointers through, nothing is left
    // to hit.
    Tap(at);
    EXPECT_EQ(log->ints.size(), 2u);
    EXPECT_FALSE(UiSystem::IsPointerOverUi());

    // A label on a button catches the pointer for the button.
    below->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    // The caption is a child filling the whole button and gets an image but no click handler here.
    // The hit lands on the caption, and the click has to find its way up to the button.
    RectTransform* caption = MakeRect("Caption", below, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddImage(caption);
    Tap(at);
    EXPECT_EQ(log->ints, (std::vector<int>{2, 1, 1}));

    // A box scaled to nothing (before it opens) covers nothing; neither does an empty one.
    RectTransform* closed = MakeBox("ClosedBox", front, {0, 0}, {400, 400});
    AddImage(closed);
    closed->transform()->localScale = Vector3::zero();
    RectTransform* empty = MakeBox("Empty", front, {0, 0}, {0, 0});
    AddImage(empty);
    // Both boxes are later siblings than the buttons and would win if they had any area. The extra
    // 1 shows that the tap still reaches the button.
    Tap(at);
    EXPECT_EQ(log->ints, (std::vector<int>{2, 1, 1, 1}));
    // At full scale the same box does cover the button, so the count stays at 4. This shows that
    // the zero scale was what let the previous tap through.
    closed->transform()->localScale = Vector3::one();
    Tap(at);
    EXPECT_EQ(log->ints.size(), 4u);
    // The box has to go before the next check. Left active, it would swallow the tap and the check
    // would pass whatever the inactive button did.
    closed->gameObject()->SetActive(false);

    // Inactive objects and disabled graphics are not hit.
    below->gameObject()->SetActive(false);
    Tap(at);
    EXPECT_EQ(log->ints.size(), 4u);
}

TEST_F(UiTest, AFullScreenPanelGetsDownDragAndUp) {
    SetScreen(540, 960);
    Canvas* canvas = MakeCanvas();
    CallLog* log = MakeLog();
    RectTransform* area = MakeRect("InputArea", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddImage(area)->color = Color::clear();
    auto* trigger = area->gameObject()->AddComponent<EventTrigger>();
    // The log records a shorter name than the method called: InputButtonDown appears as "Down",
    // and likewise "Stay" and "Up".
    trigger->Add(EventTriggerType::PointerDown).AddCall(log->gameObject(), "InputButtonDown");
    trigger->Add(EventTriggerType::Drag).AddCall(log->gameObject(), "InputButtonStay");
    trigger->Add(EventTriggerType::PointerUp).AddCall(log->gameObject(), "InputButtonUp");
    std::vector<PointerEventData> drags;
    // This adds a second reaction to Drag beside the logged call, and both run for each drag.
    // Events are stored by value so that each can be inspected after the gesture is over.
    trigger->Add(EventTriggerType::Drag).AddListener([&](const PointerEventData& e) { drags.push_back(e); });

    Down({100, 500});
    MoveTo({104, 500});  // under the drag threshold
    EXPECT_EQ(log->calls, std::vector<std::string>{"Down"});
    MoveTo({100, 400});
    MoveTo({100, 300});
    Up({100, 300});
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Down", "Stay", "Stay", "Up"}));
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[1].position, (Vector2{100, 300}));
    EXPECT_EQ(drags[1].pressPosition, (Vector2{100, 500}));
    // The delta runs from the previous position, 400 to 300, and not from the press at 500, which
    // pressPosition still holds.
    EXPECT_EQ(drags[1].delta, (Vector2{0, -100}));
    // In canvas units y points up: the finger moved up by 100 / 1.125 units.
    EXPECT_NEAR(drags[1].canvasDelta.y, 100 / 1.125f, 1e-3f);
    // Canvas y is measured up from the bottom edge: 960 - 300 is 660 pixels, or about 586.7 units.
    EXPECT_NEAR(drags[1].canvasPosition.y, (960 - 300) / 1.125f, 1e-3f);
}

TEST_F(UiTest, ThePressedElementKeepsThePointerAndTwoPointersAreSeparate) {
    Canvas* canvas = MakeCanvas();
    RectTransform* left = MakeRect("Left", canvas, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    RectTransform* right = MakeRect("Right", canvas, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
    std::vector<std::string> seen;
    for (RectTransform* side : {left, right}) {
        AddImage(side);
        auto* t = side->gameObject()->AddComponent<EventTrigger>();
        // The name is copied into each listener because this local is gone by the time events
        // arrive. The seen vector outlives the events sent below, so a reference to it is enough.
        std::string name = side->name();
        t->Add(EventTriggerType::PointerDown).AddListener([&seen, name](const PointerEventData& e) {
            seen.push_back(name + " down " + std::to_string(e.pointerId));
        });
        t->Add(EventTriggerType::Drag).AddListener([&seen, name](const PointerEventData& e) {
            seen.push_back(name + " drag " + std::to_string(e.pointerId));
        });
        t->Add(EventTriggerType::PointerUp).AddListener([&seen, name](const PointerEventData& e) {
            seen.push_back(name + " up " + std::to_string(e.pointerId));
        });
    }
    Down({100, 400}, 0);
    Down({400, 400}, 1);
    MoveTo({400, 400}, 0);  // pointer 0 drags over the right half: the left keeps it
    Up({400, 400}, 0);
    // This release is 100 pixels from where pointer 1 pressed, with no move in between. The
    // expected list has no "Right drag 1", so a jump on release alone must not count as a drag.
    Up({400, 300}, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Left down 0", "Right down 1", "Left drag 0", "Left up 0",
                                              "Right up 1"}));
}

TEST_F(UiTest, AButtonShowsItsStateThroughItsTint) {
    Canvas* canvas = MakeCanvas();
    CallLog* log = MakeLog();
    Button* b = MakeButton("B", canvas, {0, 0}, {100, 100}, log->gameObject(), "NextButtonClick");
    Image* img = b->GetComponent<Image>();
    Vector2 at = ScreenCentre(b->GetComponent<RectTransform>());
    UiDrawList list;
    auto shownColour = [&] {
        UiSystem::BuildDrawList(list, 480, 800);
        // Rebuilding on each call makes the colour reflect the button's state at that moment. If
        // nothing were drawn, at() would throw instead of reading past the end.
        return list.vertices.at(0).color;
    };
    EXPECT_EQ(shownColour(), b->colors.normalColor);
    Down(at);
    EXPECT_EQ(shownColour(), b->colors.pressedColor);
    MoveTo({at.x + 200, at.y});
    EXPECT_EQ(shownColour(), b->colors.normalColor) << "pressed shows only while over it";
    Up({at.x + 200, at.y});
    b->interactable = false;
    EXPECT_EQ(shownColour(), b->colors.disabledColor);
    Tap(at);
    // The log is never cleared in this test, so this also confirms that the earlier press released
    // 200 pixels away did not click.
    EXPECT_TRUE(log->calls.empty());
    // The button is made interactable again so that the next refusal can come only from the group
    // on the canvas above it.
    b->interactable = true;
    canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Tap(at);
    EXPECT_TRUE(log->calls.empty());
    EXPECT_EQ(img->color, Color::white()) << "the element's own colour is left alone";
}

namespace {
// Moves another element to a new place when pressed.
class MoveOnPress : public Behaviour<MoveOnPress>, public IPointerDownHandler {
  public:
    // Must be set before a press arrives, since the handler uses it without a check.
    RectTransform* target = nullptr;
    Vector2 to;
    // Changes the anchored position and asks for no layout, so the event handled next must work
    // out the new placement for itself.
    void OnPointerDown(PointerEventData&) override { target->anchoredPosition = to; }
};
}  // namespace

TEST_F(UiTest, EveryEventSeesWhatTheHandlersBeforeItMoved) {
    Canvas* canvas = MakeCanvas();
    CallLog* log = MakeLog();
    RectTransform* mover = MakeBox("Mover", canvas, {0, 300}, {100, 100});
    AddImage(mover);
    auto* press = mover->gameObject()->AddComponent<MoveOnPress>();
    Button* b = MakeButton("B", canvas, {0, -300}, {100, 100}, log->gameObject(), "NextButtonClick");
    press->target = b->GetComponent<RectTransform>();
    press->to = {0, 0};
    // With y pointing down on the screen, the mover at 300 units up is at (240, 100) and the
    // button starts at (240, 700). The centre is empty until the first press is handled.
    const Vector2 centre{240, 400}, moverAt = ScreenCentre(mover);

    // One frame: the first press moves the button under the second finger, which taps it.
    Input::BeginFrame();
    // The order matters: pointer 0 must be handled first, because pointer 1 finds the button at
    // the centre only after the move. All three events wait for the single Update below.
    Input::PointerDown(0, moverAt);
    Input::PointerDown(1, centre);
    Input::PointerUp(1, centre);
    UiSystem::Update();
    EXPECT_EQ(log->calls, std::vector<std::string>{"NextButtonClick"});

    // Between frames, what the game moves is where a raycast finds it.
    UiSystem::Update();
    b->GetComponent<RectTransform>()->anchoredPosition = {0, -300};
    // No Update runs between the move and this raycast, so an answer based on the last frame's
    // rectangles would still find the button here.
    EXPECT_EQ(UiSystem::RaycastTopmost(centre), nullptr);
    EXPECT_EQ(UiSystem::RaycastTopmost({240, 700}), b->gameObject());
}

TEST_F(UiTest, ThousandsOfFingersAtOneMomentEachClickOnceAndLetGo) {
    Canvas* canvas = MakeCanvas();
    CallLog* log = MakeLog();
    Button* b = MakeButton("B", canvas, {0, 0}, {200, 200}, log->gameObject(), "Add", 1);
    const Vector2 at = ScreenCentre(b->GetComponent<RectTransform>());
    constexpr int kFingers = 8000;

    Input::BeginFrame();
    for (int id = 0; id < kFingers; ++id) Input::PointerDown(id, at);
    UiSystem::Update();
    EXPECT_TRUE(UiSystem::IsPointerOverUi(kFingers - 1));
    // They lift in another order than they came down; each release finds its own press.
    Input::BeginFrame();
    // The condition tests id before lowering it, so the loop body sees 7999 down to 0.
    for (int id = kFingers; id-- > 0;) Input::PointerUp(id, at);
    UiSystem::Update();
    // All the presses are held on one button at once, so it needs a press per pointer id. A single
    // pressed flag could not give 8000 clicks.
    EXPECT_EQ(log->ints.size(), static_cast<size_t>(kFingers));
    EXPECT_FALSE(UiSystem::IsPointerOverUi(0));

    // A finger that lifts and comes down again within one frame is a new press.
    log->ints.clear();
    Input::BeginFrame();
    Input::PointerDown(5, at);
    Input::PointerUp(5, at);
    Input::PointerDown(5, at);
    UiSystem::Update();
    // The first press and release make one click. The second press adds none until it is released,
    // which brings the total to 2 below.
    EXPECT_EQ(log->ints.size(), 1u);
    EXPECT_TRUE(UiSystem::IsPointerOverUi(5)) << "the second press is held";
    Up(at, 5);
    EXPECT_EQ(log->ints.size(), 2u);
    EXPECT_FALSE(UiSystem::IsPointerOverUi(5));
}
