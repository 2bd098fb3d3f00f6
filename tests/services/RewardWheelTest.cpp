// The free wheel's pacing: the stored next time, its countdown and the button's looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesTest.h"
#include "engine/core/GameObject.h"
#include "engine/platform/RewardedVideos.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Label.h"
#include "services/CorvanController.h"
#include "services/MediationAdsController.h"
#include "services/RewardWheel.h"

using namespace engine;

namespace {

// Drives the free wheel through its claim, its stored next time and its countdown, and checks what
// the button's child objects show at each point. MakeWheel builds the row and wires the wheel's
// references by hand, while Services adds the two controllers and plays long enough for a video
// load to finish or fail. The tests then either move `now` themselves or hand the clock to
// simulated time, so that played frames count the wait down. What a claim leaves behind is read
// from Settings as well as from the wheel.
class RewardWheelTest : public ServicesTest {
  protected:
    RewardWheel* MakeWheel() {
        GameObject* row = GameObject::Create("Free10");
        wheel = row->AddComponent<RewardWheel>();
        GameObject* counter = GameObject::Create("Counter", row->transform());
        counterLabel = counter->AddComponent<Label>();
        wheel->counter = counter;
        wheel->textNoConnection = GameObject::Create("TextNoConnection", row->transform());
        wheel->videoIcon = GameObject::Create("Icon", row->transform());
        wheel->button = GameObject::Create("ButtonWatch", row->transform())->AddComponent<Button>();
        return wheel;
    }
    // The services, with a video loaded or with a service that never loads one.
    static void Services(bool ready) {
        // The mode is chosen before the controllers exist, so a load they start already runs under
        // it.
        RewardedVideos::SetMode(ready ? RewardedVideos::Mode::Available : RewardedVideos::Mode::FailLoad);
        GameObject::Create("CorvanController")->AddComponent<CorvanController>();
        GameObject::Create("MediationAdsController")->AddComponent<MediationAdsController>();
        Play(RewardedVideos::kLoadSeconds + 0.5);
        // A failed ASSERT leaves only this helper; the calling test still goes on.
        ASSERT_EQ(CorvanController::Instance->HasRewardedVideo(), ready);
    }
    RewardWheel* wheel = nullptr;
    Label* counterLabel = nullptr;
};

TEST_F(RewardWheelTest, AClaimWithoutAVideoStartsNoWait) {
    Services(false);
    MakeWheel();
    wheel->ButtonRewardWheelClicked();
    EXPECT_TRUE(wheel->CanGetReward()) << wheel->TimeUntilWheel();
    EXPECT_EQ(Settings::GetString(RewardWheel::kNextTimeKey, ""), "");
}

TEST_F(RewardWheelTest, UnreadableStoredTimesCountAsMissingAndTheNextClaimRewritesThem) {
    RewardWheel* w = MakeWheel();
    // Besides plain garbage, these cover trailing text, a leading space that strtoll would skip, a
    // number too large for 64 bits and a sign without digits.
    for (const char* stored : {"", "abc", "12x", " 5", "99999999999999999999999", "-"}) {
        SCOPED_TRACE(stored);
        Settings::SetString(RewardWheel::kNextTimeKey, stored);
        // A missing time reads as the present moment, which makes the wait zero and the reward
        // claimable.
        EXPECT_EQ(w->GetNext(), now);
        EXPECT_TRUE(w->CanGetReward());
    }
    w->ResetNextRewardTime();
    EXPECT_DOUBLE_EQ(w->TimeUntilWheel(), 30);
    const std::string written = Settings::GetString(RewardWheel::kNextTimeKey, "");
    // Read as a signed number, a value with its top bit set is negative, hence the minus sign.
    EXPECT_EQ(written.front(), '-') << "a local time sets the top bit";
    // Kept across a restart: a new button reads the same wait.
    GameObject::Create("Again")->AddComponent<RewardWheel>();
    // The second wheel took no part in the claim, so its 30 - 10 = 20 seconds can come only from
    // the stored time.
    now = now.AddSeconds(10);
    EXPECT_DOUBLE_EQ(GameObject::Find("Again")->GetComponent<RewardWheel>()->TimeUntilWheel(), 20);
}

TEST_F(RewardWheelTest, TheWaitShowsItsHoursMinutesAndSeconds) {
    // Parts of a second round up, so 0.2 still shows one second and zero appears only when the
    // wait is over. Whole days are dropped: 25 hours and 61 seconds leave 01:01:01.
    const std::pair<double, const char*> cases[] = {
        {30, "00:00:30"}, {29.4, "00:00:30"}, {0.2, "00:00:01"},
        {0, "00:00:00"},  {3725, "01:02:05"}, {25 * 3600 + 61, "01:01:01"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(RewardWheel::FormatWait(seconds), text) << seconds;
}

TEST_F(RewardWheelTest, AClaimCountsTheWaitDownOnceASecondAndThenTheButtonIsBack) {
    Services(true);
    MakeWheel();
    // The clock follows the played frames from here.
    Clock::UseSimulatedTime(now);
    wheel->ButtonRewardWheelClicked();
    EXPECT_EQ(counterLabel->text, "00:00:30");
    EXPECT_TRUE(wheel->counter->activeSelf());
    EXPECT_FALSE(wheel->button->interactable);
    // Each second's tick shows one second less, until the button comes back.
    std::vector<std::string> shown{counterLabel->text};
    // The limit of 31 * 60 frames is one second longer than the wait, so a counter that never
    // hides ends the loop instead of hanging the test.
    for (int frame = 0; frame < 31 * 60 && wheel->counter->activeSelf(); ++frame) {
        Play(1.0 / 60);
        if (counterLabel->text != shown.back()) shown.push_back(counterLabel->text);
    }
    // The texts run from 30 down to 1, which makes 30 entries; zero is not among them because the
    // counter hides by then.
    ASSERT_EQ(shown.size(), 30u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown.back(), "00:00:01");
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_EQ(std::stoi(shown[i - 1].substr(6)) - std::stoi(shown[i].substr(6)), 1) << shown[i];
    EXPECT_FALSE(wheel->counter->activeSelf());
    EXPECT_TRUE(wheel->button->interactable);
    EXPECT_TRUE(wheel->CanGetReward()) << wheel->TimeUntilWheel();
}

TEST_F(RewardWheelTest, WithoutAVideoTheButtonShowsNoConnection) {
    // Services is not called, so no video has been loaded. Switching the row off and on makes the
    // wheel go through being enabled again, now with its children wired.
    MakeWheel()->gameObject()->SetActive(false);
    wheel->gameObject()->SetActive(true);
    EXPECT_TRUE(wheel->textNoConnection->activeSelf());
    EXPECT_FALSE(wheel->counter->activeSelf());
    EXPECT_FALSE(wheel->videoIcon->activeSelf());
    EXPECT_FALSE(wheel->button->interactable);
}

}  // namespace
