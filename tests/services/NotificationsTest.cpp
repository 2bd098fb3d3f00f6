// The local notification scheduler: which reminders and specials land when, the switch of
// the settings box, and the schedule file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ServicesTest.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "services/LocalNotificationManager.h"

using namespace engine;

namespace {

// Every schedule test follows the same path: MakeManager builds a configured scheduler, Play lets
// it run, and the result is read back from the static Notifications list and the stored
// "NotificationsStatus". The tests therefore depend on order, because nothing may be expected in
// the list before Play. The expected dates count from a test clock of Tuesday 2024-03-05 10:00,
// unless a test sets `now` first.
class NotificationsTest : public ServicesTest {
  protected:
    // The fields are filled after AddComponent, which works because the schedule is built only
    // once Play runs. Call this before Play, or the scheduler runs without its texts and times.
    LocalNotificationManager* MakeManager(std::vector<NotificationAlert> alerts, WeekDay day, int hour) {
        auto* m = GameObject::Create("LocalNotificationManager")->AddComponent<LocalNotificationManager>();
        m->notifications = {{"Come back"}, {"Run again"}};
        m->notificationAfterDays = std::move(alerts);
        m->specialNotification = {"Special"};
        m->specialNotificationDay = day;
        m->specialNotificationTime = {hour, 0};
        return m;
    }
    // The scheduled times, as the file writes them.
    static std::vector<std::string> Times() {
        std::vector<std::string> out;
        // The list's own order is kept, not the order of firing, so the comparisons below also pin
        // which notification was scheduled first.
        for (const auto& n : Notifications::scheduled()) out.push_back(Notifications::TimeText(n.fireTime));
        return out;
    }
};

TEST_F(NotificationsTest, WeekDaysCountFromMonday) {
    // The cases cover both ends of the week, a leap day and a date in another year, so a wrong
    // offset or a missed leap day shows up.
    const std::pair<DateTime, WeekDay> cases[] = {
        {{2024, 3, 4}, WeekDay::Monday},   {{2024, 3, 5}, WeekDay::Tuesday},
        {{2024, 3, 9}, WeekDay::Saturday}, {{2024, 3, 10}, WeekDay::Sunday},
        {{2000, 1, 1}, WeekDay::Saturday}, {{2024, 2, 29}, WeekDay::Thursday},
    };
    for (auto [date, day] : cases) EXPECT_EQ(WeekDayOf(date), day) << date.ToString();
}

TEST_F(NotificationsTest, AStartSchedulesTheRemindersAndTheSpecialOnItsWeekday) {
    // Tuesday 10:00: tomorrow's 18:00 is kept, today's 10:30 is too near, the special lands on
    // this Tuesday (two hours ahead) and the two Tuesdays after.
    MakeManager({{1, 18, 0}, {0, 10, 30}}, WeekDay::Tuesday, 12);
    Play(1.2);
    // The reminder comes first although the special on the 5th fires earlier: reminders are
    // scheduled before specials. {1, 18, 0} means one day on at 18:00, so the 5th becomes the 6th,
    // and the specials follow in steps of seven days: 5, 12, 19.
    EXPECT_EQ(Times(), (std::vector<std::string>{"2024-03-06T18:00:00", "2024-03-05T12:00:00",
                                                 "2024-03-12T12:00:00", "2024-03-19T12:00:00"}));
    for (const auto& n : Notifications::scheduled()) {
        EXPECT_EQ(n.channel, "channelMirabo");
        EXPECT_EQ(n.largeIcon, "largeicon");
        // The ending is a single character of four UTF-8 bytes, so the last four bytes of the text
        // are compared.
        EXPECT_EQ(n.text.substr(n.text.size() - 4), "\xF0\x9F\x8D\xAD");
    }
    // The fallback of -9 is never a real status, so a key that was not written cannot pass for a
    // stored value.
    EXPECT_EQ(Settings::GetInt("NotificationsStatus", -9), 1);
    ASSERT_EQ(Notifications::channels().size(), 1u);
    EXPECT_EQ(Notifications::channels()[0].importance, Notifications::Importance::High);
}

TEST_F(NotificationsTest, ASpecialLessThanAnHourAheadIsSkippedToday) {
    // At 11:30 the 12:00 special is only 30 minutes away. Today's date drops out and no third
    // Tuesday is added in its place, leaving the 12th and the 19th.
    now = DateTime(2024, 3, 5, 11, 30, 0);  // Tuesday, the special at 12:00
    MakeManager({}, WeekDay::Tuesday, 12);
    Play(1.2);
    EXPECT_EQ(Times(), (std::vector<std::string>{"2024-03-12T12:00:00", "2024-03-19T12:00:00"}));
    EXPECT_EQ(Settings::GetInt("NotificationsStatus", -9), 0) << "no reminders: the status stays 0";
}

TEST_F(NotificationsTest, TheSwitchCancelsEverythingAndSchedulesAfreshWhenOnAgain) {
    auto* m = MakeManager({{1, 18, 0}}, WeekDay::Friday, 9);
    Play(1.2);
    const size_t scheduled = Notifications::scheduled().size();
    ASSERT_GT(scheduled, 0u);
    m->DisableNotifictions();
    EXPECT_TRUE(Notifications::scheduled().empty());
    // The fallback here is 0, so reading -1 proves that switching off was stored.
    EXPECT_EQ(Settings::GetInt("NotificationsStatus", 0), -1);
    EXPECT_FALSE(m->NotificationsStatus());
    m->EnableNotifications();
    // Switching on stores 0, not 1. The new schedule is looked for only after the next Play.
    EXPECT_EQ(Settings::GetInt("NotificationsStatus", -9), 0);
    Play(1.2);
    EXPECT_EQ(Notifications::scheduled().size(), scheduled);
    // Scheduling a second time must reuse the registered channel, not add a duplicate.
    EXPECT_EQ(Notifications::channels().size(), 1u);

    // Off, a start schedules nothing.
    m->DisableNotifictions();
    // The old scheduler has to be gone before the next one is made. Otherwise the new one would
    // count as a second instance and remove itself, and the empty list would prove nothing about
    // the stored -1.
    Destroy(m->gameObject());
    Play(0.1);
    MakeManager({{1, 18, 0}}, WeekDay::Friday, 9);
    Play(1.2);
    EXPECT_TRUE(Notifications::scheduled().empty());
}

TEST_F(NotificationsTest, ASecondSchedulerRemovesItself) {
    auto* first = MakeManager({{1, 18, 0}}, WeekDay::Friday, 9);
    // Held by Ref because this object destroys itself during Play; the Ref then tests false where
    // a raw pointer would dangle.
    Ref<LocalNotificationManager> second = MakeManager({{2, 18, 0}}, WeekDay::Friday, 9);
    Play(1.2);
    EXPECT_EQ(LocalNotificationManager::Instance.get(), first);
    EXPECT_FALSE(second);
    // The second scheduler's reminder would fall on the 7th, so the 6th shows that the first one's
    // settings were used.
    EXPECT_EQ(Times().front(), "2024-03-06T18:00:00");
}

TEST_F(NotificationsTest, TheFileAlwaysHoldsTheWholeSchedule) {
    // The process id keeps test processes running at the same time out of each other's folders.
    const auto folder =
        std::filesystem::temp_directory_path() / ("er-notifications-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The data path is shared by the whole process, so the old value is kept here and put back at
    // the end.
    const std::string saved = Application::dataPath();
    Application::SetDataPath(folder.string());
    MakeManager({{1, 18, 0}}, WeekDay::Friday, 9);
    Play(1.2);
    std::ifstream in(folder / Notifications::kFileName);
    // With the last argument false, a broken file gives a discarded value instead of an exception,
    // and the next line can report it.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    ASSERT_EQ(j["scheduled"].size(), Notifications::scheduled().size());
    EXPECT_EQ(j["scheduled"][0]["time"], "2024-03-06T18:00:00");
    EXPECT_EQ(j["scheduled"][0]["channel"], "channelMirabo");
    EXPECT_FALSE(std::filesystem::exists(folder / "notifications.json.tmp"));
    Notifications::CancelAll();
    // Cancelling leaves a readable file with an empty list. This parse throws on a missing or
    // broken file, so the file has to be there.
    std::ifstream again(folder / Notifications::kFileName);
    EXPECT_TRUE(nlohmann::json::parse(again)["scheduled"].empty());
    Application::SetDataPath(saved);
    std::filesystem::remove_all(folder);
}

}  // namespace
