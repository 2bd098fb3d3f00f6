// MessageListLanguage: the language picker box opened from the settings box. Each opening
// lists one row per offered language, each name drawn in its own language's font; a tap on a
// row switches the game's language, stores it and refreshes the settings box, the pause box
// and the main page before the picker closes. The back key closes it too.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class MessageListLanguage : public engine::Behaviour<MessageListLanguage> {
  public:
    engine::Ref<engine::GameObject> settingBox;
    engine::Ref<engine::GameObject> pauseBox;
    // Holds the row template, a child named "Item", and the rows copied from it.
    engine::Ref<engine::GameObject> contentList;
    engine::Ref<engine::Label> textTitle;

    // Fills the picker: the title, then the rows (copies of an earlier opening are removed).
    void StartShowMessage();
    // Switches to a language, stores the choice, refreshes the open pages and closes.
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();

    void Update() override;

    static void BindOperations(engine::Operations<MessageListLanguage>& ops) {
        ops.Bind("StartShowMessage", &MessageListLanguage::StartShowMessage);
        ops.Bind("ChangeLanguage", &MessageListLanguage::ChangeLanguage);
        ops.Bind("CloseListLanguage", &MessageListLanguage::CloseListLanguage);
    }

  private:
    void FillRow(engine::GameObject* row, int i);
};
