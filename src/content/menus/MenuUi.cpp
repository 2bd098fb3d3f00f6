// The menu's shared builders (see MenuUi.h).
#include "content/menus/MenuUi.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Tweens.h"
#include "menus/boxes/DeactiveMessageBox.h"
#include "menus/display/LabelBestFit.h"
#include "texts/MessageTexts.h"

using namespace engine;
using UiBuild::MakeRect;

namespace MenuUi {

// Builds menu widgets from a few small steps: Picture and Text put one image or label on an
// existing rectangle, and the larger builders create rectangles with MakeRect and dress them with
// these two. Clicks are wired as an operation name on a target object, not as a function pointer,
// so a name has to match what the target answers. The button builders and MakeBox return their
// parts in a struct of plain pointers, so that callers can adjust them or hand them to a page.
// MakeBox also sets up the animation and leaves its box inactive for an opener to activate.
Image* Picture(RectTransform* rt, SpritePtr sprite, bool catchesPointer, bool sliced) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = catchesPointer;
    if (sliced) image->type = ImageType::Sliced;
    return image;
}

Label* Text(RectTransform* rt, int fontSize, Color color, TextAlign alignment) {
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Labels let the pointer through, so a press on a caption lands on the button face beneath it.
    label->raycastTarget = false;
    return label;
}

Label* TextAt(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize,
              Color color, TextAlign alignment) {
    // One anchor serves as both minimum and maximum, so the rectangle does not stretch and `size`
    // is its real size.
    return Text(MakeRect(name, parent, anchor, anchor, pos, size), fontSize, color, alignment);
}

