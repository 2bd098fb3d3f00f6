// The run-end boxes' objects and drawn pictures (see LifeBoxes.h).
#include "content/run/LifeBoxes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "content/art/PaintedSprite.h"
#include "content/run/BoxRoot.h"
#include "content/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/display/LabelBestFit.h"
#include "run/life/MessageBonusFirst.h"
#include "run/life/MessageBuyKeys.h"
#include "run/life/MessageSaveMe.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"

using namespace engine;
using UiBuild::MakeRect;

namespace {

// ---- Drawn pictures ----

using painted::Rgba;

// Channels are given as 0 to 255 but alpha is already 0 to 1, so an alpha of 255 would be wrong
// here.
Rgba Rgb8(int r, int g, int b, float a = 1) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

// The share t is held to 0 to 1, so callers may pass unbounded ramps. Alpha is blended along with
// the colour.
Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Paints one colour over another by the painted colour's own alpha.
Rgba Over(Rgba under, Rgba paint, float coverage) {
    // The gloss of the lollipop has alpha 0.75; at full coverage over an opaque pixel that gives a
    // = 0.75 and outA = 0.75 + 1 * 0.25 = 1, so the pixel stays opaque.
    const float a = std::clamp(paint.a * coverage, 0.0f, 1.0f);
    const float outA = a + under.a * (1 - a);
    // Both layers are fully clear here, and going on would divide by zero.
    if (outA <= 0) return {0, 0, 0, 0};
    // Channels are weighted by alpha and then divided by the total, so the result is plain colour
    // with separate alpha and can be passed to Over again.
    auto ch = [&](float p, float u) { return (p * a + u * under.a * (1 - a)) / outA; };
    return {ch(paint.r, under.r), ch(paint.g, under.g), ch(paint.b, under.b), outA};
}

using painted::Edge;

// Coverage of a rounded rectangle inset by `inset` pixels, with a one-pixel soft edge.
float Rounded(float px, float py, float w, float h, float radius, float inset) {
    // The radius shrinks with the inset so that both outlines share their corner centres: a radius
    // of 26 gives lo = 26 without inset, and with an inset of 4 it gives r = 22 and again lo = 26.
    // The floor of 0.5 keeps a corner when the inset exceeds the radius.
    const float r = std::max(radius - inset, 0.5f);
    const float lo = inset + r;
    // Finds the nearest point of the inner rectangle that joins the corner centres. Each side must
    // be at least 2 * lo long, because std::clamp needs its bounds in order.
    const float cx = std::clamp(px, lo, w - lo), cy = std::clamp(py, lo, h - lo);
    return Edge(r - std::hypot(px - cx, py - cy));
}

// The shade is a function from a pixel's x and y to its colour, with y growing downwards. All
// pictures below are computed this way from distances, so they need no image files.
template <class Shade>
SpritePtr Draw(std::string name, int w, int h, Shade shade) {
    return painted::Paint(std::move(name), w, h, shade);
}

// A rounded card with a frame of `border` pixels, a fill that darkens downwards and, for
// buttons, a thicker darker lip at the bottom that makes it stand up from the panel.
SpritePtr Framed(std::string name, int w, int h, float radius, float border, Rgba edge, Rgba top, Rgba bottom,
                 float lip) {
    SpritePtr s = Draw(std::move(name), w, h, [=](float px, float py) {
        const float outer = Rounded(px, py, w, h, radius, 0);
        const float inner = Rounded(px, py - lip * 0.5f, w, h - lip, radius, border);
        Rgba fill = Mix(top, bottom, py / h);
        // A soft shine on the upper third.
        fill = Mix(fill, Rgba{1, 1, 1, 1}, 0.28f * std::clamp(1 - py / (h * 0.38f), 0.0f, 1.0f));
        // Where the inner coverage is zero the edge colour shows, which makes the frame. Alpha
        // then comes from the outer outline alone, so the corners outside it are clear.
        Rgba c = Mix(edge, fill, inner);
        c.a = outer;
        return c;
    });
    // The border is the part that slicing must not stretch: the whole corner, one pixel for the
    // soft edge, and the lip. A button gives 24 + 1 + 6 = 31. The cap at half the picture keeps
    // opposite borders from overlapping in a small one.
    const float keep = std::ceil(radius) + 1 + lip;
    s->border[0] = s->border[2] = std::min(keep, w / 2.0f);
    s->border[1] = s->border[3] = std::min(keep, h / 2.0f);
    return s;
}

// The static local draws the picture once, on the first call, and later calls share it; the other
// picture getters do the same. A shared sprite must not be altered for one user, so tints go on
// the Image instead.
SpritePtr PanelPicture() {
    static SpritePtr s =
        Framed("LifePanel", 120, 120, 26, 4, Rgb8(34, 46, 104), Rgb8(255, 251, 240), Rgb8(238, 228, 206), 0);
    return s;
}

SpritePtr RibbonPicture() {
    static SpritePtr s =
        Framed("LifeRibbon", 80, 64, 18, 3, Rgb8(24, 50, 128), Rgb8(86, 150, 240), Rgb8(44, 92, 200), 0);
    return s;
}

// Draws anew on each call, so the colour getters below each keep their result in a static.
SpritePtr ButtonPicture(const char* name, Rgba edge, Rgba top, Rgba bottom) {
    return Framed(name, 80, 72, 24, 3, edge, top, bottom, 6);
}

SpritePtr GreenButton() {
    static SpritePtr s =
        ButtonPicture("LifeButtonGreen", Rgb8(26, 104, 38), Rgb8(120, 222, 92), Rgb8(52, 170, 62));
    return s;
}

SpritePtr BlueButton() {
    static SpritePtr s =
        ButtonPicture("LifeButtonBlue", Rgb8(22, 60, 140), Rgb8(96, 176, 255), Rgb8(40, 110, 226));
    return s;
}

SpritePtr RedButton() {
    static SpritePtr s =
        ButtonPicture("LifeButtonRed", Rgb8(130, 24, 30), Rgb8(250, 110, 96), Rgb8(214, 52, 48));
    return s;
}

SpritePtr OrangeButton() {
    static SpritePtr s =
        ButtonPicture("LifeButtonOrange", Rgb8(150, 70, 10), Rgb8(255, 196, 70), Rgb8(246, 134, 24));
    return s;
}

// The countdown ring: a white band, tinted by its image (grey behind, bright in front).
SpritePtr RingPicture() {
    static SpritePtr s = [] {
        constexpr int n = 200;
        return Draw("LifeRing", n, n, [](float px, float py) {
            const float d = std::hypot(px - n / 2.0f, py - n / 2.0f);
            // The band lies between radius 98 and 78. Multiplying the two edges keeps only pixels
            // that are inside the outer circle and outside the inner one.
            const float outer = n / 2.0f - 2, inner = outer - 20;
            Rgba c{1, 1, 1, Edge(outer - d) * Edge(d - inner)};
            return c;
        });
    }();
    return s;
}

// A round lollipop on a stick, the key of the game: a pink and white swirl with a gloss.
SpritePtr LollipopPicture() {
    static SpritePtr s = [] {
        constexpr int n = 128;
        // The candy sits above the middle to leave room for the stick: its centre is at y = 51.2
        // with radius 46.08, so it ends near 97 while the stick runs down to about 124.
        const float cx = n * 0.5f, cy = n * 0.4f, r = n * 0.36f;
        const float pi = 3.14159265f;
        return Draw("LifeLollipop", n, n, [=](float px, float py) {
            Rgba c{0, 0, 0, 0};
            // The stick, below the candy: a pale stick with a darker outline.
            const float stickW = n * 0.05f;
            // The stick is painted from the candy's centre down and the candy goes over it
            // afterwards, so no gap can show at the rim.
            if (py > cy) {
                const float across = std::fabs(px - cx), end = Edge(n * 0.97f - py);
                // The darker strip is 1.5 pixels wider on each side and must be painted first; the
                // pale one on top leaves it visible as the outline.
                c = Over(c, Rgb8(176, 140, 96), Edge(stickW + 1.5f - across) * end);
                c = Over(c, Rgb8(240, 222, 186), Edge(stickW - across) * end);
            }
            const float dx = px - cx, dy = py - cy, d = std::hypot(dx, dy);
            // The extra pixel beyond the radius lets the soft edge fade out instead of being cut.
            if (d < r + 1) {
                // A spiral: the band index follows angle plus radius.
                const float a = std::atan2(dy, dx);
                // The angle term spans -1 to 1 over a turn, a whole number, so the fraction has no
                // seam where atan2 jumps. Adding 8 keeps the sum positive, as fmod would otherwise
                // return negative values. At angle 0 and half the radius the sum is 0 + 1.1 + 8 =
                // 9.1, so t is 0.1.
                const float t = std::fmod(a / (2 * pi) * 2 + d / r * 2.2f + 8, 1.0f);
                // Pixels with t within 0.22 of 0.5 are pink and the rest turn pale over a short
                // ramp. For t = 0.1 the value is (0.4 - 0.22) * 14 = 2.52, held to 1, which is
                // fully pale.
                const float band = std::clamp((std::fabs(t - 0.5f) - 0.22f) * 14, 0.0f, 1.0f);
                Rgba candy = Mix(Rgb8(255, 86, 150), Rgb8(255, 236, 244), band);
                candy = Mix(candy, Rgb8(190, 30, 96),
                            std::clamp((d - r * 0.82f) / (r * 0.18f), 0.0f, 1.0f) * 0.6f);
                c = Over(c, candy, Edge(r - d));
                // Rim and gloss.
                c = Over(c, Rgb8(150, 20, 80), Edge(r - d) * Edge(d - r + 2.5f));
                const float g = std::hypot(px - (cx - r * 0.38f), py - (cy - r * 0.4f));
                c = Over(c, Rgba{1, 1, 1, 0.75f}, Edge(r * 0.2f - g));
            }
            return c;
        });
    }();
    return s;
}

// The video button's mark: a white play triangle in a ring.
SpritePtr PlayPicture() {
    static SpritePtr s = [] {
        constexpr int n = 64;
        return Draw("LifePlay", n, n, [](float px, float py) {
            const float cx = n / 2.0f, cy = n / 2.0f;
            const float d = std::hypot(px - cx, py - cy);
            Rgba c{0, 0, 0, 0};
            // The ring is 5 pixels wide, between radius 25 and 30.
            c = Over(c, Rgba{1, 1, 1, 1}, Edge(n / 2.0f - 2 - d) * Edge(d - (n / 2.0f - 7)));
            // Triangle pointing right, its centre a little right of the ring's.
            const float x0 = cx - 9, x1 = cx + 13;
            // Half the triangle's height at this column: 13 at the left side, 6.5 midway and 0 at
            // the tip. Past the tip it turns negative, which ends the shape there.
            const float half = (x1 - px) / (x1 - x0) * 13;
            if (px >= x0 - 1 && px <= x1 + 1)
                c = Over(c, Rgba{1, 1, 1, 1}, Edge(half - std::fabs(py - cy)) * Edge(px - x0));
            return c;
        });
    }();
    return s;
}

SpritePtr CoinPicture() {
    static SpritePtr s = [] {
        constexpr int n = 96;
        return Draw("LifeCoin", n, n, [](float px, float py) {
            const float cx = n / 2.0f, cy = n / 2.0f, r = n / 2.0f - 3;
            const float d = std::hypot(px - cx, py - cy);
            // The layers are mixed as opaque colours over the whole square, and alpha is set last
            // from the distance to the rim. That order lets the groove, rim and gloss ignore the
            // outline.
            Rgba c = Mix(Rgb8(255, 224, 92), Rgb8(226, 150, 20), py / n);
            c = Mix(c, Rgb8(170, 100, 10), Edge(d - r * 0.72f) * 0.8f * Edge(r * 0.8f - d));
            c = Mix(c, Rgb8(150, 86, 8), Edge(d - r + 4));
            const float g = std::hypot(px - (cx - r * 0.35f), py - (cy - r * 0.38f));
            c = Mix(c, Rgb8(255, 252, 220), Edge(r * 0.18f - g) * 0.9f);
            c.a = Edge(r - d);
            return c;
        });
    }();
    return s;
}

// Soft rays behind a reward.
SpritePtr BurstPicture() {
    static SpritePtr s = [] {
        constexpr int n = 256;
        return Draw("LifeBurst", n, n, [=](float px, float py) {
            const float dx = px - n / 2.0f, dy = py - n / 2.0f, d = std::hypot(dx, dy);
            const float a = std::atan2(dy, dx);
            // The factor 12 gives twelve rays. It must stay a whole number, or a seam would show
            // where the angle wraps from pi to -pi.
            const float ray = 0.5f + 0.5f * std::cos(a * 12);
            const float fade = std::clamp(1 - d / (n / 2.0f), 0.0f, 1.0f);
            // The squared fade reaches zero at the circle's edge, so the square picture shows no
            // border. Halfway out fade is 0.5, giving an alpha of about 0.21 on a ray and 0.06
            // between rays.
            return Rgba{1, 0.93f, 0.6f, ray * fade * fade * 0.85f + fade * fade * 0.25f * (1 - ray)};
        });
    }();
    return s;
}

// ---- Objects ----

Image* AddImage(RectTransform* rt, SpritePtr sprite, bool catchesPointer, Color color = Color::white()) {
    // Pass true for catchesPointer only where the image should take taps, as for buttons, panels
    // and the backdrop. Decorations pass false so that they don't block the button beneath them.
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = catchesPointer;
    image->color = color;
    return image;
}

// Meant for pictures made by Framed, which sets the borders that slicing needs. Returns its
// argument so that calls can be nested.
Image* Sliced(Image* image) {
    image->type = ImageType::Sliced;
    return image;
}

// Every text of these boxes shrinks to fit its place in the longer languages.
Label* AddLabel(RectTransform* rt, int fontSize, Color color, TextAlign alignment) {
    // The label takes no taps, so a press on a caption reaches its button. No text is set here;
    // callers keep the returned label or fill it themselves.
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    rt->gameObject()->AddComponent<LabelBestFit>()->minSize = 14;
    return label;
}

// Position is measured from the parent's centre, with y growing upwards, unlike the y of the drawn
// pictures.
Label* LabelIn(const char* name, Transform* parent, Vector2 pos, Vector2 size, int fontSize, Color color,
               TextAlign alignment = TextAlign::MiddleCenter) {
    return AddLabel(MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size), fontSize, color,
                    alignment);
}

