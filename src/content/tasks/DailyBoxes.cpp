// The daily mission and challenge boxes (see DailyBoxes.h).
#include "content/tasks/DailyBoxes.h"

#include <iterator>
#include <memory>
#include <string>

#include "content/menus/MenuUi.h"
#include "content/tasks/DailyItemModels.h"
#include "menus/display/LabelBestFit.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"
#include "tasks/ChallengeController.h"
#include "tasks/ChallengeControllerPausePopup.h"
#include "tasks/ListChallengeClass.h"
#include "tasks/ListMissionsClass.h"
#include "tasks/MissionsController.h"
#include "tasks/MissionsControllerPausePopup.h"

using namespace engine;
using UiBuild::MakeRect;
using Icon = MenuArt::Icon;
using Tone = MenuArt::Tone;

namespace {

// The mission items, in the order the server's item index counts them.
constexpr Icon kMissionItems[] = {Icon::Star,  Icon::Bolt,   Icon::Target,
                                  Icon::Crown, Icon::Trophy, Icon::Flag};

// Each row carries the model the track shows for it.
void FillCatalogues() {
    // The lists belong to Modules and outlive a page, so they are filled just when empty; building
    // the boxes again would otherwise append a second set. A mission's place in the list is the
    // index its model is asked for, so both follow kMissionItems.
    if (Modules::listMissions.empty())
        for (size_t i = 0; i < std::size(kMissionItems); ++i)
            Modules::listMissions.push_back(std::make_shared<ListMissionsClass>(
                MenuArt::IconOf(kMissionItems[i]), DailyItemModels::MissionItem(static_cast<int>(i))));
    // Twenty-six rows in alphabetical order, so a letter's row is its distance from 'A': 'C' is at
    // index 2.
    if (Modules::listChallenge.empty())
        for (char c = 'A'; c <= 'Z'; ++c)
            Modules::listChallenge.push_back(
                std::make_shared<ListChallengeClass>(std::string(1, c), DailyItemModels::Letter(c)));
}

// Made without a picture, which the caller or the popup supplies later. Position and size are
// taken from the parent's centre.
Image* IconAt(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
    RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    Image* image = MenuUi::Picture(rt, nullptr, false);
    // The pictures may not be square, and would be stretched to the rectangle without this.
    image->preserveAspect = true;
    return image;
}

// With `fit`, the text shrinks to its rectangle (the menu boxes; the pause box's rows keep the
// pause box's own captions the only fitted ones there).
Label* TextAt(const char* name, Transform* parent, Vector2 pos, Vector2 size, int fontSize, Color color,
              bool fit = true) {
    Label* label =
        MenuUi::TextAt(name, parent, {0.5f, 0.5f}, pos, size, fontSize, color, TextAlign::MiddleCenter);
    if (fit) label->gameObject()->AddComponent<LabelBestFit>();
    return label;
}

// The record's look: the item and its count, an arrow, the reward and its amount; or the word.
void BuildContent(DailyOffer::View& view, Transform* parent, Vector2 pos, bool mission, float scale,
                  bool fit) {
    // Both looks hang from one object, so the view holds a single handle to all of it. All sizes
    // follow `scale`: at 0.62 the 340 x 110 area becomes about 211 x 68, which fits a pause row 76
    // high.
    RectTransform* content =
        MakeRect("ParentContent", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {340 * scale, 110 * scale});
    view.parentContent = content->gameObject();
    Transform* c = content->transform();
    if (mission) {
        view.iconRequire = IconAt("IconRequire", c, {-110 * scale, 12 * scale}, {64 * scale, 64 * scale});
        // The cast drops the fraction of the font size: 24 at a scale of 0.62 is 14.88 and becomes
        // 14.
        view.numRequire = TextAt("NumRequire", c, {-110 * scale, -36 * scale}, {110 * scale, 32 * scale},
                                 static_cast<int>(24 * scale), MenuArt::Ink(), fit);
        IconAt("Arrow", c, {0, 12 * scale}, {40 * scale, 40 * scale})->sprite = MenuArt::IconOf(Icon::Back);
        // The arrow is the "back" picture turned half round to point from the requirement to the
        // reward. It is found again by the name given just above, so the two strings must agree.
        c->Find("Arrow")->SetLocalEulerAngles({0, 0, 180});
        view.iconResult = IconAt("IconResult", c, {110 * scale, 12 * scale}, {64 * scale, 64 * scale});
        view.numResult = TextAt("NumResult", c, {110 * scale, -36 * scale}, {110 * scale, 32 * scale},
                                static_cast<int>(24 * scale), MenuArt::Gold(), fit);
    } else {
        // A challenge fills in just this field and leaves the four mission ones unset; a mission
        // does the reverse.
        view.textValueText = TextAt("TextValueText", c, {0, 0}, {320 * scale, 80 * scale},
                                    static_cast<int>(52 * scale), Color::FromRGBA8(150, 88, 214), fit);
    }
}

// Builds a box for either controller. `Popup` must offer the fields set below and answer to the
// two operations that are passed by name, "ButtonCloseClick" and "ButtonApplyCancelClick"; a
// renamed operation is not caught by the compiler here.
template <class Popup>
void BuildMenuBox(PageMainGame* page, GameObject* root, const char* name, bool mission) {
    Transform* parent = root->transform()->parent();
    MenuUi::BoxFrame frame = MenuUi::MakeBox(name, parent, {420, 470}, "ButtonCloseClick", root);
    GameObject* box = frame.box;
    Transform* panel = frame.panel->transform();
    auto* popup = box->AddComponent<Popup>();
    popup->messageBox = box;
    popup->routineHost = page;
    // A reference into the component, so what BuildContent and the lines below assign ends up in
    // the popup itself.
    DailyOffer::View& view = popup->view;
    view.textTitle = frame.title;
    view.textInfo = TextAt("TextInfo", panel, {0, 128}, {380, 40}, 24, MenuArt::Ink());
    BuildContent(view, panel, {0, 30}, mission, 1, true);
    // Shares its centre with the content above, so the two would overlap if shown at once.
    view.textNoContent = TextAt("TextNoContent", panel, {0, 30}, {360, 60}, 28, MenuArt::Ink());
    view.textNote = TextAt("TextNote", panel, {0, -64}, {380, 56}, 18, MenuArt::Ink());
    view.textNote->horizontalOverflow = HorizontalWrapMode::Wrap;
    auto button = MenuUi::MakeTextButton("ButtonApplyCancel", panel, {0.5f, 0}, {0, 58}, {220, 64},
                                         Tone::Green, box, "ButtonApplyCancelClick", 26);
    // The face shows the colour of Apply or Cancel over a neutral picture.
    button.face->sprite = MenuArt::ButtonFace(Tone::Grey);
    popup->imageButApplyCancel = button.face;
    // These tint the neutral face, green for Apply and red for Cancel.
    popup->colorApply = Color::FromRGBA8(120, 235, 110);
    popup->colorCancel = Color::FromRGBA8(255, 120, 110);
    popup->textApplyCancel = button.caption;
}

// A small, buttonless version of the box for the pause screen. It uses the same view, but without
// a note or a message box.
template <class Popup>
void BuildPauseRow(Transform* strip, const char* name, float y, bool mission) {
    RectTransform* row = MakeRect(name, strip, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {340, 76});
    MenuUi::Picture(row, MenuArt::RowCard(), false, true);
    // The row is off while the component is added and its view is filled, and goes back on as the
    // last step, so that nothing tied to being active sees a half-filled view.
    row->gameObject()->SetActive(false);
    auto* popup = row->gameObject()->AddComponent<Popup>();
    DailyOffer::View& view = popup->view;
    // Anchored to the row's left edge: 110 wide around 62, the captions cover 7 to 117.
    view.textTitle = MenuUi::TextAt("TextTitle", row->transform(), {0, 0.5f}, {62, 14}, {110, 30}, 18,
                                    MenuArt::Ink(), TextAlign::MiddleCenter);
    view.textInfo = MenuUi::TextAt("TextInfo", row->transform(), {0, 0.5f}, {62, -14}, {110, 28}, 13,
                                   MenuArt::Ink(), TextAlign::MiddleCenter);
    // At 0.62 the content is about 211 wide around a point 60 right of centre, so it starts near
    // 125 from the left edge, clear of the captions, and ends about 5 short of the right one.
    BuildContent(view, row->transform(), {60, 0}, mission, 0.62f, false);
    view.textNoContent =
        TextAt("TextNoContent", row->transform(), {60, 0}, {200, 40}, 18, MenuArt::Ink(), false);
    row->gameObject()->SetActive(true);
}

// Adds a strip for both rows below the centre of the pause box, and does nothing when the page has
// no such box.
void BuildPause(PageMainGame* page) {
    GameObject* root = page->mesPauseGame.get();
    if (!root) return;
    RectTransform* strip =
        MakeRect("PauseDaily", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {360, 170});
    MenuUi::Picture(strip, MenuArt::BoxPanel(), false, true);
    // Rows 76 high at 40 and -40 leave a gap of 4 between them and 7 at the strip's top and
    // bottom; a taller row needs new offsets and a taller strip.
    BuildPauseRow<MissionsControllerPausePopup>(strip->transform(), "MissionsPause", 40, true);
    BuildPauseRow<ChallengeControllerPausePopup>(strip->transform(), "ChallengePause", -40, false);
}

}  // namespace

// The catalogues are filled before any popup component is created. Each box is built just if the
// page has its root object, so a page with some of them missing still gets the others.
void DailyBoxes::Build(PageMainGame* page) {
    FillCatalogues();
    if (GameObject* root = page->missionsBox.get())
        BuildMenuBox<MissionsController>(page, root, "MissionsBox", true);
    if (GameObject* root = page->challengeBox.get())
        BuildMenuBox<ChallengeController>(page, root, "ChallengeBox", false);
    BuildPause(page);
}
