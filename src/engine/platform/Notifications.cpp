// Local notifications and their file (see Notifications.h).
#include "engine/platform/Notifications.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SafeFile.h"

namespace engine {

namespace {

// Scheduled entries name their channel by id, not by pointer or index, so the channel list can
// change without touching them.
struct State {
    std::vector<Notifications::Channel> channels;
    std::vector<Notifications::Scheduled> scheduled;
};
State& S() {
    static State s;
    return s;
}

const char* ImportanceName(Notifications::Importance i) {
    switch (i) {
        case Notifications::Importance::Low:
            return "low";
        case Notifications::Importance::High:
            return "high";
        // Covers Default and also a value outside the enum, so a string always comes back.
        default:
            return "default";
    }
}

// The whole schedule, written beside the old file and renamed over it: a reader (or a crash)
// sees the old schedule or the new one, never half of one.
void WriteFile() {
    const std::string& folder = Application::dataPath();
    // With no data folder set, the schedule lives in memory only and nothing is reported.
    if (folder.empty()) return;
    nlohmann::json j;
    j["channels"] = nlohmann::json::array();
    for (const auto& c : S().channels)
        j["channels"].push_back({{"id", c.id},
                                 {"name", c.name},
                                 {"description", c.description},
                                 {"importance", ImportanceName(c.importance)}});
    j["scheduled"] = nlohmann::json::array();
    for (const auto& n : S().scheduled)
        j["scheduled"].push_back({{"time", Notifications::TimeText(n.fireTime)},
                                  {"text", n.text},
                                  {"channel", n.channel},
                                  {"largeIcon", n.largeIcon}});
    const std::string text = j.dump(2) + "\n";
    const std::string path = folder + "/" + Notifications::kFileName;
    std::string error;
    // A failed write is only logged. The lists in memory keep the change, and the next change
    // writes them whole again.
    if (!SafeFile::Replace(path, text, &error)) Debug::LogWarning("notifications: " + error);
}

}  // namespace

void Notifications::RegisterChannel(Channel channel) {
    for (auto& c : S().channels) {
        if (c.id == channel.id) {
            // The replacement keeps the channel's place in the list and leaves its scheduled
            // notifications alone. Returning here keeps the id from being added a second time
            // below.
            c = std::move(channel);
            WriteFile();
            return;
        }
    }
    S().channels.push_back(std::move(channel));
    WriteFile();
}

const std::vector<Notifications::Channel>& Notifications::channels() {
    return S().channels;
}

bool Notifications::Schedule(Scheduled notification) {
    bool known = false;
    // The channel must be registered first; the check runs before the push, so a refused
    // notification changes neither the list nor the file.
    for (const auto& c : S().channels) known = known || c.id == notification.channel;
    if (!known) {
        Debug::LogWarning("notifications: no channel \"" + notification.channel + "\"");
        return false;
    }
    S().scheduled.push_back(std::move(notification));
    WriteFile();
    return true;
}

// Clears the notifications but keeps the channels, so Schedule works again without registering
// them anew.
void Notifications::CancelAll() {
    S().scheduled.clear();
    WriteFile();
}

const std::vector<Notifications::Scheduled>& Notifications::scheduled() {
    return S().scheduled;
}

std::string Notifications::TimeText(const DateTime& t) {
    char buf[32];
    // Zero padding keeps the fields at a fixed width: month 3 becomes "03". The size passed to
    // snprintf cuts longer text off at 31 characters.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return buf;
}

void Notifications::Reset() {
    // Assigns into the same static object, so references handed out by channels() and scheduled()
    // stay valid and now show empty lists.
    S() = State{};
}

}  // namespace engine
