// BonusBackdrop: the full-screen picture that covers the view while the run switches between the
// normal track and the bonus road or the temple. It sits on the backdrop panel beside its
// animator and fades the panel (its canvas group) with the animator's state; the closing state's end hides
// the panel. The static helpers are how the scenes drive it and ask whether the view is covered.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

class BonusBackdrop : public engine::Behaviour<BonusBackdrop> {
  public:
    // The animator's states: hidden, coming in, covering the view, going away.
    static constexpr std::string_view kIdle = "BGEffectBonusRoadIdle";
    static constexpr std::string_view kOpen = "BGEffectBonusRoadOpen";
    static constexpr std::string_view kShow = "BGEffectBonusRoadShow";
    static constexpr std::string_view kClose = "BGEffectBonusRoadClose";

    static void BindOperations(engine::Operations<BonusBackdrop>& ops);

    void Update() override;
    // The closing state's last event.
    void HideBackdrop();

    // Shows the backdrop object (its animator starts hidden).
    static void Show();
    // Fires an animator trigger on it ("TriOpen", "TriClose").
    static void Trigger(std::string_view name);
    // Whether the backdrop covers the view; for one waiting for it: a backdrop hidden or going
    // away is brought in again. A scene without a backdrop, or a backdrop without an animator,
    // counts as covered at once (with a warning), so no switch waits for ever.
    static bool Covered();
};
