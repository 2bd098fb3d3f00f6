// The services as a player meets them in the shipped game: the shop's video offers under each
// behaviour of the video service, the free wheel's wait, the free-key box's one key per
// cooldown, and the notifications scheduled at each start into the data folder's file and
// cancelled by the settings box's switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/services/ServicesNotifications.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"
#include "engine/time/Clock.h"
#include "state/Modules.h"
#include "support/Scenario.h"

namespace {

constexpr int kFps = 60;

std::string At(double t, const std::string& action) {
    std::ostringstream s;
    s << t << " " << action << "\n";
    return s.str();
}

// The shop's free-stuff tab, open from `at` on.
std::string OpenFreeStuff(double at) {
    return At(at, "press ButtonShopClick") + At(at + 1, "press ButtonFreeStuffClicked");
}

bool Active(const nlohmann::json& dump, const char* page) {
    const auto& active = dump["pages"]["active"];
    return std::find(active.begin(), active.end(), page) != active.end();
}

// The label at a path (from its canvas) ending in `tail`, or null when none shows.
const nlohmann::json* LabelEndingIn(const nlohmann::json& dump, const std::string& tail) {
    for (const auto& l : dump["ui"]["labels"]) {
        const std::string path = l["path"];
        if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
            return &l;
    }
    return nullptr;
}

const nlohmann::json* ButtonAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& b : dump["ui"]["buttons"])
        if (b["path"] == path) return &b;
    return nullptr;
}

nlohmann::json ReadJson(const scenario::fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

TEST(ServicesScenarioTest, EachVideoBehaviourEndsTheShopsOfferCleanly) {
    struct Case {
        const char* mode;
        bool offered;  // the offer's button shows (else its "No Connection" note)
        int shown, earned, closed, openFailed, requests;
        int coins;  // after: a watched video's 1000 coins are paid on the box page
    };
    const Case cases[] = {
        {"earned", true, 1, 1, 1, 0, 2, 1250},      {"available", true, 1, 1, 1, 0, 2, 1250},
        {"closed-early", true, 1, 0, 1, 0, 2, 250}, {"fail-open", true, 0, 0, 0, 1, 2, 250},
        {"fail-load", false, 0, 0, 0, 0, 1, 250},   {"unavailable", false, 0, 0, 0, 0, 0, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        scenario::Folder folder;
        scenario::ReturningPlayer(folder);
        scenario::Seed(folder, [] {
            Modules::totalCoin = 250;
            Modules::SaveCoin();
        });
        // The free coins' video; with the video service's own player, closed after its end.
        std::string script = OpenFreeStuff(scenario::kMenuReady + 0.5) + At(12, "press RewardClicked");
        script += At(19, "press CloseVideo");
        // A paid prize shows on the box page; a tap there goes back to the shop.
        script += At(21, "press TapScene");
        const auto r = scenario::Play(folder, script, static_cast<int>(22 * kFps), {"--ads", c.mode});
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        const auto& ads = r.dump["ads"];
        EXPECT_EQ(ads["mode"], c.mode);
        EXPECT_EQ(ads["shown"], c.shown);
        EXPECT_EQ(ads["earned"], c.earned);
        EXPECT_EQ(ads["closed"], c.closed);
        EXPECT_EQ(ads["openFailed"], c.openFailed);
        EXPECT_EQ(ads["requests"], c.requests)
            << "a new video loads after a showing, never after a failed load";
        EXPECT_EQ(ads["lastChoice"], c.offered ? 5 : 0);
        // Back where the player was, with time running, paid once when the video was watched.
        EXPECT_EQ(r.dump["timeScale"], 1);
        EXPECT_TRUE(Active(r.dump, "containShopItem")) << r.dump["pages"].dump();
        EXPECT_EQ(r.dump["totals"]["coin"], c.coins);
        EXPECT_EQ(r.dump["pages"]["opened"]["containOpenBox"], c.earned);
        const auto* note = LabelEndingIn(r.dump, "Free5/TextNoConnection");
        EXPECT_EQ(note != nullptr, !c.offered);
    }
}

TEST(ServicesScenarioTest, TheFreeWheelWaitsThirtySecondsAfterAClaim) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    // The watched video's spin shows on the box page; a tap there goes back to the shop. The
    // wheel's button is the last of the list: the player scrolls it up before tapping it.
    const std::string script = OpenFreeStuff(scenario::kMenuReady + 0.5) + At(11, "drag 240 650 240 300 0.4") +
                               At(12, "press ButtonRewardWheelClicked") + At(21, "press TapScene");
    const std::string button = "MainCamera/PanelFreeStuff/ContentList/Free10/ButtonWatch";
    // Counting: 18.5 s after the claim, 11.5 s are left, shown as 12.
    const auto counting = scenario::Play(folder, script, static_cast<int>(30.5 * kFps), {"--ads", "earned"});
    ASSERT_EQ(counting.exitCode, 0) << counting.errors;
    const auto* counter = LabelEndingIn(counting.dump, "Free10/ButtonWatch/Counter");
    ASSERT_NE(counter, nullptr) << counting.dump["ui"].dump();
    EXPECT_EQ((*counter)["text"], "00:00:12");
    ASSERT_NE(ButtonAt(counting.dump, button), nullptr);
    EXPECT_FALSE((*ButtonAt(counting.dump, button))["interactable"]);
    EXPECT_EQ(counting.dump["ads"]["earned"], 1);
    EXPECT_EQ(counting.dump["ads"]["lastChoice"], 10);

    // The wait is kept across restarts: stored an hour ahead, the button counts it down.
    scenario::Seed(folder, [] {
        engine::Settings::SetString("NextWheelRewardTime",
                                    std::to_string(engine::Clock::Now().AddSeconds(3600).ToBinary()));
    });
    const int frames = static_cast<int>((scenario::kMenuReady + 3) * kFps);
    const auto later =
        scenario::Play(folder, OpenFreeStuff(scenario::kMenuReady + 0.5), frames, {"--ads", "earned"});
    ASSERT_EQ(later.exitCode, 0) << later.errors;
    counter = LabelEndingIn(later.dump, "Free10/ButtonWatch/Counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(std::string((*counter)["text"]).substr(0, 5), "00:59");

    // A stored time that cannot be read counts as none: the wheel is ready.
    scenario::Seed(folder, [] { engine::Settings::SetString("NextWheelRewardTime", "not a time"); });
    const auto ready =
        scenario::Play(folder, OpenFreeStuff(scenario::kMenuReady + 0.5), frames, {"--ads", "earned"});
    ASSERT_EQ(ready.exitCode, 0) << ready.errors;
    EXPECT_EQ(LabelEndingIn(ready.dump, "Free10/ButtonWatch/Counter"), nullptr);
    ASSERT_NE(ButtonAt(ready.dump, button), nullptr);
    EXPECT_TRUE((*ButtonAt(ready.dump, button))["interactable"]);
}

TEST(ServicesScenarioTest, TheFreeKeyBoxGrantsOneKeyPerCooldown) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    // The cooldown starts as the player arrives, so the first 15 s give nothing.
    scenario::Seed(folder, [] {
        Modules::totalKey = 3;
        Modules::SaveKey();
        Modules::totalSkis = 2;
        Modules::SaveSkis();
        Modules::SaveNewDateTime("GetKey");
    });
    const double open = scenario::kMenuReady + 0.5;
    std::string script = At(open, "press ButtonKeyMenuClick");
    // Too early, then several clicks once the cooldown is over, then too early again, then
    // the next cooldown's claim.
    for (double t : {11.0, 12.0, 17.0, 17.2, 17.4, 18.0, 25.0, 33.5, 33.7})
        script += At(t, "press CallReward");  // the key box's claim button
    const auto r = scenario::Play(folder, script, static_cast<int>(35 * kFps));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["totals"]["key"], 5) << "one key at 17 s and one at 33.5 s";
    EXPECT_EQ(r.dump["totals"]["skis"], 2) << "the key box grants keys only";
}

