// Notification: one message the notification scheduler may send.
#pragma once

#include <string>

struct Notification {
    std::string message;
};
