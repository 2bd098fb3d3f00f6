// LanguageLabel: a caption of the menu that always shows its text in the current language and
// that language's title or body font, also right after the language picker switches it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class LanguageLabel : public engine::Behaviour<LanguageLabel> {
  public:
    using TextList = const std::vector<std::string>& (*)();
    TextList text = nullptr;
    bool bodyFont = false;

    void OnEnable() override;
    void Update() override;

  private:
    void Show();
    int shownLanguage_ = -1;
};
