// Texts and fonts of the current language (see MessageTexts.h).
#include "texts/MessageTexts.h"

#include "engine/ui/Label.h"
#include "texts/AllLanguages.h"
#include "texts/CurrentLanguage.h"

// Picks texts and fonts for the current language and writes them into labels, leaving the index
// check and the fallback to the first entry to CurrentLanguage.
const std::string& MessageTexts::Of(const std::vector<std::string>& list) {
    return CurrentLanguage::Of(list);
}

engine::FontPtr MessageTexts::FontA() {
    const engine::FontPtr* font = CurrentLanguage::EntryOrFirst(AllLanguages::listFontLangA());
    // An empty font list gives a null font, which Set and SetFont ignore.
    return font ? *font : nullptr;
}

engine::FontPtr MessageTexts::FontB() {
    const engine::FontPtr* font = CurrentLanguage::EntryOrFirst(AllLanguages::listFontLangB());
    return font ? *font : nullptr;
}

void MessageTexts::Set(const engine::Ref<engine::Label>& label, const std::vector<std::string>& text,
                       const engine::FontPtr& font) {
    engine::Label* l = label.get();
    if (!l) return;
    l->text = Of(text);
    // The text is replaced either way; a null font keeps the label's present one.
    if (font) l->font = font;
}

void MessageTexts::SetFont(const engine::Ref<engine::Label>& label, const engine::FontPtr& font) {
    if (engine::Label* l = label.get(); l && font) l->font = font;
}
