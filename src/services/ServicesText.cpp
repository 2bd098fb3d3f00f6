// The services' text helpers (see ServicesText.h).
#include "services/ServicesText.h"

#include "engine/core/GameObject.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"

using namespace engine;

const std::string& ServicesText::Pick(const std::vector<std::string>& texts) {
    static const std::string empty;
    if (texts.empty()) return empty;
    const int i = Modules::indexLanguage;
    return i >= 0 && i < static_cast<int>(texts.size()) ? texts[i] : texts[0];
}

void ServicesText::Show(const Ref<Label>& label, const std::vector<std::string>& texts, Font font) {
    Label* l = label.get();
    if (!l) return;
    l->text = Pick(texts);
    const auto& fonts = font == Font::A ? AllLanguages::listFontLangA() : AllLanguages::listFontLangB();
    const int i = Modules::indexLanguage;
    if (i >= 0 && i < static_cast<int>(fonts.size()) && fonts[i]) l->font = fonts[i];
}

void ServicesText::ShowText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.get()) l->text = text;
}

void ServicesText::SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}
