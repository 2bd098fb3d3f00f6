// BoardPageUi: the builders the board pages share: labels in the title font, pictures kept at
// their aspect, and the header with the home button, the coin and key counts and the best score.
#pragma once

#include "content/menus/MenuUi.h"

namespace BoardPageUi {

engine::Label* Text(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                    engine::Vector2 size, int fontSize, engine::Color color,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter);
engine::Image* Pic(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                   engine::Vector2 size, engine::SpritePtr sprite);

struct Header {
    engine::Label* coins = nullptr;
    engine::Label* keys = nullptr;
    engine::Label* best = nullptr;
};
// The page's background and its header; the home button calls "ButtonGoHomeClick" on `page`.
Header MakeHeader(engine::GameObject* page);

}  // namespace BoardPageUi
