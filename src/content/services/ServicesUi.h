// Builders the services' boxes and offers share: placed rectangles, labels, pictures and
// buttons, on the canvas's 480 x 800 units with y growing upwards from the anchor.
#pragma once

#include <string>

#include "content/art/ServicesPictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace ServicesUi {

engine::RectTransform* At(const char* name, engine::Transform* parent, engine::Vector2 pos,
                          engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f});
engine::Label* Text(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                    int fontSize, engine::Color color, std::string text = {});
// A rounded panel (sliced, so any size keeps its corners).
engine::Image* Panel(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                     engine::Color color);
engine::Image* Icon(const char* name, engine::Transform* parent, engine::Vector2 pos, float size,
                    ServicesPictures::Icon icon);
// A rounded button calling `operation` (with `arg`) on `target`; its caption is the child "Text".
engine::Button* MakeButton(const char* name, engine::Transform* parent, engine::Vector2 pos,
                           engine::Vector2 size, engine::Color color, engine::GameObject* target,
                           const char* operation, const engine::Arg& arg = {});
engine::Label* Caption(engine::Button* button, int fontSize, std::string text = {});

engine::Color Cream();
engine::Color Ink();
engine::Color Green();

}  // namespace ServicesUi
