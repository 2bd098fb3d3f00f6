// A button's enabled and disabled look (see ButtonStatus.h).
#include "state/ButtonStatus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

void ButtonStatus::Enable() {
    Apply(true);
}

void ButtonStatus::Disable() {
    Apply(false);
}

// The button is looked up on this same object, while the background, text and icon are references;
// any of them may be missing.
void ButtonStatus::Apply(bool on) {
    if (auto* button = GetComponent<Button>()) button->interactable = on;
    if (Image* background = myBackground.get())
        background->color = on ? enableColorBackground : disableColorBackground;
    const Color text = on ? enableColorText : disableColorText;
    if (Label* label = myText.get()) label->color = text;
    // The icon has no colour of its own and follows the text.
    if (Image* icon = myIcon.get()) icon->color = text;
}
