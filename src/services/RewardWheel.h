// RewardWheel: the free-wheel button, paced by a wait (30 s unless the scene sets another)
// kept across restarts in "NextWheelRewardTime". Ready, it shows its video look; after a
// claim it counts the time down once a second; with no video ready it shows "No Connection".
// The video request itself is the reward call bound to the same button.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

class RewardWheel : public engine::Behaviour<RewardWheel> {
  public:
    static constexpr const char* kNextTimeKey = "NextWheelRewardTime";
    // The count's ticks fall on whole seconds of the clock; what is left under a millisecond
    // is the clock's rounding, not a wait.
    static constexpr double kClockSlack = 1e-3;

    engine::Ref<engine::GameObject> videoIcon, text, textNoConnection, iconNoConnection, counter;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> freeWheelText, freeSpinWheelNoteText;
    engine::Ref<engine::Animator> animator;
    int intervalHoursWheel = 0, intervalMinutesWheel = 0, intervalSecondsWheel = 30;

    void OnEnable() override;
    void OnDisable() override;

    void ButtonRewardWheelClicked();
    void UpdateLanguage();
    void ActivateButton();
    void ActivateCounter();
    engine::Routine Counter();

    bool CanGetReward() const;
    // Seconds from now to the next free wheel (negative once it is due).
    double TimeUntilWheel() const;
    engine::DateTime TimeNextWheel() const { return GetNext(); }
    // The stored next time; missing, empty or unreadable means now.
    engine::DateTime GetNext() const;
    void ResetNextRewardTime();
    void StoreNextRewardTime(const engine::DateTime& time);

    // "hh:mm:ss" of a wait in whole seconds, rounded up: its hours, minutes and seconds
    // components (whole days not shown).
    static std::string FormatWait(double seconds);
    double timeToReward() const { return timeToReward_; }

    static void BindOperations(engine::Operations<RewardWheel>& ops) {
        ops.Bind("ButtonRewardWheelClicked", &RewardWheel::ButtonRewardWheelClicked);
        ops.Bind("UpdateLanguage", &RewardWheel::UpdateLanguage);
    }

  private:
    double timeToReward_ = 0;
    engine::RoutineId counterRoutine_ = 0;
};
