// ScratchCardPage: the scratch card as the scene places it on its page root's "MainCamera": the
// counters, the titles, the card with its date and the prize under a silver scratch-off cover,
// the quick-scratch button and the continue hint.
#pragma once

namespace engine {
class GameObject;
}

class ScratchCardPage {
  public:
    ScratchCardPage() = delete;
    static void Build(engine::GameObject* root);
};
