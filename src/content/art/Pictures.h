// Pictures drawn in code for the start-up pages: the splash, rounded panels and buttons, the
// progress bar and the placeholder avatar. Each is made once and shared; the splash and the
// rounded pictures only while some element shows them, and are painted again when needed.
#pragma once

#include <vector>

#include "engine/core/Assets.h"

class Pictures {
  public:
    Pictures() = delete;

    // A portrait splash: a dusk sky over a road running into the distance.
    static engine::TexturePtr Splash();
    // White rounded rectangles, tinted by the element's colour, drawn at the size they are shown
    // (a pixel a canvas unit). The corners are the sprite's border, so a sliced image keeps
    // them round when the element is given another size.
    static engine::SpritePtr Panel(int width, int height);
    static engine::SpritePtr Button(int width, int height);
    static engine::SpritePtr Bar(int width, int height);
    // One small flag per interface language, in language order (en ru fr de es pt ar ja ko zh vi).
    static std::vector<engine::SpritePtr> LanguageFlags();
    // A grey head-and-shoulders silhouette.
    static engine::SpritePtr AvatarNull();
    // The run's coin icon: a gold disc with a darker rim and a raised middle.
    static engine::SpritePtr Coin();
    // A lollipop-key icon and a hoverboard icon for the run's display, white to be tinted.
    static engine::SpritePtr Key();
    static engine::SpritePtr Board();
    // The flag shown for no known country: a white flag with a blue globe.
    static engine::SpritePtr FlagNull();
};
