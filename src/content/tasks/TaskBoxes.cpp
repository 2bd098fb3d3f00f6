// The task list box and the task toast (see TaskBoxes.h).
#include "content/tasks/TaskBoxes.h"

#include <memory>
#include <string>

#include "content/menus/MenuUi.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "menus/boxes/DeactiveMessageBox.h"
#include "menus/display/LabelBestFit.h"
#include "run/page/PageMainGame.h"
#include "tasks/ButtonSkipTask.h"
#include "tasks/MessageListTask.h"
#include "tasks/MessageTaskController.h"

using namespace engine;
using UiBuild::MakeRect;
using Icon = MenuArt::Icon;
using Tone = MenuArt::Tone;

namespace {

// Builds the task list box and the two toast banners in code and hands their parts to the
// components that run them. Build makes the box frame, adds a MessageListTask to it, and lets the
// helpers fill that component's fields with the page icons and the task rows. Buttons are wired by
// method name: page icons call the box, skip buttons call themselves, and the mission and
// challenge buttons call the page's object. The toast hangs under the page's main container, so it
// does not depend on the list box being open. Child order matters in several places, because
// children are looked up by index.
constexpr float kPanelW = 460, kPanelH = 760;
// BuildIcons lays the pages out four to a line, so sixteen fill a 4 by 4 grid. Raising either
// count also needs room in the fixed container sizes below.
constexpr int kPages = 16, kRows = 10;

// The one anchor serves as both minimum and maximum, so the icon keeps its size and stays pinned
// to that point of its parent. With the aspect preserved, `size` is a limit and the picture is not
// stretched to fill it.
Image* IconAt(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, Icon icon) {
    RectTransform* rt = MakeRect(name, parent, anchor, anchor, pos, size);
    Image* image = MenuUi::Picture(rt, MenuArt::IconOf(icon), false);
    image->preserveAspect = true;
    return image;
}

// A counter pill with an icon and its number.
Label* Counter(const char* name, Transform* panel, float x, Icon icon) {
    RectTransform* pill = MakeRect(name, panel, {0.5f, 1}, {0.5f, 1}, {x, -98}, {150, 40});
    MenuUi::Picture(pill, MenuArt::CounterPill(), false, true);
    IconAt("Icon", pill->transform(), {0, 0.5f}, {22, 0}, {34, 34}, icon);
    // The label is returned without a text. Build stores it in the list component, which holds it
    // from then on.
    return MenuUi::TextAt("TextValue", pill->transform(), {0.5f, 0.5f}, {16, 0}, {100, 36}, 20,
                          MenuArt::Gold(), TextAlign::MiddleCenter);
}

// The page view: sixteen page icons, each its page number (child 0), a lock (child 1) and a tick
// (child 2); a tap shows the page's tasks.
void BuildIcons(MessageListTask* list, Transform* panel, GameObject* box) {
    RectTransform* icons = MakeRect("ContainIcon", panel, {0.5f, 1}, {0.5f, 1}, {0, -400}, {420, 420});
    for (int p = 0; p < kPages; ++p) {
        const float x = -157.5f + static_cast<float>(p % 4) * 105;
        const float y = 157.5f - static_cast<float>(p / 4) * 105;
        const std::string name = "Page" + std::to_string(p + 1);
        // The argument sent with the tap counts from 0, while the object's name and caption count
        // from 1: the button "Page1" sends 0.
        auto button = MenuUi::MakeTextButton(name.c_str(), icons->transform(), {0.5f, 0.5f}, {x, y}, {92, 92},
                                             Tone::Blue, box, "ClickShowList", 34, Arg(p));
        button.caption->text = std::to_string(p + 1);
        // The lock and the tick take the same corner, so they would cover each other if both were
        // shown.
        IconAt("Lock", button.object->transform(), {1, 0}, {-20, 20}, {40, 40}, Icon::Lock);
        IconAt("Tick", button.object->transform(), {1, 0}, {-20, 20}, {40, 40}, Icon::Tick);
        // The caption goes first: the lock and tick are children 1 and 2.
        button.caption->transform()->SetSiblingIndex(0);
    }
    list->containIcon = icons->gameObject();
}

// The task view: ten rows of the page's tasks, each with its number or tick, its text and its
// skip button.
void BuildRows(MessageListTask* list, Transform* panel) {
    // The backing card and the rows are separate objects with the same rectangle, and the list
    // component gets both. Code that hides or moves one must treat the other alike. The card is
    // created first so that it lies behind the rows.
    RectTransform* frame = MakeRect("ListContentTask", panel, {0.5f, 1}, {0.5f, 1}, {0, -428}, {436, 600});
    MenuUi::Picture(frame, MenuArt::RowCard(), false, true)->color = Color{1, 1, 1, 0.35f};
    list->listContentTask = frame->gameObject();
    RectTransform* rows = MakeRect("ContainTask", panel, {0.5f, 1}, {0.5f, 1}, {0, -428}, {436, 600});
    for (int i = 0; i < kRows; ++i) {
        const std::string name = "Task" + std::to_string(i + 1);
        RectTransform* row = MakeRect(name.c_str(), rows->transform(), {0.5f, 1}, {0.5f, 1},
                                      {0, -32 - static_cast<float>(i) * 59}, {428, 55});
        MenuUi::Picture(row, MenuArt::RowCard(), false, true);
        // The number must be created before the tick: the skip button's setup below fetches the
        // tick as child 1 of this group.
        RectTransform* marks = MakeRect("Marks", row->transform(), {0, 0.5f}, {0, 0.5f}, {26, 0}, {40, 40});
        Label* number = MenuUi::TextAt("Number", marks->transform(), {0.5f, 0.5f}, {0, 0}, {40, 40}, 22,
                                       MenuArt::Ink(), TextAlign::MiddleCenter);
        number->text = std::to_string(i + 1);
        IconAt("Tick", marks->transform(), {0.5f, 0.5f}, {0, 0}, {38, 38}, Icon::Tick);
        RectTransform* textRect = MakeRect("TextTask", row->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // The text stretches with the row, leaving 52 on the left for the marks and 100 on the
        // right for the skip button. In a row 428 wide that leaves 276 for the text.
        textRect->SetOffsetMin({52, 2});
        textRect->SetOffsetMax({-100, -2});
        Label* text = MenuUi::Text(textRect, 16, MenuArt::Ink(), TextAlign::MiddleLeft);
        text->horizontalOverflow = HorizontalWrapMode::Wrap;
        text->lineSpacing = 0.9f;
        text->gameObject()->AddComponent<LabelBestFit>();

        // No target is given here because the click goes to a component on the button itself, and
        // that object exists only once this call returns. The call is added by name below.
        auto skip = MenuUi::MakeTextButton("ButtonSkip", row->transform(), {1, 0.5f}, {-48, 0}, {86, 42},
                                           Tone::Green, nullptr, nullptr, 17);
        GameObject* button = skip.object;
        auto* skipper = button->AddComponent<ButtonSkipTask>();
        skip.button->onClick.AddCall(button, "ClickSkipTask");
        // The row's place on the page, counted from 0, and not a task number across all pages.
        skipper->indexBut = i;
        skipper->textDetails = text;
        skipper->tickText = number->gameObject();
        skipper->tickIcon = marks->transform()->GetChild(1)->gameObject();
        skipper->colorTextOrigin = MenuArt::Ink();
        skipper->colorNotEnough = Color::FromRGBA8(214, 40, 40);
        skipper->colorButEnable = Color::white();
        skipper->colorButDisable = Color{0.55f, 0.55f, 0.6f, 1};
        skipper->messageListTask = list;
    }
    list->containTask = rows->gameObject();
}

// The toast: a banner that pops in at the top of the screen and hides itself after a while.
AnimatorControllerPtr ToastController(float seconds) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Toast";
    c->AddParameter("TriPlay", AnimatorParameterType::Trigger);
    AnimatorState& play = c->AddState("Play", seconds);
    // The scale climbs from 0.2 to 1 by 0.08 on the curve and then holds, since a curve stays flat
    // after its last key. Halfway up, at 0.04, it is 0.6.
    play.scaleCurve = AnimationCurve::EaseInOut(0, 0.2f, 0.08f, 1);
    // The event goes out by name at the end of the state. Banner puts a DeactiveMessageBox beside
    // the animator to receive it, so the two must stay on the same object.
    play.Event(1.0f, "DeactiveBox");
    c->defaultState = "Play";
    // The transition to itself lets a new trigger restart the show while a banner is still up.
    // Without it, a second message would get only what is left of the first one's time.
    c->AddAnyStateTransition("Play").When("TriPlay").canTransitionToSelf = true;
    return c;
}

// With a title, the title over the detail; without, the detail alone.
GameObject* Banner(const char* name, Transform* parent, Tone tone, Label** title, Label*& detail) {
    // `title` is optional: passing null builds no title label and writes nothing back. `detail` is
    // always set.
    RectTransform* rt = MakeRect(name, parent, {0.5f, 1}, {0.5f, 1}, {0, -120}, {420, 92});
    MenuUi::Picture(rt, MenuArt::ButtonFace(tone), false, true);
    GameObject* box = rt->gameObject();
    IconAt("Icon", rt->transform(), {0, 0.5f}, {44, 0}, {56, 56}, Icon::List);
    if (title) {
        *title = MenuUi::TextAt("TextMessage", rt->transform(), {0.5f, 1}, {30, -22}, {320, 32}, 22,
                                MenuArt::Gold(), TextAlign::MiddleCenter);
        (*title)->gameObject()->AddComponent<LabelBestFit>();
    }
    // Under a title the detail is anchored 30 above the bottom edge; alone it sits at the banner's
    // middle height.
    detail =
        MenuUi::TextAt("TextDetails", rt->transform(), {0.5f, title ? 0.0f : 0.5f},
                       {30, title ? 30.0f : 0.0f}, {320, 44}, 20, Color::white(), TextAlign::MiddleCenter);
    detail->horizontalOverflow = HorizontalWrapMode::Wrap;
    detail->gameObject()->AddComponent<LabelBestFit>();
    // Hides itself at the end of its show; a toast, not a box that waits for the player.
    box->AddComponent<DeactiveMessageBox>();
    auto* animator = box->AddComponent<Animator>();
    // Runs on unscaled time, so the banner still plays and hides itself while the game's time
    // scale is 0.
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    animator->SetController(ToastController(3.5f));
    box->SetActive(false);
    return box;
}

// Without a main container no toast is built, and the list box is still usable. The controller
// goes on the container and not on a banner, because the banners start inactive.
void BuildToast(PageMainGame* page) {
    GameObject* root = page->containMainGame.get();
    if (!root) return;
    GameObject* canvas = GameObject::Create("CanvasTaskToast", root->transform());
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->sortingOrder = 30;
    auto* toast = root->AddComponent<MessageTaskController>();
    Label* message = nullptr;
    Label* details = nullptr;
    toast->messageBox = Banner("MessageTask", canvas->transform(), Tone::Purple, &message, details);
    toast->textMessage = message;
    toast->textDetails = details;
    Label* remind = nullptr;
    // Both banners have the same place and size, so they overlap if shown together. The reminder
    // passes no title and has only its detail text.
    toast->messageRemid = Banner("MessageRemid", canvas->transform(), Tone::Blue, nullptr, remind);
    toast->textRemid = remind;
    // Read once at build time, so the page's field must be filled in before Build runs.
    toast->containUIPlay = page->containUIPlay;
}

}  // namespace

