// RevealPages: the three reveal pages as the scene places them on their page roots'
// "MainCamera": the free hero and the new best (a stage of their own, lit and filmed, where the
// hero runs in, under a title and "Tap to continue"), and the free hoverboard (the board under
// its glow, its name and "Unlocked!").
#pragma once

namespace engine {
class GameObject;
}

class RevealPages {
  public:
    RevealPages() = delete;
    static void BuildNewStuff(engine::GameObject* root);
    static void BuildHighScore(engine::GameObject* root);
    static void BuildHoverboard(engine::GameObject* root);
};
