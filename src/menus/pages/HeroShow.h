// HeroShow: what the hero reveal pages share: a display copy of the hero in use walking in from
// a begin point, and the hand-over to what follows a tapped reveal page (the pages after a run,
// or straight back to the main page when it was opened from the menu).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class HeroShow {
  public:
    HeroShow() = delete;

    struct Stage {
        engine::Vector3 pointBeginHero{0, 0, 0}, pointShowHero{0, 0, 0}, angleBeginHero{0, 0, 0},
            scaleHero{1, 1, 1};
        float speedMove = 3;
    };

    // Replaces `myHero` (its shadow first) with a display copy of the hero in use under `root`,
    // running in place; none when no template carries the code.
    static void ShowHero(engine::Ref<engine::GameObject>& myHero, engine::GameObject* root,
                         const Stage& stage);
    // One frame of the walk toward the show point: straight, never past it.
    static void Walk(engine::GameObject* myHero, const Stage& stage, float deltaTime);
    // Closes the reveal page `root` and opens what follows it.
    static void Continue(engine::GameObject* root);
};