// `page` must not be null. The order matters: the old box root is read first for its parent and
// handed to MakeBox, and the page's field is pointed at the new box only afterwards.
void TaskBoxes::Build(PageMainGame* page) {
    GameObject* root = page->listTaskBox.get();
    Transform* parent = root && root->transform()->parent() ? root->transform()->parent() : nullptr;
    MenuUi::BoxFrame frame =
        MenuUi::MakeBox("MessageListTask", parent, {kPanelW, kPanelH}, "ButtonCloseMessage", root);
    GameObject* box = frame.box;
    Transform* panel = frame.panel->transform();
    auto* list = box->AddComponent<MessageListTask>();
    list->textTitle = frame.title;
    list->textCoin = Counter("CoinTotal", panel, -84, Icon::Coin);
    list->textKey = Counter("KeyTotal", panel, 84, Icon::Key);

    RectTransform* note = MakeRect("ContainNote", panel, {0.5f, 1}, {0.5f, 1}, {0, -154}, {420, 56});
    RectTransform* noteText = MakeRect("TextNote", note->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    list->textNote = MenuUi::Text(noteText, 19, MenuArt::Ink(), TextAlign::MiddleCenter);
    list->textNote->horizontalOverflow = HorizontalWrapMode::Wrap;
    list->textNote->gameObject()->AddComponent<LabelBestFit>();
    list->containNote = note->gameObject();

    BuildIcons(list, panel, box);
    BuildRows(list, panel);

    // The day's mission and challenge, one tap away.
    GameObject* camera = page->gameObject();
    auto mission = MenuUi::MakeTextButton("ButtonMissions", panel, {0.5f, 0}, {-106, 46}, {196, 56},
                                          Tone::Purple, camera, "ButtonMissionsClick", 19);
    auto challenge = MenuUi::MakeTextButton("ButtonChallenge", panel, {0.5f, 0}, {106, 46}, {196, 56},
                                            Tone::Purple, camera, "ButtonChallengeClick", 19);
    list->buttonMissionText = mission.caption;
    list->buttonChallengeText = challenge.caption;
    page->listTaskBox = box;

    BuildToast(page);
}
