// MediationAdsController: the game's thin layer over the rewarded-video service, one for the
// whole process. It starts the service, keeps one video loading (again after each close or
// failed open), shows it when the services controller asks, hands an earned reward to the
// dispatch and reports a video that will not pay. It also pauses a run when the application
// goes to the background.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/RewardedVideos.h"
#include "engine/time/Clock.h"

class PausablePage;

class MediationAdsController : public engine::Behaviour<MediationAdsController> {
  public:
    static inline engine::Ref<MediationAdsController> Instance;

    static constexpr const char* kPathMainPage = "ContainGameMain/CamContent/MainCamera";
    static constexpr const char* kPathCountTime =
        "ContainGameMain/Canvas/FormGamePlay/MessageBox/CountTimeResume";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void ShowMediationRewardedVideo();
    bool HasMediationRewardedVideo() const;

    // The service's events, as it delivers them on the main thread.
    void OnInitialized(bool success, const std::string& error);
    void OnVideoEvent(engine::RewardedVideos::Event event, const std::string& error);

    bool isPaused() const { return isPaused_; }

  private:
    void SetupRewardedVideos();
    void ReportNotEarned();

    std::string sceneName;
    engine::DateTime time;
    bool isPaused_ = false;
    engine::Ref<engine::GameObject> pageMainGame;  // the main page's object
    engine::Ref<engine::GameObject> pauseCounter;
    bool duplicate_ = false;
    // Whether the video showing now has paid.
    bool earnedThisShow_ = false;
};
