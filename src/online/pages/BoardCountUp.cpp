// The board pages' count-up of a number (see BoardCountUp.h).
#include "online/pages/BoardCountUp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "menus/display/EffectUpScore.h"

// Hands the value to the label's EffectUpScore as a float, or writes its digits at once where
// there is none; a null label is skipped.
void BoardCountUp::Show(const engine::Ref<engine::Label>& label, long long value) {
    engine::Label* l = label.get();
    if (!l) return;
    if (auto* effect = l->GetComponent<EffectUpScore>())
        effect->StartEffect(static_cast<float>(value));
    else
        l->text = std::to_string(value);
}