IconButton MakeIconButton(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                          MenuArt::Tone tone, MenuArt::Icon icon, GameObject* target, const char* operation,
                          const Arg& arg, int captionSize, bool wide) {
    // Parts that are not made stay null: with captionSize 0 or less there is no caption, and
    // callers must not use it.
    IconButton out;
    RectTransform* rt = MakeRect(name, parent, anchor, anchor, pos, size);
    out.object = rt->gameObject();
    out.face = Picture(rt, MenuArt::ButtonFace(tone), true, true);
    out.button = out.object->AddComponent<Button>();
    out.button->onClick.AddCall(target, operation, arg);
    const bool caption = captionSize > 0;
    // The icon is scaled from the shorter side. A 78 x 78 button with a caption gets an icon of
    // about 44, raised by about 11 to clear the text; without a caption it is about 56 and
    // centred.
    float iconSize = caption && !wide ? std::min(size.x, size.y) * 0.56f : std::min(size.x, size.y) * 0.72f;
    Vector2 iconPos{0, caption && !wide ? size.y * 0.14f : 0};
    // Centres the icon in a square at the left end, 2 units further in. For a 260 x 74 button that
    // is x = -130 + 37 + 2 = -91 from the middle.
    if (wide) iconPos = {-size.x / 2 + size.y / 2 + 2, 0};
    RectTransform* iconRect =
        MakeRect("Icon", rt->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, iconPos, {iconSize, iconSize});
    out.icon = Picture(iconRect, MenuArt::IconOf(icon), false);
    out.icon->preserveAspect = true;
    if (caption) {
        RectTransform* text = nullptr;
        if (wide) {
            text = MakeRect("Text", rt->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
            // The text starts where the icon's square ends: on a 260 x 74 button it runs from 74
            // to 252, 178 wide.
            text->SetOffsetMin({size.y, 4});
            text->SetOffsetMax({-8, -4});
            out.caption = Text(text, captionSize, Color::white(), TextAlign::MiddleCenter);
        } else {
            text = MakeRect("Text", rt->transform(), {0, 0}, {1, 0}, {0, 4}, {-6, size.y * 0.34f});
            // With the pivot at the bottom, the caption grows upwards from 4 units above the
            // button's lower edge.
            text->pivot = {0.5f, 0};
            out.caption = Text(text, captionSize, Color::white(), TextAlign::MiddleCenter);
        }
        out.caption->lineSpacing = 0.9f;
        out.caption->gameObject()->AddComponent<LabelBestFit>();
    }
    return out;
}

IconButton MakeTextButton(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                          MenuArt::Tone tone, GameObject* target, const char* operation, int captionSize,
                          const Arg& arg) {
    IconButton out;
    RectTransform* rt = MakeRect(name, parent, anchor, anchor, pos, size);
    out.object = rt->gameObject();
    out.face = Picture(rt, MenuArt::ButtonFace(tone), true, true);
    out.button = out.object->AddComponent<Button>();
    // A null target leaves the button without a call, so the caller can wire its own. The `icon`
    // part stays null for text buttons.
    if (target) out.button->onClick.AddCall(target, operation, arg);
    RectTransform* text = MakeRect("Text", rt->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    text->SetOffsetMin({8, 2});
    text->SetOffsetMax({-8, -2});
    out.caption = Text(text, captionSize, Color::white(), TextAlign::MiddleCenter);
    out.caption->gameObject()->AddComponent<LabelBestFit>();
    return out;
}

BoxFrame MakeBox(const char* name, Transform* parent, Vector2 size, const char* closeOperation,
                 GameObject* existing) {
    BoxFrame out;
    // An existing root without a RectTransform is left alone and a new box is made instead; `name`
    // and `parent` matter just in that case.
    RectTransform* box = existing ? existing->GetComponent<RectTransform>() : nullptr;
    if (!box) box = MakeRect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    out.box = box->gameObject();
    // Made before the panel, so it lies behind it. It has no sprite, just a colour, and still
    // catches the pointer.
    RectTransform* back = MakeRect("Background", box->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Picture(back, nullptr, true)->color = MenuArt::Backdrop();

    out.panel = MakeRect("Panel", box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    Picture(out.panel, MenuArt::BoxPanel(), true, true);
    RectTransform* strip =
        MakeRect("Header", out.panel->transform(), {0.5f, 1}, {0.5f, 1}, {0, -6}, {size.x - 16, 64});
    strip->pivot = {0.5f, 1};
    Picture(strip, MenuArt::TitleStrip(), false, true);
    RectTransform* title = MakeRect("TextTitle", strip->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Equal insets keep the title centred while clearing the close button, which sticks out 14
    // units past the panel's corner and so covers 44 units of its width. In a 400 wide box the
    // strip is 384 wide and the title gets 264.
    title->SetOffsetMin({60, 0});
    title->SetOffsetMax({-60, 0});
    out.title = Text(title, 30, Color::white(), TextAlign::MiddleCenter);
    out.title->gameObject()->AddComponent<LabelBestFit>();

    RectTransform* close =
        MakeRect("ButtonClose", out.panel->transform(), {1, 1}, {1, 1}, {14, 14}, {58, 58});
    close->pivot = {1, 1};
    Picture(close, MenuArt::IconOf(MenuArt::Icon::Close), true)->preserveAspect = true;
    out.close = close->gameObject()->AddComponent<Button>();
    // The caller has to give the box a component that answers `closeOperation`; none is added
    // here.
    out.close->onClick.AddCall(out.box, closeOperation);

    // The box animation: its show plays the box sound, the end of its close hides it.
    auto controller = std::make_shared<AnimatorController>(*Tweens::MakeBoxController());
    // The events go into this box's own copy of the controller. States are matched by name, so a
    // renamed "Open" or "Close" state would silently lose its sound or its hiding step.
    for (AnimatorState& state : controller->states) {
        if (state.name == "Open") state.Event(0.0f, "PlayAudioShow");
        if (state.name == "Close") state.Event(1.0f, "DeactiveBox");
    }
    // A root placed by the scene may already carry an animator; it is reused and given the new
    // controller.
    auto* animator = out.box->GetComponent<Animator>();
    if (!animator) animator = out.box->AddComponent<Animator>();
    // Unscaled time lets the box open and close while the game's time is stopped.
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    animator->SetController(controller);
    out.box->AddComponent<DeactiveMessageBox>();
    // Done last, and for an existing root too, so that one ends up closed even if it was active
    // before.
    out.box->SetActive(false);
    return out;
}

// Returns the same label so that it can wrap a Text call. Each call adds another LabelBestFit, so
// use it once per label.
Label* Fitted(Label* label) {
    label->gameObject()->AddComponent<LabelBestFit>();
    return label;
}

Label* CounterPill(const char* name, Transform* parent, float x, MenuArt::Icon icon, Color color) {
    RectTransform* pill = MakeRect(name, parent, {0, 1}, {0, 1}, {x, -44}, {150, 46});
    Picture(pill, MenuArt::CounterPill(), false, true);
    RectTransform* iconRect = MakeRect("Icon", pill->transform(), {0, 0.5f}, {0, 0.5f}, {4, 0}, {46, 46});
    iconRect->pivot = {0, 0.5f};
    Picture(iconRect, MenuArt::IconOf(icon), false)->preserveAspect = true;
    RectTransform* text = UiBuild::Fill("Text", pill->transform());
    // The icon covers 4 to 50 from the left, so the number starts at 50 and ends 10 before the
    // right edge: 90 of the pill's 150 units.
    text->SetOffsetMin({50, 0});
    text->SetOffsetMax({-10, 0});
    Label* number = Fitted(Text(text, 24, color, TextAlign::MiddleCenter));
    number->font = MessageTexts::FontA();
    return number;
}

}  // namespace MenuUi
