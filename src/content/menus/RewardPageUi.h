// RewardPageUi: the parts the prize and reveal pages share: a page object on its root's
// "MainCamera", a full-screen backdrop (a button when the page takes taps anywhere), the
// counters at the top, and fitted labels.
#pragma once

#include "content/art/MenuArt.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class RewardPageUi {
  public:
    RewardPageUi() = delete;

    // A backdrop filling the page in `color`; with `tapOperation`, a tap anywhere calls it on `target`.
    static engine::Button* Backdrop(engine::Transform* page, engine::Color color, engine::GameObject* target,
                                    const char* tapOperation);
    // A counter pill at the top: the icon and a number label; x from the left edge.
    static engine::Label* Counter(const char* name, engine::Transform* page, float x, MenuArt::Icon icon,
                                  engine::Color color);
    // A label that shrinks its text to fit, placed by centre anchor and position.
    static engine::Label* Text(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 pos, engine::Vector2 size, int fontSize, engine::Color color,
                               bool titleFont = true);
    // An animator for a shown prize or panel: it pops in when shown and on "TriOpen", and gives
    // a short pulse on "TriPlay".
    static engine::Animator* PopAnimator(engine::GameObject* go);
    // A synthesised clip by its field name, or none.
    static engine::AudioClipPtr Clip(const char* key);
    // An image object placed by centre anchor and position.
    static engine::Image* Picture(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                                  engine::Vector2 pos, engine::Vector2 size, engine::SpritePtr sprite);
};
