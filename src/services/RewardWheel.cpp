// The paced free-wheel button (see RewardWheel.h).
#include "services/RewardWheel.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "services/RewardReady.h"
#include "services/ServicesText.h"
#include "texts/AllLanguages.h"

using namespace engine;
using TextFont = ServicesText::Font;

DateTime RewardWheel::GetNext() const {
    const std::string stored = Settings::GetString(kNextTimeKey, "");
    int64_t binary = 0;
    const char* end = stored.data() + stored.size();
    auto [ptr, ec] = std::from_chars(stored.data(), end, binary);
    // Only this button writes the value; anything it cannot read counts as missing, and the
    // next claim writes it afresh.
    if (stored.empty() || ec != std::errc() || ptr != end) return Clock::Now();
    // Reads back the form StoreNextRewardTime writes with ToBinary.
    return DateTime::FromBinary(binary);
}

// With nothing stored, GetNext returns the current time, so the difference is about zero and the
// first wheel is free at once.
double RewardWheel::TimeUntilWheel() const {
    return GetNext().SecondsSince(Clock::Now());
}

bool RewardWheel::CanGetReward() const {
    return TimeUntilWheel() <= kClockSlack;
}

void RewardWheel::StoreNextRewardTime(const DateTime& time) {
    Settings::SetString(kNextTimeKey, std::to_string(time.ToBinary()));
    Settings::Save();
}

// Counted from the moment of the claim, not from the old due time, so time spent away earns no
// extra spins.
void RewardWheel::ResetNextRewardTime() {
    StoreNextRewardTime(Clock::Now()
                            .AddHours(intervalHoursWheel)
                            .AddMinutes(intervalMinutesWheel)
                            .AddSeconds(intervalSecondsWheel));
}

std::string RewardWheel::FormatWait(double seconds) {
    // Rounded up, so a wait of 29.98 s still shows 30 and the count steps by one each second.
    const int64_t whole = static_cast<int64_t>(std::max(0.0, std::ceil(seconds - kClockSlack)));
    char buf[16];
    // 3725 s gives 01:02:05; 90000 s (25 hours) gives 01:00:00, since the hours wrap at 24.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(whole / 3600 % 24),
                  static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60));
    return buf;
}

void RewardWheel::UpdateLanguage() {
    ServicesText::Show(freeWheelText, AllLanguages::freeWheelText(), TextFont::A);
    ServicesText::Show(freeSpinWheelNoteText, AllLanguages::textFreeWheelsNote(), TextFont::B);
    if (GameObject* t = text.get())
        if (auto* label = t->GetComponentInChildren<Label>(true))
            label->text = ServicesText::Pick(AllLanguages::watchAdLongText());
}

void RewardWheel::OnEnable() {
    UpdateLanguage();
    // A missing video outranks the wait: the no-connection look shows even when the wheel is due.
    // The stored due time is a clock time, so the wait runs on meanwhile.
    if (!RewardVideoReady()) {
        ServicesText::SetShown(counter, false);
        ServicesText::SetShown(videoIcon, false);
        ServicesText::SetShown(text, false);
        ServicesText::SetShown(textNoConnection, true);
        ServicesText::SetShown(iconNoConnection, true);
        if (Button* b = button.get()) b->interactable = false;
        return;
    }
    if (CanGetReward())
        ActivateButton();
    else
        ActivateCounter();
}

void RewardWheel::OnDisable() {
    // Forgets the id, so the next ActivateCounter starts a fresh count without trying to stop the
    // old one.
    counterRoutine_ = 0;
}

// Sets every part of the look, since it may follow either the countdown or the no-connection look.
void RewardWheel::ActivateButton() {
    ServicesText::SetShown(counter, false);
    ServicesText::SetShown(videoIcon, true);
    ServicesText::SetShown(text, true);
    ServicesText::SetShown(textNoConnection, false);
    ServicesText::SetShown(iconNoConnection, false);
    if (Button* b = button.get()) b->interactable = true;
    if (Animator* a = animator.get()) a->SetEnabled(true);
}

void RewardWheel::ActivateCounter() {
    if (Animator* a = animator.get()) a->SetEnabled(false);
    ServicesText::SetShown(counter, true);
    ServicesText::SetShown(videoIcon, false);
    ServicesText::SetShown(text, false);
    ServicesText::SetShown(textNoConnection, false);
    ServicesText::SetShown(iconNoConnection, false);
    if (Button* b = button.get()) b->interactable = false;
    // One count at a time: a second claim restarts it.
    if (counterRoutine_) StopRoutine(counterRoutine_);
    counterRoutine_ = StartRoutine(Counter());
}

// The time left is worked out from the stored due time on each pass, not counted down, so late
// ticks do not add up to an error.
Routine RewardWheel::Counter() {
    for (;;) {
        const double left = TimeUntilWheel();
        if (left <= kClockSlack) {
            // Cleared before the routine ends, so a later ActivateCounter does not stop a count
            // that has already finished.
            counterRoutine_ = 0;
            ActivateButton();
            co_return;
        }
        timeToReward_ = left;
        if (GameObject* c = counter.get())
            if (auto* label = c->GetComponentInChildren<Label>(true)) label->text = FormatWait(left);
        // Real time keeps the countdown going while game time is stopped.
        co_await WaitForSecondsRealtime(1);
    }
}

void RewardWheel::ButtonRewardWheelClicked() {
    // No video to show, no spin earned: the wait starts only with a video.
    if (!RewardVideoReady()) return;
    // The new due time must be stored before the count starts: Counter reads it, and with the old,
    // passed time it would finish at once and enable the button again.
    ResetNextRewardTime();
    ActivateCounter();
}
