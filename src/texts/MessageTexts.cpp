// Texts and fonts of the current language (see MessageTexts.h).
#include "texts/MessageTexts.h"

#include "engine/ui/Label.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"

namespace {

template <class T>
const T* EntryOf(const std::vector<T>& list) {
    const int index = Modules::indexLanguage;
    if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<size_t>(index)];
    return list.empty() ? nullptr : &list.front();
}

}  // namespace

const std::string& MessageTexts::Of(const std::vector<std::string>& list) {
    static const std::string empty;
    const std::string* entry = EntryOf(list);
    return entry ? *entry : empty;
}

engine::FontPtr MessageTexts::FontA() {
    const engine::FontPtr* font = EntryOf(AllLanguages::listFontLangA());
    return font ? *font : nullptr;
}

engine::FontPtr MessageTexts::FontB() {
    const engine::FontPtr* font = EntryOf(AllLanguages::listFontLangB());
    return font ? *font : nullptr;
}

void MessageTexts::Set(const engine::Ref<engine::Label>& label, const std::vector<std::string>& text,
                       const engine::FontPtr& font) {
    engine::Label* l = label.get();
    if (!l) return;
    l->text = Of(text);
    if (font) l->font = font;
}

void MessageTexts::SetFont(const engine::Ref<engine::Label>& label, const engine::FontPtr& font) {
    if (engine::Label* l = label.get(); l && font) l->font = font;
}
