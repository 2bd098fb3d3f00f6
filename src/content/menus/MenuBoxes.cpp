// The rate, share and invitation boxes (see MenuBoxes.h).
#include "content/menus/MenuBoxes.h"

#include "content/menus/MenuUi.h"
#include "menus/display/LabelBestFit.h"
#include "menus/boxes/MessageInviteFB.h"
#include "menus/boxes/MessageRate.h"
#include "menus/boxes/MessageShareFB.h"

using namespace engine;
using UiBuild::MakeRect;

namespace {

// Builds three message boxes through one shared Build, which frames a box with MenuUi::MakeBox,
// adds an icon, a note and an action button, and hands the parts back in a Small. Each public
// method then adds its own message component to the box and gives it the three labels. The close
// and action clicks are registered by operation name before that component exists, so the names
// here and the component's operations have to stay in step.
struct Small {
    GameObject* box;
    Label* title;
    Label* note;
    Label* button;
};

// A 400 x 330 box: the title strip, a big icon, the note and the action button.
Small Build(const char* name, Transform* parent, GameObject* root, MenuArt::Icon icon, MenuArt::Tone tone,
            const char* action) {
    MenuUi::BoxFrame frame = MenuUi::MakeBox(name, parent, {400, 340}, "ButtonCloseClick", root);
    Transform* panel = frame.panel->transform();
    RectTransform* art = MakeRect("Icon", panel, {0.5f, 1}, {0.5f, 1}, {0, -116}, {84, 84});
    MenuUi::Picture(art, MenuArt::IconOf(icon), false)->preserveAspect = true;
    // The note stretches with the panel: 340 high less 104 below and 162 above leaves 74 for the
    // text, between the icon and the button.
    RectTransform* noteRect = MakeRect("TextNote", panel, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    noteRect->SetOffsetMin({28, 104});
    noteRect->SetOffsetMax({-28, -162});
    Label* note = MenuUi::Text(noteRect, 20, MenuArt::Ink(), TextAlign::MiddleCenter);
    note->gameObject()->AddComponent<LabelBestFit>();
    auto button = MenuUi::MakeTextButton("ButtonAction", panel, {0.5f, 0}, {0, 56}, {240, 64}, tone,
                                         frame.box, action, 24);
    return {frame.box, frame.title, note, button.caption};
}

}  // namespace

// The result is `root` itself if that has a RectTransform, otherwise a new object, so the caller
// has to keep the returned pointer.
GameObject* MenuBoxes::BuildRate(Transform* parent, GameObject* root) {
    Small s =
        Build("MessageRate", parent, root, MenuArt::Icon::Star, MenuArt::Tone::Orange, "ButtonRateClick");
    auto* box = s.box->AddComponent<MessageRate>();
    box->textTitle = s.title;
    box->textNote = s.note;
    box->textButton = s.button;
    return s.box;
}

GameObject* MenuBoxes::BuildShare(Transform* parent, GameObject* root) {
    Small s =
        Build("MessageShareFB", parent, root, MenuArt::Icon::Share, MenuArt::Tone::Blue, "ButtonShareClick");
    // MakeBox has already closed the box, so the labels are in place before it is first opened.
    auto* box = s.box->AddComponent<MessageShareFB>();
    box->textTitle = s.title;
    box->textNote = s.note;
    box->textButton = s.button;
    return s.box;
}

GameObject* MenuBoxes::BuildInvite(Transform* parent, GameObject* root) {
    Small s = Build("MessageInviteFB", parent, root, MenuArt::Icon::Invite, MenuArt::Tone::Green,
                    "ButtonInviteClick");
    auto* box = s.box->AddComponent<MessageInviteFB>();
    box->textTitle = s.title;
    box->textNote = s.note;
    box->textButton = s.button;
    return s.box;
}
