// The week widget (see UpdateWeekTime.h).
#include "online/pages/UpdateWeekTime.h"

#include "online/pages/PageAchievement.h"

// Copies the week and the remaining time from PageAchievement into two labels, at once and then
// every second while enabled; without that page the labels keep their text.
void UpdateWeekTime::OnEnable() {
    UpdateTime();
    InvokeRepeating("UpdateTime", 1, 1);
}

void UpdateWeekTime::OnDisable() {
    CancelInvoke("UpdateTime");
}

void UpdateWeekTime::UpdateTime() {
    PageAchievement* page = PageAchievement::Find();
    if (!page) return;
    if (engine::Label* l = textWeek.get()) l->text = page->GetInfoWeek();
    if (engine::Label* l = textTimeLeft.get()) l->text = page->GetInfoTimeLeft();
}
