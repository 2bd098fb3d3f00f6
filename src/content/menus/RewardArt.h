// RewardArt: the drawn pictures of the prize pages: the glow behind a prize, the closed mystery
// box, the prize wheel's face, rim lamps and pointer, and the scratch card with its silver
// cover. Each is made once and shared.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

class RewardArt {
  public:
    RewardArt() = delete;

    // Soft golden rays around a bright middle, transparent at the edge.
    static engine::SpritePtr Glow();
    // A purple gift box with a gold ribbon and bow, a question mark on its front.
    static engine::SpritePtr MysteryBox();
    // A wheel of `slots` wedges in alternating colours with a gold rim; wedge k is centred k
    // slots clockwise from the top.
    static engine::SpritePtr WheelFace(int slots);
    // The hub in the wheel's middle.
    static engine::SpritePtr WheelHub();
    // A rim lamp, lit or dark.
    static engine::SpritePtr Lamp(bool lit);
    // The red pointer above the wheel, its tip down.
    static engine::SpritePtr Pointer();
    // The card: a framed ticket with a dotted border.
    static engine::SpritePtr Card();
    // The scratch-off cover: brushed silver with a pattern of coins, `w` by `h` pixels.
    static engine::TexturePtr CardCover(int w, int h);
    // A coloured wedge colour of the wheel by slot.
    static engine::Color SlotColor(int slot);
};
