// The local notification scheduler (see LocalNotificationManager.h).
#include "services/LocalNotificationManager.h"

#include "engine/core/Random.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"

using namespace engine;

void LocalNotificationManager::Awake() {
    duplicate_ = !ClaimInstance(Instance, this, false);
}

void LocalNotificationManager::OnDestroy() {
    ReleaseInstance(Instance, this);
}

// The stored status is -1 when switched off, 0 when on, and 1 once a reminder has been accepted.
// Readers test only its sign.
void LocalNotificationManager::StoreStatus(int status) {
    Settings::SetInt(notificationsStatus, status);
    Settings::Save();
}

void LocalNotificationManager::Start() {
    if (duplicate_) return;
    if (!Settings::HasKey(notificationsStatus)) StoreStatus(0);
    if (Settings::GetInt(notificationsStatus, 0) < 0) return;
    RegisterChannel();
    // Clears what an earlier start scheduled, so the routines below do not add the same reminders
    // a second time.
    Notifications::CancelAll();
    // A 1 left by an earlier start no longer holds after the cancel; InitNotifications sets it
    // again.
    StoreStatus(0);
    StartRoutines();
}

void LocalNotificationManager::RegisterChannel() {
    // Registering again replaces the channel, so every switch-on may do it.
    Notifications::RegisterChannel(
        {kChannelId, kChannelId, kChannelDescription, Notifications::Importance::High});
}

void LocalNotificationManager::StartRoutines() {
    StartRoutine(InitNotifications(0.5f));
    StartRoutine(InitSpecialNotifications(1.0f));
}

bool LocalNotificationManager::NotificationsStatus() const {
    return Settings::GetInt(notificationsStatus, 0) >= 0;
}

void LocalNotificationManager::EnableNotifications() {
    // A process that started with notifications off never registered the channel.
    RegisterChannel();
    StoreStatus(0);
    StartRoutines();
}

void LocalNotificationManager::DisableNotifictions() {
    if (!NotificationsStatus()) return;
    Notifications::CancelAll();
    StoreStatus(-1);
}

void LocalNotificationManager::ClearAllNotifications() {
    // The status is left alone, so notifications stay on and the next start schedules them again.
    Notifications::CancelAll();
}

bool LocalNotificationManager::SetNotification(const DateTime& time, const Notification& message) {
    // Whole seconds from now, negative for a time already past, so the check below refuses past
    // times too: 59 minutes 59 seconds ahead gives 3599 and is refused, a full hour gives 3600 and
    // passes.
    const int64_t secondsAhead = (time.Ticks() - Clock::Now().Ticks()) / DateTime::kTicksPerSecond;
    if (secondsAhead < kMinSecondsAhead) return false;
    return Notifications::Schedule({time, message.message + kLollipop, kLargeIcon, kChannelId});
}

Routine LocalNotificationManager::InitNotifications(float delay) {
    co_await WaitForSecondsRealtime(delay);
    // With no messages there is no valid index to draw, so the routine ends and the status stays
    // as it is.
    if (notifications.empty() || notificationAfterDays.empty()) co_return;
    bool any = false;
    for (const NotificationAlert& alert : notificationAfterDays) {
        // Counted from today's midnight, not from the present moment: at 15:00, an alert for day 0
        // at 12:00 is already past and gets refused, while day 1 at 12:00 is 21 hours ahead.
        const DateTime t =
            Clock::Now().Date().AddHours(alert.hour).AddMinutes(alert.minute).AddDays(alert.day);
        notification = notifications[Random::Range(0, static_cast<int>(notifications.size()))];
        // The |= form calls SetNotification for every alert; a short-circuiting || would stop
        // scheduling after the first success.
        any |= SetNotification(t, notification);
    }
    // "Scheduled" only when the system took at least one reminder.
    if (any) StoreStatus(1);
}

Routine LocalNotificationManager::InitSpecialNotifications(float delay) {
    co_await WaitForSecondsRealtime(delay);
    DateTime t =
        Clock::Now().Date().AddHours(specialNotificationTime.hour).AddMinutes(specialNotificationTime.minute);
    // The walk starts with today, and 18 days in a row contain a given weekday two or three times.
    // Today's match is still refused if its time is past or under an hour away.
    for (int i = 0; i < kSpecialDays; ++i) {
        if (WeekDayOf(t) == specialNotificationDay) SetNotification(t, specialNotification);
        t = t.AddDays(1);
    }
}
