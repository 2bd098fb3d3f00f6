// The services' sections of the state dump (see ServicesDump.h).
#include "services/ServicesDump.h"

#include <nlohmann/json.hpp>

#include "engine/core/StateDump.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/RewardedVideos.h"
#include "services/CorvanController.h"

using namespace engine;

// Registers one callback per section. Each reads the services' state when it is called, so the
// dump holds the values of that moment, not those at registration.
void ServicesDump::Register() {
    StateDump::Register("ads", [](nlohmann::json& j) {
        const RewardedVideos::Counters& c = RewardedVideos::counters();
        j["ads"] = {{"mode", RewardedVideos::ModeName(RewardedVideos::mode())},
                    {"requests", c.requests},
                    {"loaded", c.loaded},
                    {"shown", c.shown},
                    {"earned", c.earned},
                    {"closed", c.closed},
                    {"openFailed", c.openFailed},
                    {"lastChoice", CorvanController::lastChoice}};
    });
    StateDump::Register("notifications", [](nlohmann::json& j) {
        // Made an array explicitly, so an empty schedule is written as [] and not as null.
        auto list = nlohmann::json::array();
        for (const Notifications::Scheduled& n : Notifications::scheduled())
            list.push_back(
                {{"time", Notifications::TimeText(n.fireTime)}, {"text", n.text}, {"channel", n.channel}});
        // The double braces make an object with one key; a single pair of braces would make a
        // two-element array.
        j["notifications"] = {{"scheduled", list}};
    });
}
