// MessageTexts: the current language's entry of a text list and of the font lists, as the
// menu's boxes and pages fill their labels.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

class MessageTexts {
  public:
    MessageTexts() = delete;

    // The entry at Modules.indexLanguage (the first when the index is outside the list).
    static const std::string& Of(const std::vector<std::string>& list);
    static engine::FontPtr FontA();
    static engine::FontPtr FontB();
    // Sets a label's text and font when the label is there.
    static void Set(const engine::Ref<engine::Label>& label, const std::vector<std::string>& text,
                    const engine::FontPtr& font);
    static void SetFont(const engine::Ref<engine::Label>& label, const engine::FontPtr& font);
};
