// SpecialNotificationTime: the time of day of the weekly special notification.
#pragma once

struct SpecialNotificationTime {
    int hour = 0;
    int minute = 0;
};
