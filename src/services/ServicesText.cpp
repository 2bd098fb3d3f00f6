// The services' text helpers (see ServicesText.h).
#include "services/ServicesText.h"

#include "engine/core/GameObject.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

using namespace engine;

const std::string& ServicesText::Pick(const std::vector<std::string>& texts) {
    return CurrentLanguage::Of(texts);
}

// The text is set before the font is looked up, so a language without a font entry, or with a null
// one, still shows its text in the label's present font.
void ServicesText::Show(const Ref<Label>& label, const std::vector<std::string>& texts, Font font) {
    Label* l = label.get();
    if (!l) return;
    l->text = Pick(texts);
    const auto& fonts = font == Font::A ? AllLanguages::listFontLangA() : AllLanguages::listFontLangB();
    if (const FontPtr* f = CurrentLanguage::Entry(fonts); f && *f) l->font = *f;
}

void ServicesText::ShowText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.get()) l->text = text;
}

// Lets callers pass optional scene references without testing them first.
void ServicesText::SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}
