// NotificationAlert: one reminder, `day` days ahead of today at hour:minute.
#pragma once

struct NotificationAlert {
    int day = 0;
    int hour = 0;
    int minute = 0;
};