const Color kInk = Color::FromRGBA8(44, 52, 88);
const Color kWhite = Color::white();

// The dimmed backdrop (calling `outside` when tapped, if given) and the framed panel.
RectTransform* Frame(GameObject* root, Vector2 panelSize, const char* outside) {
    // The backdrop is made before the panel so that the panel lies over it. It takes pointer hits
    // even without a button, which keeps taps off whatever is behind the box.
    RectTransform* back = UiBuild::Fill("Background", root->transform());
    AddImage(back, nullptr, true, Color{0.02f, 0.03f, 0.1f, 0.62f});
    // Only the save-me boxes name an operation. The other two pass null, so a tap beside their
    // panel does nothing and they are left through their buttons.
    if (outside) back->gameObject()->AddComponent<Button>()->onClick.AddCall(root, outside, Arg(true));
    RectTransform* panel =
        MakeRect("Panel", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, panelSize);
    // The panel takes hits too; otherwise a tap on the card itself would reach the backdrop and
    // count as a tap outside.
    Sliced(AddImage(panel, PanelPicture(), true));
    return panel;
}

// Hangs from the middle of the panel's top edge, raised by 30, and returns the title's label for
// the caller to store.
Label* Ribbon(RectTransform* panel, float width) {
    RectTransform* ribbon =
        MakeRect("Ribbon", panel->transform(), {0.5f, 1}, {0.5f, 1}, {0, 30}, {width, 72});
    Sliced(AddImage(ribbon, RibbonPicture(), false));
    RectTransform* text = UiBuild::Fill("TextTitle", ribbon->transform());
    text->SetOffsetMin({12, 6});
    text->SetOffsetMax({-12, 0});
    return AddLabel(text, 36, kWhite, TextAlign::MiddleCenter);
}

