// WheelPage: the prize wheel as the scene places it on its page root's "MainCamera": the
// counters and the home button, the wheel's face with its twelve prize slots, the rim with its
// lamps, the pointer, the result banner, the hint and the hold-to-spin button.
#pragma once

namespace engine {
class GameObject;
}

class WheelPage {
  public:
    WheelPage() = delete;
    static void Build(engine::GameObject* root);
};
