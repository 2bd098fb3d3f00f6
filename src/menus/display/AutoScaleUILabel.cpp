// A label's background that grows with its text (see AutoScaleUILabel.h).
#include "menus/display/AutoScaleUILabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Characters, not bytes: a multi-byte letter counts once.
size_t CountCharacters(const std::string& text) {
    // In UTF-8 the bytes after a letter's first have the form 10xxxxxx and are skipped: "é" is C3
    // A9, of which only C3 counts.
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void AutoScaleUILabel::Awake() {
    myText = GetComponent<Label>();
    auto* own = GetComponent<RectTransform>();
    // The margin between the two widths is measured once, before Update changes either; it stays 0
    // if a rectangle is missing.
    if (RectTransform* back = background.get(); back && own)
        deltaWidth = back->sizeDelta.x - own->sizeDelta.x;
}

void AutoScaleUILabel::Update() {
    RectTransform* back = background.get();
    Label* label = myText.get();
    auto* own = GetComponent<RectTransform>();
    if (!back || !label || !own) return;
    // With the default widths, five characters give 100 + 7 * 5 = 135; with a margin of 20 the
    // label becomes 115 wide. Its height is taken from the background.
    back->sizeDelta.x = widthStart + widthPerUnit * static_cast<float>(CountCharacters(label->text));
    own->sizeDelta = {back->sizeDelta.x - deltaWidth, back->sizeDelta.y};
}
