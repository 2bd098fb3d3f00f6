// Local notifications: channels, a schedule of notifications (fire time, text, icon, channel)
// and cancelling all of them. The desktop stand-in keeps the schedule in `notifications.json`
// in the data folder, rewritten whole (a temporary file renamed over the old one) after every
// change, so the file is always a complete schedule.
#pragma once

#include <string>
#include <vector>

#include "engine/time/Clock.h"

namespace engine {

class Notifications {
  public:
    static constexpr const char* kFileName = "notifications.json";

    enum class Importance { Low, Default, High };
    struct Channel {
        std::string id, name, description;
        Importance importance = Importance::Default;
    };
    struct Scheduled {
        DateTime fireTime;  // local time
        std::string text, largeIcon, channel;
    };

    // A channel registered again with the same id replaces the first.
    static void RegisterChannel(Channel channel);
    static const std::vector<Channel>& channels();
    // False (nothing scheduled) for a channel that is not registered.
    static bool Schedule(Scheduled notification);
    static void CancelAll();
    static const std::vector<Scheduled>& scheduled();

    // "YYYY-MM-DDThh:mm:ss", as the file and the state dump write it.
    static std::string TimeText(const DateTime& t);

    // Back to nothing registered or scheduled; the file is left as it is (tests).
    static void Reset();
};

}  // namespace engine
