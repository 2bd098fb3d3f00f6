// A label shrunk to fit (see LabelBestFit.h).
#include "menus/display/LabelBestFit.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/RichText.h"

using namespace engine;

namespace {

// Scripts written without spaces break between any two characters; there a whole line is no
// word that must stay in one piece.
bool BreaksAnywhere(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xE3 && c <= 0xED) return true;  // U+3000 to U+DFFF: kana, CJK, hangul
    }
    return false;
}

constexpr size_t kLongestWord = 10;

size_t Letters(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

}  // namespace

void LabelBestFit::Awake() {
    if (maxSize == 0)
        if (auto* label = GetComponent<Label>()) maxSize = label->fontSize;
}

bool LabelBestFit::Fits() const {
    auto* label = GetComponent<Label>();
    auto* rt = GetComponent<RectTransform>();
    if (!label || !rt) return true;
    const Rect r = rt->rect();
    if (label->preferredHeight() > r.height + 0.5f) return false;
    Label& l = *label;
    const std::string whole = l.text;
    const std::vector<std::string> words = Words(RichText::Parse(whole).plain);
    // Scripts without spaces may break between any two letters, and the layout does so even
    // inside a short word set off by spaces: a caption of a few such words stays on one line;
    // longer texts of them are running text that may break anywhere.
    if (BreaksAnywhere(whole)) {
        bool caption = words.size() <= 3 && whole.find('\n') == std::string::npos;
        for (const std::string& word : words) caption = caption && Letters(word) <= kLongestWord;
        return !caption || l.preferredWidth() <= r.width + 0.5f;
    }
    bool fits = true;
    for (const std::string& word : words) {
        l.text = word;
        if (l.preferredWidth() > r.width + 0.5f) {
            fits = false;
            break;
        }
    }
    l.text = whole;
    return fits;
}

void LabelBestFit::Fit() {
    auto* label = GetComponent<Label>();
    auto* rt = GetComponent<RectTransform>();
    if (!label || !rt) return;
    if (maxSize == 0) maxSize = label->fontSize;
    const Rect r = rt->rect();
    fittedText_ = label->text;
    fittedFont_ = label->font;
    fittedW_ = r.width;
    fittedH_ = r.height;
    if (r.width <= 0 || r.height <= 0) return;
    for (int size = maxSize; size >= minSize; --size) {
        label->fontSize = size;
        if (Fits()) return;
    }
}

void LabelBestFit::LateUpdate() {
    auto* label = GetComponent<Label>();
    auto* rt = GetComponent<RectTransform>();
    if (!label || !rt) return;
    const Rect r = rt->rect();
    if (label->text == fittedText_ && label->font == fittedFont_ && r.width == fittedW_ &&
        r.height == fittedH_)
        return;
    Fit();
}
