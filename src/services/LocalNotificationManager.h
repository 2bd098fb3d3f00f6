// LocalNotificationManager: schedules the game's local notifications at each start while they
// are on: reminders some days ahead at set times, each with a message drawn at random, and a
// special message on one weekday over the next 18 days. The settings box switches them off
// (cancelling everything) and on again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "services/Notification.h"
#include "services/NotificationAlert.h"
#include "services/SpecialNotificationTime.h"
#include "services/WeekDay.h"

class LocalNotificationManager : public engine::Behaviour<LocalNotificationManager> {
  public:
    static inline engine::Ref<LocalNotificationManager> Instance;

    static constexpr const char* kChannelId = "channelMirabo";
    static constexpr const char* kChannelDescription = "notificationsMirabo";
    static constexpr const char* kLargeIcon = "largeicon";
    static constexpr const char* kLollipop = "\xF0\x9F\x8D\xAD";
    // Times nearer than this are not worth a notification.
    static constexpr int kMinSecondsAhead = 3600;
    static constexpr int kSpecialDays = 18;

    std::vector<Notification> notifications;
    std::vector<NotificationAlert> notificationAfterDays;
    Notification specialNotification;
    WeekDay specialNotificationDay = WeekDay::Saturday;
    SpecialNotificationTime specialNotificationTime;
    std::string notificationsStatus = "NotificationsStatus";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Whether the player has notifications on.
    bool NotificationsStatus() const;
    void EnableNotifications();
    void DisableNotifictions();
    void ClearAllNotifications();
    // False when the time is too close or the system refused it.
    bool SetNotification(const engine::DateTime& time, const Notification& message);

    engine::Routine InitNotifications(float delay);
    engine::Routine InitSpecialNotifications(float delay);

    static void BindOperations(engine::Operations<LocalNotificationManager>& ops) {
        ops.Bind("EnableNotifications", &LocalNotificationManager::EnableNotifications);
        ops.Bind("DisableNotifictions", &LocalNotificationManager::DisableNotifictions);
        ops.Bind("ClearAllNotifications", &LocalNotificationManager::ClearAllNotifications);
    }

  private:
    void RegisterChannel();
    void StartRoutines();
    void StoreStatus(int status);

    Notification notification;
    bool duplicate_ = false;
};