// A raised button calling `operation` on `target`, with its caption label.
Label* ActionButton(const char* name, Transform* parent, Vector2 pos, Vector2 size, SpritePtr picture,
                    GameObject* target, const char* operation, float captionInsetLeft = 0) {
    RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    Sliced(AddImage(rt, std::move(picture), true));
    // The operation is given by name, so the compiler won't notice when a method is renamed; the
    // string has to be changed with it.
    rt->gameObject()->AddComponent<Button>()->onClick.AddCall(target, operation);
    RectTransform* caption = UiBuild::Fill("Text", rt->transform());
    // The extra inset leaves room on the left for an icon: 10 + 40 = 50 in the save-me buttons.
    // The bottom inset of 8 moves the caption up, clear of the lip.
    caption->SetOffsetMin({10 + captionInsetLeft, 8});
    caption->SetOffsetMax({-10, 0});
    return AddLabel(caption, 30, kWhite, TextAlign::MiddleCenter);
}

void Icon(const char* name, Transform* parent, Vector2 pos, Vector2 size, SpritePtr picture) {
    AddImage(MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size), std::move(picture), false)
        ->preserveAspect = true;
}

// Builds either save-me box; the one with video is taller and has a second button. The widgets
// that change at run time are stored in the MessageSaveMe component, and textSaveMeAds is set only
// when withVideo is true.
void BuildSaveMe(GameObject* root, bool withVideo) {
    RectTransform* panel = Frame(root, {392, withVideo ? 470.0f : 450.0f}, "PanelOutsideClick");
    Transform* p = panel->transform();
    auto* box = root->AddComponent<MessageSaveMe>();
    box->textSaveMe = Ribbon(panel, 300);

    // The keys owned, as a chip in the panel's corner.
    RectTransform* chip = MakeRect("KeysOwned", p, {1, 1}, {1, 1}, {-24, -62}, {104, 44});
    // With the pivot at the middle of the right side, the chip's right edge stays 24 inside the
    // panel's edge whatever its width.
    chip->pivot = {1, 0.5f};
    Sliced(AddImage(chip, PanelPicture(), false, Color::FromRGBA8(255, 226, 238)));
    Icon("IconKey", chip->transform(), {-28, 0}, {36, 36}, LollipopPicture());
    RectTransform* owned = MakeRect("TotalTextKey", chip->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    owned->SetOffsetMin({40, 0});
    owned->SetOffsetMax({-8, 0});
    box->totalTextKey = AddLabel(owned, 26, Color::FromRGBA8(150, 20, 80), TextAlign::MiddleCenter);

    // The countdown: a grey track, the bright ring that empties, the lollipop in the middle.
    const Vector2 ringAt{0, 40}, ringSize{200, 200};
    // The track and the bright ring use the same picture, place and size, and the track is made
    // first. As the front ring empties, the grey one shows exactly beneath it.
    AddImage(MakeRect("RingBack", p, {0.5f, 0.5f}, {0.5f, 0.5f}, ringAt, ringSize), RingPicture(), false,
             Color::FromRGBA8(214, 206, 190));
    Image* ring = AddImage(MakeRect("IconCooldown", p, {0.5f, 0.5f}, {0.5f, 0.5f}, ringAt, ringSize),
                           RingPicture(), false, Color::FromRGBA8(255, 140, 30));
    // The ring is drawn as a radial fill that starts at the top and runs counter-clockwise. No
    // fill amount is set here; the box gets the image through iconCooldown.
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = Image::kRadialTop;
    ring->fillClockwise = false;
    box->iconCooldown = ring;
    Icon("IconReborn", p, {ringAt.x, ringAt.y + 4}, {132, 132}, LollipopPicture());

    // The price button, and beside it on the full box the video button.
    const float y = withVideo ? -160 : -150;
    // Two buttons 172 wide at -92 and 92 leave a gap of 12 between them and reach 178 from the
    // centre, inside the panel's half width of 196.
    if (withVideo) {
        Label* key = ActionButton("ButtonSaveMe", p, {-92, y}, {172, 84}, GreenButton(), root,
                                  "ButtonSaveMeClick", 40);
        key->fontSize = 26;
        // The label's parent is the button, so the icon is placed relative to the button. It
        // covers x from -78 to -38, and the caption begins at -86 + 50 = -36, just beside it.
        Icon("IconKeyButton", key->transform()->parent(), {-58, 4}, {40, 40}, LollipopPicture());
        box->textKey = key;
        Label* video = ActionButton("ButtonSaveMeAds", p, {92, y}, {172, 84}, BlueButton(), root,
                                    "ButtonSaveMeAdsClick", 40);
        video->fontSize = 26;
        Icon("IconVideo", video->transform()->parent(), {-58, 4}, {40, 40}, PlayPicture());
        box->textSaveMeAds = video;
    } else {
        Label* key =
            ActionButton("ButtonSaveMe", p, {0, y}, {280, 88}, GreenButton(), root, "ButtonSaveMeClick", 40);
        Icon("IconKeyButton", key->transform()->parent(), {-96, 4}, {52, 52}, LollipopPicture());
        box->textKey = key;
    }
}

// Only the title is stored in the box's own component; the other labels go to the page, so the
// page must outlive any use of them and be given non-null.
void BuildBuyKeys(GameObject* root, PageMainGame* page) {
    RectTransform* panel = Frame(root, {392, 400}, nullptr);
    Transform* p = panel->transform();
    auto* box = root->AddComponent<MessageBuyKeys>();
    box->textTitle = Ribbon(panel, 300);
    Icon("IconKey", p, {0, 74}, {120, 120}, LollipopPicture());
    Label* need = LabelIn("TextNeedKeys", p, {0, -20}, {340, 44}, 30, Color::FromRGBA8(200, 40, 60));
    RectTransform* ownedRow = MakeRect("KeysOwned", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -66}, {160, 40});
    Icon("IconKeySmall", ownedRow->transform(), {-22, 0}, {34, 34}, LollipopPicture());
    Label* owned = LabelIn("TextTotalKeySave", ownedRow->transform(), {34, 0}, {70, 40}, 28, kInk,
                           TextAlign::MiddleLeft);
    Label* apply = ActionButton("ButtonApply", p, {-88, -140}, {160, 76}, GreenButton(), root, "ButtonApply");
    Label* cancel = ActionButton("ButtonCancel", p, {88, -140}, {160, 76}, RedButton(), root, "ButtonCancel");
    page->textNeedKeys = need;
    page->textTotalKeySave = owned;
    // A caption the page already holds is kept, unlike the two labels above, which are always
    // replaced.
    if (!page->textButApply) page->textButApply = apply;
    if (!page->textButCancel) page->textButCancel = cancel;
}

