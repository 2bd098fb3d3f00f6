// A reward button's video from request to grant, through the wrapper and the controller,
// under each behaviour of the video service: granted once when earned, nothing otherwise, and
// the next video loading only after a close or a failed open.
#include <gtest/gtest.h>

#include <string>

#include "ServicesTest.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "services/CorvanController.h"
#include "services/MediationAdsController.h"

using namespace engine;
using Mode = RewardedVideos::Mode;

namespace {

class MainPageStandIn : public Behaviour<MainPageStandIn> {
  public:
    int grants = 0;
    void GetVideoReward() { ++grants; }
    static void BindOperations(Operations<MainPageStandIn>& ops) {
        ops.Bind("GetVideoReward", &MainPageStandIn::GetVideoReward);
    }
};

class RewardVideoFlowTest : public ServicesTest {
  protected:
    void Start(Mode mode) {
        RewardedVideos::SetMode(mode);
        GameObject::Create("CorvanController")->AddComponent<CorvanController>();
        GameObject::Create("MediationAdsController")->AddComponent<MediationAdsController>();
        GameObject* main = GameObject::Create("ContainGameMain");
        GameObject* cam = GameObject::Create("CamContent", main->transform());
        page = GameObject::Create("MainCamera", cam->transform())->AddComponent<MainPageStandIn>();
        Modules::containMainGame = main;
        Play(RewardedVideos::kLoadSeconds + 0.5);
    }
    MainPageStandIn* page = nullptr;
};

TEST_F(RewardVideoFlowTest, EachModeGrantsOnlyAnEarnedVideoAndReloadsAfterAShowing) {
    struct Case {
        Mode mode;
        bool shown;  // ShowRewardVideo's answer
        int grants;
        int requests;  // loads asked for by the end
        int choice;    // "Choice" by the end
    };
    const Case cases[] = {
        {Mode::Earned, true, 1, 2, 0},       {Mode::ClosedEarly, true, 0, 2, 4},
        {Mode::FailOpen, true, 0, 2, 4},     {Mode::FailLoad, false, 0, 1, 9},
        {Mode::Unavailable, false, 0, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RewardedVideos::ModeName(c.mode));
        World::Reset();
        RewardedVideos::Reset();
        Settings::SetInt("Choice", 9);
        Start(c.mode);
        EXPECT_EQ(CorvanController::Instance->ShowRewardVideo(4), c.shown);
        Play(RewardedVideos::kVideoSeconds + 1);
        EXPECT_EQ(page->grants, c.grants);
        EXPECT_EQ(RewardedVideos::counters().requests, c.requests);
        EXPECT_EQ(Settings::GetInt("Choice", -1), c.choice);
        EXPECT_EQ(Time::timeScale(), 1);
        if (c.shown) {
            EXPECT_EQ(CorvanController::lastChoice, 4);
        }
    }
}

}  // namespace