// The reminders a start schedules: four or five (this evening's only while it is more than an
// hour away) and the weekend special two or three times, each at a time of its own, all ahead of
// now, in English on the game's channel, each ending in a lollipop.
void ExpectReminders(const nlohmann::json& file) {
    ASSERT_FALSE(file.is_discarded());
    const auto& scheduled = file["scheduled"];
    EXPECT_GE(scheduled.size(), 6u) << file.dump(1);
    EXPECT_LE(scheduled.size(), 8u) << file.dump(1);
    std::vector<std::string> english = ServicesNotifications::Messages(0);
    english.push_back(ServicesNotifications::SpecialMessage(0));
    const std::string now = engine::Notifications::TimeText(engine::Clock::Now());
    std::set<std::string> times;
    for (const auto& n : scheduled) {
        EXPECT_EQ(n["channel"], "channelMirabo");
        const std::string text = n["text"], time = n["time"];
        const std::string lollipop = "\xF0\x9F\x8D\xAD";
        ASSERT_GT(text.size(), lollipop.size());
        EXPECT_EQ(text.substr(text.size() - lollipop.size()), lollipop) << text;
        const std::string words = text.substr(0, text.size() - lollipop.size());
        EXPECT_NE(std::find(english.begin(), english.end(), words), english.end()) << text;
        EXPECT_GT(time, now);  // the fixed-width text orders as the times do
        EXPECT_TRUE(times.insert(time).second) << "twice at " << time;
    }
}

TEST(ServicesScenarioTest, AStartSchedulesTheNotificationsAndTheSwitchCancelsThem) {
    scenario::Folder folder;
    scenario::ReturningPlayer(folder);
    const auto started =
        scenario::Play(folder, "# nothing\n", static_cast<int>((scenario::kMenuReady + 2) * kFps));
    ASSERT_EQ(started.exitCode, 0) << started.errors;
    const nlohmann::json file = ReadJson(folder.data() / "notifications.json");
    ExpectReminders(file);
    EXPECT_EQ(started.dump["notifications"]["scheduled"].size(), file["scheduled"].size());

    // Off in the settings box: everything is cancelled and stays so at the next start.
    std::string script = At(scenario::kMenuReady + 0.5, "press ButtonSettingClick");
    script += At(scenario::kMenuReady + 1.5, "press ButtonNotificationsClick");
    const auto off = scenario::Play(folder, script, static_cast<int>((scenario::kMenuReady + 3) * kFps));
    ASSERT_EQ(off.exitCode, 0) << off.errors;
    EXPECT_TRUE(ReadJson(folder.data() / "notifications.json")["scheduled"].empty());
    EXPECT_TRUE(off.dump["notifications"]["scheduled"].empty());
    const auto again =
        scenario::Play(folder, "# nothing\n", static_cast<int>((scenario::kMenuReady + 2) * kFps));
    EXPECT_TRUE(again.dump["notifications"]["scheduled"].empty());

    // On again in a game that started with them off: the reminders are back, and stored as on.
    const auto on = scenario::Play(folder, script, static_cast<int>((scenario::kMenuReady + 4) * kFps));
    ASSERT_EQ(on.exitCode, 0) << on.errors;
    EXPECT_EQ(on.errors.find("channel"), std::string::npos) << on.errors;
    ExpectReminders(ReadJson(folder.data() / "notifications.json"));
    int status = -2;
    scenario::Seed(folder, [&] { status = engine::Settings::GetInt("NotificationsStatus", -2); });
    EXPECT_EQ(status, 1);
}
