// MenuBoxes: the menu's three small boxes as the scene places them: the rate box, the share box
// and the invitation box, each a title, a note and one action button, closed until opened.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MenuBoxes {
  public:
    MenuBoxes() = delete;
    // With `root`, each is built into that box root instead of a new object under `parent`.
    static engine::GameObject* BuildRate(engine::Transform* parent, engine::GameObject* root = nullptr);
    static engine::GameObject* BuildShare(engine::Transform* parent, engine::GameObject* root = nullptr);
    static engine::GameObject* BuildInvite(engine::Transform* parent, engine::GameObject* root = nullptr);
};
