// The settings box's objects (see SettingsBox.h).
#include "content/menus/SettingsBox.h"

#include "content/menus/MenuUi.h"
#include "engine/ui/Slider.h"
#include "menus/display/LabelBestFit.h"
#include "menus/boxes/MessageSetting.h"
#include "run/scenery/PlaneController.h"
#include "state/MainCamera.h"

using namespace engine;
using UiBuild::MakeRect;
using Icon = MenuArt::Icon;

namespace {

// The heights have to add up. The eight rows end 526 below the panel's top, the sensitivity row
// runs from 531 to 601, and the two bottom buttons begin at 647. The remaining 46 are too little
// for another row step of 56.
constexpr float kPanelW = 440, kPanelH = 720;
constexpr float kRowW = 404, kRowH = 52, kRowStep = 56, kFirstRow = -108;
// Used for the value pill and for the caption's right inset, so a wider pill shortens the caption
// by itself.
constexpr float kValueW = 132;

// Plain pointers into the objects AddRow has made; the struct owns nothing. valueButton stays null
// for a row without an operation.
struct Row {
    Label* caption;
    Label* value;
    RectTransform* valueButton;
};

// Makes one line of the box: icon, caption, and a value that is a button if operation is given and
// a plain greyed pill if it is null. The index sets the height, so index 3 lies at -108 - 3 * 56 =
// -276. Names of operations are plain strings, called on box.
Row AddRow(Transform* panel, const char* name, int index, Icon icon, GameObject* box, const char* operation) {
    RectTransform* row =
        MakeRect(name, panel, {0.5f, 1}, {0.5f, 1}, {0, kFirstRow - index * kRowStep}, {kRowW, kRowH});
    MenuUi::Picture(row, MenuArt::RowCard(), false, true);
    RectTransform* iconRect = MakeRect("Icon", row->transform(), {0, 0.5f}, {0, 0.5f}, {8, 0}, {38, 38});
    // With the pivot on the left edge, the 8 is the distance from the row's edge to the icon's
    // edge. The icon ends at 46 and the caption starts at 54.
    iconRect->pivot = {0, 0.5f};
    MenuUi::Picture(iconRect, MenuArt::IconOf(icon), false)->preserveAspect = true;
    RectTransform* captionRect = MakeRect("TextCaption", row->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    captionRect->SetOffsetMin({54, 2});
    // The pill and its margin take 140 on the right; an inset of 146 leaves 6 between caption and
    // pill.
    captionRect->SetOffsetMax({-(kValueW + 14), -2});
    Label* caption = MenuUi::Text(captionRect, 17, MenuArt::Ink(), TextAlign::MiddleLeft);
    caption->lineSpacing = 0.9f;
    caption->gameObject()->AddComponent<LabelBestFit>();
    Row out{caption, nullptr, nullptr};
    if (operation) {
        auto button = MenuUi::MakeTextButton("ButtonValue", row->transform(), {1, 0.5f}, {-8, 0},
                                             {kValueW, 42}, MenuArt::Tone::Blue, box, operation, 19);
        // Makes -8 the margin at the pill's right edge. Around a middle pivot the pill would stick
        // out of the row by 58.
        button.object->GetComponent<RectTransform>()->pivot = {1, 0.5f};
        out.value = button.caption;
        out.valueButton = button.object->GetComponent<RectTransform>();
    } else {
        RectTransform* valueRect =
            MakeRect("TextValue", row->transform(), {1, 0.5f}, {1, 0.5f}, {-8, 0}, {kValueW, 42});
        valueRect->pivot = {1, 0.5f};
        // A switch the player cannot turn: the same pill as the others, greyed.
        MenuUi::Picture(valueRect, MenuArt::SwitchFace(false), false, true);
        out.value = MenuUi::Text(valueRect, 19, Color::white(), TextAlign::MiddleCenter);
    }
    return out;
}

}  // namespace

// Builds the whole box and hands each label and control to the MessageSetting on it. world may be
// null, parent and root are passed straight on to MakeBox.
GameObject* SettingsBox::Build(Transform* parent, GameObject* world, GameObject* root) {
    // Closing is the one operation that goes to root; the other buttons and the slider call box,
    // where MessageSetting sits.
    MenuUi::BoxFrame frame =
        MenuUi::MakeBox("MessageSetting", parent, {kPanelW, kPanelH}, "ButtonCloseMessage", root);
    GameObject* box = frame.box;
    Transform* panel = frame.panel->transform();
    auto* setting = box->AddComponent<MessageSetting>();
    setting->textTitle = frame.title;

    Row language = AddRow(panel, "RowLanguage", 0, Icon::Globe, box, "ButtonLanguageClick");
    setting->textLanguage = language.caption;
    setting->valueLanguage = language.value;
    // The flag of the current language beside its short code.
    RectTransform* flag =
        MakeRect("IconFlag", language.valueButton->transform(), {0, 0.5f}, {0, 0.5f}, {10, 0}, {36, 24});
    flag->pivot = {0, 0.5f};
    // Starts without a sprite; the pointer is kept so that the flag can be filled in and changed
    // with the language.
    setting->iconFlag = MenuUi::Picture(flag, nullptr, false);
    setting->iconFlag->preserveAspect = true;
    // The flag covers 10 to 46 of the button, so the short code is moved to start at 50.
    language.value->GetComponent<RectTransform>()->SetOffsetMin({50, 2});

    Row music = AddRow(panel, "RowMusic", 1, Icon::Music, box, "ButtonVolumeBGClick");
    setting->textBGMusic = music.caption;
    setting->valueVolumeBG = music.value;
    Row sounds = AddRow(panel, "RowSounds", 2, Icon::Speaker, box, "ButtonVolumeATClick");
    setting->textAGMusic = sounds.caption;
    setting->valueVolumeAT = sounds.value;
    Row effects = AddRow(panel, "RowEffects", 3, Icon::Sparkle, box, "ButtonReducedEffects");
    setting->textLevelEffect = effects.caption;
    setting->valueReducedEffect = effects.value;
    // The null operation makes this the one row whose value cannot be pressed.
    Row sky = AddRow(panel, "RowSky", 4, Icon::Star, box, nullptr);
    setting->textSkyEffect = sky.caption;
    setting->valueSkyEffect = sky.value;
    Row curved = AddRow(panel, "RowCurvedWorld", 5, Icon::Curve, box, "ButtonCurvedWorld");
    setting->textCurvedWorld = curved.caption;
    setting->valueCurvedWorld = curved.value;
    Row rivals = AddRow(panel, "RowCompetitor", 6, Icon::Trophy, box, "ButtonCountryEnemy");
    setting->textCompetitor = rivals.caption;
    setting->valueCountryEnemy = rivals.value;
    Row notify = AddRow(panel, "RowNotifications", 7, Icon::Bell, box, "ButtonNotificationsClick");
    setting->notifText = notify.caption;
    setting->notifButtonText = notify.value;

    // Sensitivity: the caption above a slider from 0 to 1.
    RectTransform* sensitivity = MakeRect("RowSensitivity", panel, {0.5f, 1}, {0.5f, 1},
                                          {0, kFirstRow - 8 * kRowStep - 10}, {kRowW, 70});
    // This row uses index 8 plus 10 more, because it is 70 high instead of 52: centred at -566, it
    // begins 5 below the last row.
    MenuUi::Picture(sensitivity, MenuArt::RowCard(), false, true);
    RectTransform* iconRect =
        MakeRect("Icon", sensitivity->transform(), {0, 0.5f}, {0, 0.5f}, {8, 0}, {38, 38});
    iconRect->pivot = {0, 0.5f};
    MenuUi::Picture(iconRect, MenuArt::IconOf(Icon::Hand), false)->preserveAspect = true;
    // The position and height given here are provisional. The two offsets below settle the strip,
    // from 2 to 34 under the row's top edge.
    RectTransform* captionRect =
        MakeRect("TextCaption", sensitivity->transform(), {0, 1}, {1, 1}, {0, -4}, {0, 26});
    captionRect->pivot = {0.5f, 1};
    captionRect->SetOffsetMin({54, -34});
    captionRect->SetOffsetMax({-10, -2});
    setting->textSensitivity = MenuUi::Text(captionRect, 17, MenuArt::Ink(), TextAlign::MiddleLeft);
    setting->textSensitivity->gameObject()->AddComponent<LabelBestFit>();
    RectTransform* track =
        MakeRect("SliderSensitivity", sensitivity->transform(), {0, 0}, {1, 0}, {0, 20}, {0, 16});
    // The ends leave room for the handle, which is 34 wide and overhangs by 17 at either limit: on
    // the left it stops at 47, just past the icon's end at 46, and on the right 7 inside the row.
    track->SetOffsetMin({64, 12});
    track->SetOffsetMax({-24, 28});
    MenuUi::Picture(track, MenuArt::ButtonFace(MenuArt::Tone::Grey), true, true)->pixelsPerUnit = 2.5f;
    // Half the track is only a starting look, matching the handle in the middle; both rects are
    // handed to the slider below.
    RectTransform* fill = MakeRect("Fill", track->transform(), {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    MenuUi::Picture(fill, MenuArt::ButtonFace(MenuArt::Tone::Green), false, true)->pixelsPerUnit = 2.5f;
    RectTransform* handle =
        MakeRect("Handle", track->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {34, 34});
    MenuUi::Picture(handle, MenuArt::IconOf(Icon::Coin), true)->preserveAspect = true;
    // Goes on the track object, the parent of both the fill and the handle.
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged.AddCall(box, "SliderSensitivity");
    setting->sliderSensitivity = slider;

    // Privacy page and quitting, side by side under the rows.
    auto privacy = MenuUi::MakeTextButton("ButtonPrivacyPolicy", panel, {0.5f, 0}, {-103, 44}, {196, 58},
                                          MenuArt::Tone::Blue, box, "ButtonPrivacyPolicy", 18);
    // Both buttons are 196 wide and centred 103 off the middle, which leaves 10 between them and
    // brings their outer edges to 201, nearly flush with the rows.
    setting->textButtonPrivacyPolicy = privacy.caption;
    auto quit = MenuUi::MakeTextButton("ButtonQuitGame", panel, {0.5f, 0}, {103, 44}, {196, 58},
                                       MenuArt::Tone::Red, box, "ButtonQuitGame", 18);
    setting->textButtonQuitGame = quit.caption;

    // The privacy choices again (the first start's popup), opposite the close button.
    RectTransform* ads = MakeRect("ButtonPersonalizedAds", panel, {0, 1}, {0, 1}, {-10, 10}, {54, 54});
    // The top left corner is the pivot, so the offset of -10 and 10 lets the icon hang 10 over the
    // panel's corner.
    ads->pivot = {0, 1};
    MenuUi::Picture(ads, MenuArt::IconOf(Icon::Shield), true)->preserveAspect = true;
    ads->gameObject()->AddComponent<Button>()->onClick.AddCall(box, "ButtonPersonalizedAds");

    // Without a world the box is still complete, but curvedWorld and callPlane are not assigned
    // here. The same goes for a world lacking the named child, or whose camera has no
    // PlaneController.
    if (world) {
        if (Transform* bend = world->transform()->Find("CurvedWorld"))
            setting->curvedWorld = bend->gameObject();
        if (GameObject* camera = MainCamera::Of(world))
            if (camera->GetComponent<PlaneController>()) setting->callPlane = camera;
    }
    // The caller needs the box again for SetPicker, which looks up the component on it.
    return box;
}

void SettingsBox::SetPicker(GameObject* box, GameObject* picker) {
    // Links the language list after Build, so the picker can be made later than the box. box must
    // not be null; one without a MessageSetting is left as it is.
    if (auto* setting = box->GetComponent<MessageSetting>()) setting->listLanguages = picker;
}
