// LabelBestFit: a label whose font shrinks (never below minSize) until its text fits its
// rectangle in the current language: no word broken across lines, no line cut off. It measures
// with the real text layout, again whenever the text, the font or the rectangle changes.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

class LabelBestFit : public engine::Behaviour<LabelBestFit> {
  public:
    int maxSize = 0;  // 0: the label's size when the component first runs
    int minSize = 9;

    void Awake() override;
    void LateUpdate() override;
    // Fits now; also called by the layout checks of the content.
    void Fit();
    // Whether the text fits at the label's present size.
    bool Fits() const;

  private:
    std::string fittedText_;
    engine::FontPtr fittedFont_;
    float fittedW_ = -1, fittedH_ = -1;
};
