// A caption in the current language (see LanguageLabel.h).
#include "menus/display/LanguageLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "texts/MessageTexts.h"
#include "state/Modules.h"

// Enabling refreshes the caption, and Update compares the language index each frame, so a switch
// needs no notification.
void LanguageLabel::OnEnable() {
    Show();
}

void LanguageLabel::Update() {
    if (shownLanguage_ != Modules::indexLanguage) Show();
}

void LanguageLabel::Show() {
    // Recorded before the early return, so an object lacking a label or text getter is not retried
    // every frame.
    shownLanguage_ = Modules::indexLanguage;
    auto* label = GetComponent<engine::Label>();
    if (!label || !text) return;
    label->text = MessageTexts::Of(text());
    // A null font leaves the label's present one in place.
    if (engine::FontPtr font = bodyFont ? MessageTexts::FontB() : MessageTexts::FontA()) label->font = font;
}
