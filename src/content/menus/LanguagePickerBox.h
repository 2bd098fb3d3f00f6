// LanguagePickerBox: builds the language picker box as the menu scene places it: a dimmed
// backdrop, a framed panel with its title, a scrolling list holding the row template "Item"
// (a flag "Avatar" and a name "Name"), a close button and the box's open and close animation.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MessageListLanguage;

class LanguagePickerBox {
  public:
    LanguagePickerBox() = delete;

    // The box under `parent` (a canvas, or a page on one), closed: inactive until the settings
    // box opens it. The boxes refreshed after a choice can also be set later on the picker.
    static MessageListLanguage* Build(engine::Transform* parent, engine::GameObject* settingBox = nullptr,
                                      engine::GameObject* pauseBox = nullptr);
};
