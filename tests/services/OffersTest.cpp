// The video offers' widgets and the coin-multiplier popup: which offer shows while a video is
// ready, and what the popup pays for the zone the arrow stops in.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "ServicesTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "services/CorvanController.h"
#include "services/GameOverOffers.h"
#include "services/MediationAdsController.h"
#include "services/PopupMultyplyCoin.h"
#include "services/RewardButtons.h"

using namespace engine;

namespace {

// These tests cover three consumers of rewarded videos. Services puts the video service into a
// known state, Row builds hidden offers, and ShownIndex reads back which one a component switched
// on. The components are mostly filled while their host is inactive, and activating the host then
// makes them choose. The popup tests need no video: they map arrow positions to multipliers and
// check the payout in Modules::totalCoin.
class OffersTest : public ServicesTest {
  protected:
    // The services with a video loaded (or, with `ready` false, a service that never loads one).
    void Services(bool ready) {
        // The mode is set before the controllers exist, so their first load already runs under it.
        // The half second beyond kLoadSeconds gives that load time to finish.
        RewardedVideos::SetMode(ready ? RewardedVideos::Mode::Available : RewardedVideos::Mode::FailLoad);
        GameObject::Create("CorvanController")->AddComponent<CorvanController>();
        GameObject::Create("MediationAdsController")->AddComponent<MediationAdsController>();
        Play(RewardedVideos::kLoadSeconds + 0.5);
        // ASSERT leaves only this helper, not the calling test, and it requires a function
        // returning void.
        ASSERT_EQ(CorvanController::Instance->HasRewardedVideo(), ready);
    }
    // The offers start hidden, so one found active later was switched on by the component under
    // test or by the test itself.
    std::vector<GameObject*> Row(GameObject* parent, int n) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(GameObject::Create("Offer", parent->transform()));
            out.back()->SetActive(false);
        }
        return out;
    }
    // Returns -1 when none is shown. It reads activeSelf, the object's own flag, so the answer
    // does not depend on whether the parent is active.
    static int ShownIndex(const std::vector<GameObject*>& row) {
        int shown = -1;
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one at a time";
                shown = static_cast<int>(i);
            }
        return shown;
    }
};

TEST_F(OffersTest, RewardButtonsStepThroughTheRowOneAtATime) {
    Services(true);
    GameObject* host = GameObject::Create("RewardButtons");
    // The host stays inactive until its list is filled, so the component first becomes active with
    // all three offers in place.
    host->SetActive(false);
    auto row = Row(host, 3);
    auto* buttons = host->AddComponent<RewardButtons>();
    for (GameObject* o : row) buttons->rewardButtons.push_back(o);
    host->SetActive(true);
    Play(0.05);
    std::vector<int> seen{ShownIndex(row)};
    for (int i = 0; i < 3; ++i) {
        buttons->UpdateButtons();
        seen.push_back(ShownIndex(row));
    }
    // Activation shows offer 0, then three updates give 1, 2 and back to 0: the step wraps at the
    // end of the row.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(OffersTest, WithoutAVideoNoOfferShows) {
    Services(false);
    GameObject* host = GameObject::Create("RewardButtons");
    host->SetActive(false);
    auto row = Row(host, 3);
    auto* buttons = host->AddComponent<RewardButtons>();
    for (GameObject* o : row) buttons->rewardButtons.push_back(o);
    // One offer is switched on beforehand, so the test proves that it gets hidden and not merely
    // that nothing was shown.
    row[0]->SetActive(true);
    host->SetActive(true);
    buttons->UpdateButtons();
    EXPECT_EQ(ShownIndex(row), -1);

    GameObject* panel = GameObject::Create("GameOverOffers");
    panel->SetActive(false);
    auto offers = Row(panel, 4);
    auto* after = panel->AddComponent<GameOverOffers>();
    for (GameObject* o : offers) after->rewardOffers.push_back(o);
    after->videoOfferCount = 3;
    // The choice is random, so a single showing would prove little; each activation makes a new
    // one.
    for (int i = 0; i < 20; ++i) {
        panel->SetActive(true);
        EXPECT_EQ(ShownIndex(offers), -1);
        panel->SetActive(false);
    }
}

