// A language picker row's button (see ButtonLanguage.h).
#include "menus/boxes/ButtonLanguage.h"

#include "engine/core/GameObject.h"

using namespace engine;

void ButtonLanguage::ClickButton() {
    if (GameObject* box = listLanguageBox.get()) box->SendMessage("ChangeLanguage", indexLang);
}
