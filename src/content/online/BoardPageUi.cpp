// The board pages' shared builders (see BoardPageUi.h).
#include "content/online/BoardPageUi.h"

#include "texts/MessageTexts.h"

using namespace engine;
using UiBuild::MakeRect;
using Icon = MenuArt::Icon;

namespace BoardPageUi {

// The label is made by the menus' own builder, and its font is then replaced with FontA, so a
// label built here differs from a plain MenuUi one in its font.
Label* Text(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize,
            Color color, TextAlign align) {
    Label* label = MenuUi::TextAt(name, parent, anchor, pos, size, fontSize, color, align);
    label->font = MessageTexts::FontA();
    return label;
}

// The one anchor is used as both the minimum and maximum corner, so the picture keeps `size`
// instead of stretching with its parent. Callers may pass a null sprite and leave the picture for
// a page component to fill in.
Image* Pic(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, SpritePtr sprite) {
    Image* image =
        MenuUi::Picture(MakeRect(name, parent, anchor, anchor, pos, size), std::move(sprite), false);
    image->preserveAspect = true;
    return image;
}

// The labels belong to the page's objects. The returned Header only points at them, so that the
// caller can hand them to its own page component.
Header MakeHeader(GameObject* page) {
    Transform* p = page->transform();
    RectTransform* back = MakeRect("Background", p, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    MenuUi::Picture(back, nullptr, true)->color = Color::FromRGBA8(26, 54, 120);
    MenuUi::MakeIconButton("ButtonHome", p, {0, 1}, {44, -44}, {64, 64}, MenuArt::Tone::Blue, Icon::Back,
                           page, "ButtonGoHomeClick", {}, 0);
    // Each pill is 130 wide around its x: the coins at 150 span 85 to 215 and the keys at 290 span
    // 225 to 355, which leaves a gap of 10.
    auto counter = [&](const char* name, float x, Icon icon, Color color) {
        RectTransform* pill = MakeRect(name, p, {0, 1}, {0, 1}, {x, -44}, {130, 46});
        MenuUi::Picture(pill, MenuArt::CounterPill(), false, true);
        Pic("Icon", pill->transform(), {0, 0.5f}, {27, 0}, {46, 46}, MenuArt::IconOf(icon));
        return Text("Text", pill->transform(), {0, 0.5f}, {88, 0}, {80, 40}, 22, color);
    };
    Header h;
    h.coins = counter("Coins", 150, Icon::Coin, MenuArt::Gold());
    h.keys = counter("Keys", 290, Icon::Key, Color::white());
    RectTransform* best = MakeRect("Best", p, {1, 1}, {1, 1}, {-58, -44}, {110, 46});
    MenuUi::Picture(best, MenuArt::CounterPill(), false, true);
    Pic("Icon", best->transform(), {0, 0.5f}, {20, 0}, {32, 32}, MenuArt::IconOf(Icon::Crown));
    h.best = Text("TextBest", best->transform(), {0, 0.5f}, {68, 0}, {72, 40}, 20, Color::white());
    return h;
}

}  // namespace BoardPageUi
