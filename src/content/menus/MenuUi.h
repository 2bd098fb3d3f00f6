// MenuUi: the builders the menu, its boxes and the shop share: pictures, labels, icon buttons
// and the frame of a message box. Positions are canvas units with y growing upwards from the
// anchor, as the rectangles take them.
#pragma once

#include <string>

#include "content/art/MenuArt.h"
#include "content/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace MenuUi {

// An image on the object of `rt`; sliced pictures keep their corners.
engine::Image* Picture(engine::RectTransform* rt, engine::SpritePtr sprite, bool catchesPointer,
                       bool sliced = false);

// A label filling `rt`.
engine::Label* Text(engine::RectTransform* rt, int fontSize, engine::Color color,
                    engine::TextAlign alignment);

// A label object placed like MakeRect.
engine::Label* TextAt(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                      engine::Vector2 pos, engine::Vector2 size, int fontSize, engine::Color color,
                      engine::TextAlign alignment);

// `label`, shrunk to fit its rectangle in every language.
engine::Label* Fitted(engine::Label* label);

// A counter in the header of a page: a pill at `x` from the top left with `icon` and a fitted
// number in `color`; returns the number's label.
engine::Label* CounterPill(const char* name, engine::Transform* parent, float x, MenuArt::Icon icon,
                           engine::Color color);

struct IconButton {
    engine::GameObject* object = nullptr;
    engine::Button* button = nullptr;
    engine::Image* face = nullptr;
    engine::Image* icon = nullptr;
    engine::Label* caption = nullptr;
};

// A framed button in `tone` with an icon and, when captionSize > 0, a caption under the icon
// (or beside it when `wide`); its click calls `operation` with `arg` on `target`.
IconButton MakeIconButton(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                          engine::Vector2 pos, engine::Vector2 size, MenuArt::Tone tone, MenuArt::Icon icon,
                          engine::GameObject* target, const char* operation, const engine::Arg& arg = {},
                          int captionSize = 18, bool wide = false);

// A text button: a framed face with one caption.
IconButton MakeTextButton(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                          engine::Vector2 pos, engine::Vector2 size, MenuArt::Tone tone,
                          engine::GameObject* target, const char* operation, int captionSize,
                          const engine::Arg& arg = {});

struct BoxFrame {
    engine::GameObject* box = nullptr;  // the object the opener activates (full screen)
    engine::RectTransform* panel = nullptr;
    engine::Label* title = nullptr;
    engine::Button* close = nullptr;
};

// A message box over the screen: a dimmed backdrop that keeps taps from what lies beneath, a
// framed panel of `size` with a title strip and a round close button calling `closeOperation`
// on the box itself, and the box's opening and closing animation (with its show sound and its
// end hiding the box). The box starts hidden. With `existing`, the box is built into that
// object (a box root the scene placed already) instead of a new one under `parent`.
BoxFrame MakeBox(const char* name, engine::Transform* parent, engine::Vector2 size,
                 const char* closeOperation, engine::GameObject* existing = nullptr);

}  // namespace MenuUi
