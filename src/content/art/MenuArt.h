// MenuArt: the drawn pictures of the menu, its boxes and the shop: framed panels and buttons
// (sliced, so their rounded corners keep their size) and the icons of the buttons and rows.
// Each picture is made once and shared.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

class MenuArt {
  public:
    MenuArt() = delete;

    enum class Tone { Orange, Blue, Green, Purple, Red, Grey, Dark, Cream };
    // A framed, rounded button face in a tone, with a lighter top half.
    static engine::SpritePtr ButtonFace(Tone tone);
    // A framed panel: a cream card with a dark blue frame, and a blue title strip.
    static engine::SpritePtr BoxPanel();
    static engine::SpritePtr TitleStrip();
    // A row card of a list, and a dark translucent pill behind a counter.
    static engine::SpritePtr RowCard();
    static engine::SpritePtr CounterPill();
    // A round switch face: on (green) or off (grey).
    static engine::SpritePtr SwitchFace(bool on);

    enum class Icon {
        Coin,
        Key,
        Board,
        Gear,
        Star,
        Share,
        Invite,
        Cart,
        Hero,
        Trophy,
        Crown,
        Wheel,
        Flag,
        Bolt,
        List,
        Box,
        Rocket,
        Sneaker,
        Magnet,
        Multiplier,
        Hoverbike,
        Balloon,
        CoinStack,
        Booster,
        HeadStart,
        Video,
        Plus,
        Back,
        Close,
        Music,
        Speaker,
        Sparkle,
        Globe,
        Bell,
        Curve,
        Target,
        Shield,
        Exit,
        Hand,
        Lock
    };
    static engine::SpritePtr IconOf(Icon icon);
    // A display's light: a soft beam from above onto a round, lit floor (white, to be tinted).
    static engine::SpritePtr Spotlight();

    // The menu's colours.
    static engine::Color Ink();       // dark text on cream
    static engine::Color Gold();      // coin numbers
    static engine::Color Backdrop();  // dimmed screen behind a box
};
