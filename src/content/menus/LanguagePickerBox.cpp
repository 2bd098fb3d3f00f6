// The language picker box's objects and drawn pictures (see LanguagePickerBox.h).

#include "content/UiBuild.h"
#include "content/menus/LanguagePickerBox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "content/art/MenuArt.h"
#include "content/art/PaintedSprite.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "menus/boxes/ButtonLanguage.h"
#include "menus/boxes/MessageListLanguage.h"

using namespace engine;

namespace {

// ---- Sizes in canvas units ----
constexpr float kPanelW = 400, kPanelH = 620;
// The header picture is 8 shorter than this and hangs 4 below the panel's top, so it ends at 72.
// The list window starts at 76 + 10 = 86, which leaves a gap of 14 between them.
constexpr float kHeaderH = 76;
constexpr float kRowW = 340, kRowH = 58;
constexpr float kFlagW = 50, kFlagH = 34;
constexpr float kCloseSize = 56;

// ---- Drawn pictures ----
// Each is drawn at half its size on the canvas, so it is stretched evenly and its corners
// stay round.

using painted::Rgba;

// Blends from a at t = 0 to b at t = 1. The clamp lets callers pass a raw coverage value. Alpha is
// blended too, but the painters here overwrite it afterwards with the shape's own coverage.
Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Rgb8(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Coverage of a rounded rectangle inset by `inset` pixels, with a one-pixel soft edge.
float Rounded(float px, float py, int w, int h, float radius, float inset) {
    // Shrinking the radius by the inset keeps inner and outer corners concentric: radius 18 with
    // inset 3 gives r = 15 and lo = 18, the same centre as with no inset. The floor of 0.5 keeps r
    // positive when the inset reaches the radius.
    const float r = std::max(radius - inset, 0.5f);
    const float lo = inset + r;
    // The nearest point of the inner rectangle that joins the corner centres. std::clamp needs its
    // low bound not above its high one, so w and h must each be at least 2 * lo; the row picture,
    // 29 pixels high with lo = 11, fits.
    const float cx = std::clamp(px, lo, w - lo), cy = std::clamp(py, lo, h - lo);
    // Coverage is 1 up to r - 0.5 from that point, one half at exactly r, and 0 from r + 0.5
    // outwards.
    return std::clamp(r - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f);
}

template <class Shade>
SpritePtr Draw(std::string name, int w, int h, Shade shade) {
    return painted::Paint(std::move(name), w, h, shade);
}

// A rounded rectangle with a frame of `border` pixels and a fill that darkens downwards.
SpritePtr Framed(std::string name, float canvasW, float canvasH, float radius, float border, Rgba edge,
                 Rgba fillTop, Rgba fillBottom) {
    // Only the canvas size is halved. Radius and border are already in picture pixels and so show
    // at twice their number: the panel's 400 x 620 becomes 200 x 310, and its border of 3 appears
    // 6 units wide.
    const int w = static_cast<int>(canvasW / 2), h = static_cast<int>(canvasH / 2);
    SpritePtr s = Draw(std::move(name), w, h, [=](float px, float py) {
        const float outer = Rounded(px, py, w, h, radius, 0);
        const float inner = Rounded(px, py, w, h, radius, border);
        Rgba c = Mix(edge, Mix(fillTop, fillBottom, py / h), inner);
        // Only the alpha fades at the rim while the colour there stays that of the frame, so the
        // soft edge brings in no other tint.
        c.a = outer;
        return c;
    });
    // The corners, and a pixel more, stay as drawn when a sliced image stretches the rest.
    const float keep = std::ceil(radius) + 1;
    // Capping at half the picture keeps opposite borders from overlapping. For the row, 29 pixels
    // high, keep is 12 and the cap is 14, so the corners survive whole.
    s->border[0] = s->border[2] = std::min(keep, static_cast<float>(w / 2));
    s->border[1] = s->border[3] = std::min(keep, static_cast<float>(h / 2));
    return s;
}

SpritePtr PanelPicture() {
    // Painted on the first call and shared by later ones, as are the other pictures below.
    static SpritePtr s = Framed("PickerPanel", kPanelW, kPanelH, 18, 3, Rgb8(38, 52, 110),
                                Rgb8(252, 249, 240), Rgb8(236, 230, 214));
    return s;
}

SpritePtr HeaderPicture() {
    static SpritePtr s = Framed("PickerHeader", kPanelW - 16, kHeaderH - 8, 14, 2, Rgb8(30, 62, 140),
                                Rgb8(82, 140, 228), Rgb8(48, 98, 196));
    return s;
}

SpritePtr RowPicture() {
    static SpritePtr s = Framed("PickerRow", kRowW, kRowH, 11, 1.5f, Rgb8(170, 182, 214), Rgb8(255, 255, 255),
                                Rgb8(232, 238, 250));
    return s;
}

// The row template's flag until the scene's icons are put in: a globe on a pale card.
SpritePtr FlagPlaceholder() {
    static SpritePtr s = [] {
        // Unlike the framed pictures, this one has one pixel per canvas unit and no slice borders.
        constexpr int w = static_cast<int>(kFlagW), h = static_cast<int>(kFlagH);
        const Rgba card = Rgb8(214, 226, 242), edge = Rgb8(120, 138, 178), line = Rgb8(70, 110, 180);
        return Draw("PickerFlagNull", w, h, [=](float px, float py) {
            const float outer = Rounded(px, py, w, h, 5, 0);
            Rgba c = Mix(edge, card, Rounded(px, py, w, h, 5, 1.5f));
            const float dx = px - w * 0.5f, dy = py - h * 0.5f, radius = h * 0.36f;
            const float d = std::hypot(dx, dy);
            const float ring = std::fabs(d - radius);
            // Stretching dx by 2.2 before measuring turns the circle into an upright ellipse: with
            // a radius of 12.24 it crosses the equator about 5.6 pixels either side of the centre.
            const float meridian = std::fabs(std::hypot(dx * 2.2f, dy) - radius);
            // Each term is a line that is solid near its curve and fades over its last pixel; the
            // ring, for one, is full within 0.6 and gone at 1.6. Taking the largest keeps
            // crossings from adding up, and outside the globe only the ring counts, so the equator
            // stops there.
            const float ink = d <= radius + 1 ? std::max({1.6f - ring, 1.4f - meridian, 1.2f - std::fabs(dy)})
                                              : 1.6f - ring;
            c = Mix(c, line, std::clamp(ink, 0.0f, 1.0f));
            c.a = outer;
            return c;
        });
    }();
    return s;
}

SpritePtr ClosePicture() {
    static SpritePtr s = [] {
        constexpr int n = 64;
        const Rgba ring = Rgb8(150, 28, 36), face = Rgb8(226, 64, 62), cross = Rgb8(255, 255, 255);
        return Draw("PickerClose", n, n, [=](float px, float py) {
            const float dx = px - n * 0.5f, dy = py - n * 0.5f;
            const float d = std::hypot(dx, dy), radius = n * 0.5f - 1;
            // The radius is 31, so the face gives way to the ring around 27 pixels from the
            // centre, leaving a rim 4 pixels wide.
            Rgba c = Mix(ring, face, std::clamp(radius - 4 - d + 0.5f, 0.0f, 1.0f));
            // The two strokes of the cross, cut off short of the rim.
            const float stroke = std::min(std::fabs(dx - dy), std::fabs(dx + dy)) / std::sqrt(2.0f);
            // The strokes are solid within 2.5 pixels of a diagonal, fade out by 3.5, and end 15.5
            // pixels from the centre.
            if (d < radius * 0.5f) c = Mix(c, cross, std::clamp(3.5f - stroke, 0.0f, 1.0f));
            c.a = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            return c;
        });
    }();
    return s;
}

// ---- Objects ----

using UiBuild::MakeRect;

// A null sprite is accepted for plain areas, whose colour the caller sets on the returned image.
Image* AddImage(RectTransform* rt, SpritePtr sprite, bool catchesPointer) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = catchesPointer;
    return image;
}

// The framed pictures are drawn at half their shown size: two canvas units a pixel.
Image* SlicedAtHalf(Image* image) {
    image->type = ImageType::Sliced;
    image->pixelsPerUnit = 0.5f;
    return image;
}

// Labels don't catch the pointer, so a tap on the text goes to the graphic behind it.
Label* AddLabel(RectTransform* rt, int fontSize, Color color, TextAlign alignment) {
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

GameObject* BuildRowTemplate(Transform* content) {
    RectTransform* row = MakeRect("Item", content, {0, 1}, {0, 1}, {0, 0}, {kRowW, kRowH});
    GameObject* item = row->gameObject();
    auto* size = item->AddComponent<LayoutElement>();
    // The column doesn't force its children to expand, so the row's height comes from here.
    size->minHeight = size->preferredHeight = kRowH;
    SlicedAtHalf(AddImage(row, RowPicture(), true));
    // The row's own button calls its own ClickButton: copies call theirs.
    item->AddComponent<Button>()->onClick.AddCall(item, "ClickButton");
    item->AddComponent<ButtonLanguage>();

    RectTransform* flag =
        MakeRect("Avatar", row->transform(), {0, 0.5f}, {0, 0.5f}, {16, 0}, {kFlagW, kFlagH});
    // With the pivot on the left edge, the 16 is the gap between the row's edge and the flag's.
    flag->pivot = {0, 0.5f};
    AddImage(flag, FlagPlaceholder(), false)->preserveAspect = true;

    RectTransform* name = MakeRect("Name", row->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The name starts at 16 + 50 + 16 = 82 and stops 60 short of the right end. The star takes up
    // 14 to 54 from that end, so a gap of 6 remains and the name gets 198 units.
    name->SetOffsetMin({16 + kFlagW + 16, 0});
    name->SetOffsetMax({-60, 0});
    AddLabel(name, 26, Color::FromRGBA8(36, 42, 72), TextAlign::MiddleLeft);
    // The language in use carries a gold star at the row's end; the picker shows it on that row.
    RectTransform* current = MakeRect("Current", row->transform(), {1, 0.5f}, {1, 0.5f}, {-14, 0}, {40, 40});
    current->pivot = {1, 0.5f};
    AddImage(current, MenuArt::IconOf(MenuArt::Icon::Star), false)->preserveAspect = true;
    current->gameObject()->SetActive(false);
    return item;
}

}  // namespace

// Builds the box from back to front, then adds the picker component to the box's root and hands it
// the list, the title and the two boxes passed in. The returned pointer is that component, so it
// lives no longer than the box object.
MessageListLanguage* LanguagePickerBox::Build(Transform* parent, GameObject* settingBox,
                                              GameObject* pauseBox) {
    RectTransform* box = MakeRect("MessageListLanguage", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    GameObject* boxObject = box->gameObject();

    // The backdrop dims what lies beneath and keeps its taps from reaching it.
    RectTransform* back = MakeRect("Background", box->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddImage(back, nullptr, true)->color = Color{0.02f, 0.03f, 0.08f, 0.6f};

    RectTransform* panel =
        MakeRect("Panel", box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kPanelW, kPanelH});
    SlicedAtHalf(AddImage(panel, PanelPicture(), true));

    RectTransform* header =
        MakeRect("Header", panel->transform(), {0.5f, 1}, {0.5f, 1}, {0, -4}, {kPanelW - 16, kHeaderH - 8});
    header->pivot = {0.5f, 1};
    SlicedAtHalf(AddImage(header, HeaderPicture(), false));
    RectTransform* titleRect = MakeRect("TextTitle", header->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Both sides are inset equally, though only the right has a button, so the title stays
    // centred.
    titleRect->SetOffsetMin({kCloseSize, 0});
    titleRect->SetOffsetMax({-kCloseSize, 0});
    Label* title = AddLabel(titleRect, 32, Color::white(), TextAlign::MiddleCenter);

    // The list scrolls inside a clipped window below the header.
    RectTransform* view = MakeRect("ScrollView", panel->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The side margin is 30 - 6 = 24, giving a window 352 wide; the column's padding of 6 on each
    // side then leaves exactly the row width of 340.
    view->SetOffsetMin({(kPanelW - kRowW) / 2 - 6, 22});
    view->SetOffsetMax({-((kPanelW - kRowW) / 2 - 6), -(kHeaderH + 10)});
    AddImage(view, nullptr, true)->color = Color{1, 1, 1, 0};  // catches drags between rows
    view->gameObject()->AddComponent<RectMask2D>();

    RectTransform* content = MakeRect("ContentList", view->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0});
    // Pinned at its top edge, the list grows downwards as the fitter adds height for more rows.
    content->pivot = {0.5f, 1};
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->padding = {6, 6, 6, 6};
    column->spacing = 8;
    column->childForceExpandHeight = false;
    // The scroll range follows from this height. Eight rows need 12 + 8 * 58 + 7 * 8 = 532 units
    // against a window of 512, so seven fit without scrolling.
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;

    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = Ref<RectTransform>(content);
    scroll->viewport = Ref<RectTransform>(view);
    scroll->horizontal = false;
    scroll->vertical = true;

    // The template stays active under the list object, which the picker is given below as
    // contentList.
    BuildRowTemplate(content->transform());

    RectTransform* close =
        MakeRect("ButtonClose", panel->transform(), {1, 1}, {1, 1}, {-6, -6}, {kCloseSize, kCloseSize});
    close->pivot = {1, 1};
    AddImage(close, ClosePicture(), true);
    // The method is named as text, so the compiler won't notice if CloseListLanguage is renamed.
    close->gameObject()->AddComponent<Button>()->onClick.AddCall(boxObject, "CloseListLanguage");

    auto* picker = boxObject->AddComponent<MessageListLanguage>();
    picker->settingBox = Ref<GameObject>(settingBox);
    picker->pauseBox = Ref<GameObject>(pauseBox);
    picker->contentList = Ref<GameObject>(content->gameObject());
    picker->textTitle = Ref<Label>(title);
    Tweens::MakeBoxAnimator(boxObject);

    // The box starts hidden, so its full-screen backdrop catches no taps until the object is made
    // active.
    boxObject->SetActive(false);
    return picker;
}
