// A menu counter (see TotalsLabel.h).
#include "menus/display/TotalsLabel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "state/Modules.h"

// Enabling writes the label unconditionally, while later frames rewrite it only when the chosen
// total differs from the last one shown.
void TotalsLabel::OnEnable() {
    Show(true);
}

void TotalsLabel::Update() {
    Show(false);
}

void TotalsLabel::Show(bool always) {
    const int value = total == Total::Coins  ? Modules::totalCoin
                      : total == Total::Keys ? Modules::totalKey
                                             : Modules::totalSkis;
    // The forced pass also replaces any text the label was given while this component was
    // disabled.
    if (!always && value == shown_) return;
    shown_ = value;
    if (auto* label = GetComponent<engine::Label>()) label->text = std::to_string(value);
}
