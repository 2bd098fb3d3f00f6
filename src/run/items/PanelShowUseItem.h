// PanelShowUseItem: one HUD slot of a timed power-up. It draws the power-up's duration, counts
// it down in fixed steps (flights in every step, the others only in play and outside a flight),
// empties its bar, ends the power-up when the time is up and closes, letting the slots above it
// in its column drop one row.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "run/items/TypeItems.h"

namespace engine {
class Image;
}

class PanelShowUseItem : public engine::Behaviour<PanelShowUseItem> {
  public:
    // Even: left column, odd: right column; the row is numberSlot / 2.
    int numberSlot = 0;
    TypeItems codeItemNow = TypeItems::coin;
    engine::Vector2 timeUseItem{0, 0};

    static void BindOperations(engine::Operations<PanelShowUseItem>& ops);
    void Start() override;
    void FixedUpdate() override;

    // Draws a new duration from the range and counts from the start again.
    void ResetTime(engine::Vector2 newTime);
    // Ends the slot at the next fixed step; the power-up's effect ends only with true.
    void RemovePanel(bool handleContentInput);
    void SetClosePanel();
    // The time is up and the slot is not closing yet.
    bool LastTime() const;
    void DestroyPanel();

    int TotalTime() const { return totalTime; }
    int RunTimeCool() const { return runTimeCool; }
    int StepsLeft() const { return totalTime > runTimeCool ? totalTime - runTimeCool : 0; }
    bool RemovingPanel() const { return removingPanel; }

    // Whether a slot of this kind counts in the current fixed step.
    static bool CountsNow(TypeItems kind);
    // A flight's slot (its life is the flight's length).
    static bool IsFlight(TypeItems kind);
    // Seconds drawn into whole seconds, halves to the even neighbour.
    static int WholeSeconds(float seconds);

  private:
    int totalTime = 0;
    int runTimeCool = 0;
    engine::Ref<engine::Image> imgProgressBar;
    bool handleContent = true;
    bool finishNormal = true;
    bool removingPanel = false;

    void EndContent();
    void PushSlot();
};
