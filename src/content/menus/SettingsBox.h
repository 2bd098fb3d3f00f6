// SettingsBox: the settings box of the main page as the scene places it: one row per setting
// (caption, value button), the sensitivity slider, the privacy page and quit buttons, closed
// until the main page opens it.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SettingsBox {
  public:
    SettingsBox() = delete;
    // `world` holds the curved-world object ("CurvedWorld") and the scenery planes' controller.
    // With `root`, the box is built into that box root instead of a new object under `parent`.
    static engine::GameObject* Build(engine::Transform* parent, engine::GameObject* world,
                                     engine::GameObject* root = nullptr);
    // The language picker the language row opens.
    static void SetPicker(engine::GameObject* box, engine::GameObject* picker);
};
