// How the services' widgets show an interface text: the current language's entry of a text
// list, in that language's font A or B.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace ServicesText {

enum class Font { A, B };

const std::string& Pick(const std::vector<std::string>& texts);
// Sets the label's text (and the language's font, when the table has one); an empty label is skipped.
void Show(const engine::Ref<engine::Label>& label, const std::vector<std::string>& texts, Font font);
void ShowText(const engine::Ref<engine::Label>& label, const std::string& text);
// Shows or hides an object when there is one.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

}  // namespace ServicesText