TEST_F(OffersTest, AfterARunOnlyVideoOffersShowAndSometimesNone) {
    Services(true);
    GameObject* panel = GameObject::Create("GameOverOffers");
    panel->SetActive(false);
    auto offers = Row(panel, 4);
    auto* after = panel->AddComponent<GameOverOffers>();
    for (GameObject* o : offers) after->rewardOffers.push_back(o);
    after->videoOfferCount = 3;
    // From a fixed source: a draw of 0 to 9 above 5 shows none, else one of the three video
    // offers by the next draw.
    constexpr uint64_t kSeed = 424242;
    // The expected list is drawn first, then the source is reset to the same seed for the panel.
    // The match holds only if the panel draws in the same order: a first draw of 6 hides
    // everything and uses one number, while a 5 followed by a 2 shows offer 2 and uses two. One
    // extra or missing draw would shift the showings after it.
    Random::InitState(kSeed);
    std::vector<int> expected;
    for (int i = 0; i < 40; ++i) expected.push_back(Random::Range(0, 10) > 5 ? -1 : Random::Range(0, 3));
    // The seed must produce both outcomes, or one branch would go untested.
    ASSERT_NE(std::count(expected.begin(), expected.end(), -1), 0);
    ASSERT_NE(std::count(expected.begin(), expected.end(), -1), 40);
    Random::InitState(kSeed);
    for (int i = 0; i < 40; ++i) {
        panel->SetActive(true);
        EXPECT_EQ(ShownIndex(offers), expected[static_cast<size_t>(i)]) << "showing " << i;
        panel->SetActive(false);
    }
}

TEST_F(OffersTest, TheMultiplierPaysTheZoneUnderTheArrow) {
    // The rows sit on both sides of each border. The zones mirror around 0: a distance up to 46
    // gives 1, 47 to 90 gives 3, 91 to 127 gives 5, and from 128 on it is 7. So -90 is still zone
    // 2 while -91 is zone 1.
    const struct {
        float x;
        int zone, multiplier;
    } zones[] = {{-170, 0, 7}, {-128, 0, 7}, {-127, 1, 5}, {-91, 1, 5}, {-90, 2, 3},
                 {-47, 2, 3},  {-46, 3, 1},  {0, 3, 1},    {46, 3, 1},  {47, 4, 3},
                 {90, 4, 3},   {91, 5, 5},   {127, 5, 5},  {128, 6, 7}};
    GameObject* go = GameObject::Create("PopupMultyplyCoin");
    auto* popup = go->AddComponent<PopupMultyplyCoin>();
    for (const auto& z : zones) {
        EXPECT_EQ(PopupMultyplyCoin::ZoneOf(z.x), z.zone) << z.x;
        EXPECT_EQ(popup->MultiplierOfZone(z.zone), z.multiplier) << z.x;
    }
}

TEST_F(OffersTest, CollectingPaysTheExtraOnTopOfTheBaseWithinRange) {
    const struct {
        // The base amount counts as already paid, so collecting adds amount * (multiplier - 1).
        // For 100 at 7 that is 600, taking 1000 to 1600, and at 1 it adds nothing. In the last row
        // 600 would pass INT_MAX, so the total stops there.
        int coins, amount, multiplier, after;
    } cases[] = {{1000, 100, 1, 1000}, {1000, 100, 7, 1600}, {INT_MAX - 10, 100, 7, INT_MAX}};
    for (const auto& c : cases) {
        GameObject* go = GameObject::Create("PopupMultyplyCoin");
        auto* popup = go->AddComponent<PopupMultyplyCoin>();
        popup->coinsAmount = c.amount;
        // Swing until the arrow is over a zone of the wanted multiplier, then stop there.
        for (int i = 0; i < 600 && popup->currentMultiplier() != c.multiplier; ++i)
            Play(1.0 / 120, 1.0 / 120);
        // The search gives up after 600 steps of 1/120 s, or 5 s of swinging. The steps are short
        // so that the arrow does not jump over a narrow zone between two checks.
        ASSERT_EQ(popup->currentMultiplier(), c.multiplier);
        popup->ButtonStop();
        Play(0.5);
        EXPECT_EQ(popup->currentMultiplier(), c.multiplier) << "a stopped arrow holds its zone";
        // Set right before collecting, so the total afterwards reflects this payout alone.
        Modules::totalCoin = c.coins;
        popup->ButtonCollect();
        EXPECT_EQ(Modules::totalCoin, c.after);
        EXPECT_FALSE(go->activeSelf());
    }
}

}  // namespace
