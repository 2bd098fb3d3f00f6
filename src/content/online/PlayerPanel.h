// PlayerPanel: the player's panel on the main page's menu (avatar, name, flag and badge).
#pragma once

namespace engine {
class Transform;
}

class PlayerPanel {
  public:
    PlayerPanel() = delete;
    static void Build(engine::Transform* menu);
};
