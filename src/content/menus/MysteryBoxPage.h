// MysteryBoxPage: the mystery-box page as the scene places it on its page root's "MainCamera":
// the counters, the closed box and the glow behind it, the prize templates with their amounts,
// the prize title, the double button and the tap-anywhere backdrop.
#pragma once

namespace engine {
class GameObject;
}

class MysteryBoxPage {
  public:
    MysteryBoxPage() = delete;
    static void Build(engine::GameObject* root);
};
