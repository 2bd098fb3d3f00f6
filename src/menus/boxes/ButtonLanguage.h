// ButtonLanguage: one row of the language picker. Its button hands the row's language to the
// picker box by operation name, so a row works on whatever box the picker fills it for.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class ButtonLanguage : public engine::Behaviour<ButtonLanguage> {
  public:
    int indexLang = 0;
    engine::Ref<engine::GameObject> listLanguageBox;

    // Sends "ChangeLanguage" with indexLang to listLanguageBox.
    void ClickButton();

    static void BindOperations(engine::Operations<ButtonLanguage>& ops) {
        ops.Bind("ClickButton", &ButtonLanguage::ClickButton);
    }
};