void BuildBonusFirst(GameObject* root, PageMainGame* page) {
    RectTransform* panel = Frame(root, {400, 470}, nullptr);
    Transform* p = panel->transform();
    root->AddComponent<MessageBonusFirst>();
    page->textTitleBonusFirst = Ribbon(panel, 300);
    // Made before the coin and the lollipop so that it lies behind them. It doesn't keep its
    // aspect, so the square picture is stretched to 300 by 230.
    AddImage(MakeRect("Burst", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 96}, {300, 230}), BurstPicture(), false);
    Icon("IconCoin", p, {-70, 100}, {96, 96}, CoinPicture());
    Icon("IconKey", p, {70, 100}, {108, 108}, LollipopPicture());
    // These amounts are plain text and nothing is granted here, so they must be changed by hand
    // together with the reward.
    LabelIn("TextCoins", p, {-70, 30}, {140, 40}, 32, Color::FromRGBA8(200, 120, 10))->text = "+5000";
    LabelIn("TextKeys", p, {70, 30}, {140, 40}, 32, Color::FromRGBA8(200, 40, 110))->text = "+3";
    Label* content = LabelIn("TextContent", p, {0, -56}, {340, 110}, 25, kInk);
    page->textContentBonusFirst = content;
    page->textButtonBonusFirst =
        ActionButton("ButtonOkay", p, {0, -170}, {220, 80}, OrangeButton(), root, "ButtonCloseBox");
}

}  // namespace

// The page is used without a check and must not be null. Each builder adds components and children
// to its root without looking for earlier ones, so running it again on the same roots would double
// them.
void LifeBoxes::Build(PageMainGame* page) {
    BuildSaveMe(BoxRoot::For(page->mesSaveMeBox, "MesSaveMeBox", "CanvasLifeBoxes"), false);
    BuildSaveMe(BoxRoot::For(page->mesSaveMeFullBox, "MesSaveMeFullBox", "CanvasLifeBoxes"), true);
    BuildBuyKeys(BoxRoot::For(page->mesNotEnoughKey, "MesNotEnoughKey", "CanvasLifeBoxes"), page);
    BuildBonusFirst(BoxRoot::For(page->bonusFirstBox, "BonusFirstBox", "CanvasLifeBoxes"), page);
    // The run's end finds its boxes through the state holder.
    Modules::mesSaveMeBox = page->mesSaveMeBox;
    // The page's fields are read only after all four roots have been obtained through
    // BoxRoot::For, which is given those same fields.
    Modules::mesSaveMeFullBox = page->mesSaveMeFullBox;
    Modules::mesNotEnoughKey = page->mesNotEnoughKey;
    Modules::bonusFirstBox = page->bonusFirstBox;
}
