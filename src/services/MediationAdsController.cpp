// The rewarded-video wrapper (see MediationAdsController.h).
#include "services/MediationAdsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "services/CorvanController.h"
#include "services/PausablePage.h"
#include "state/LoadController.h"
#include "state/MainCamera.h"
#include "state/Modules.h"

using namespace engine;

void MediationAdsController::Awake() {
    time = Clock::Now();
    duplicate_ = !ClaimInstance(Instance, this, true);
}

void MediationAdsController::OnDestroy() {
    if (ReleaseInstance(Instance, this)) RewardedVideos::SetListener(nullptr);
}

void MediationAdsController::Start() {
    if (duplicate_) return;
    Ref<MediationAdsController> self = this;
    // The stand-in has no build configuration to set: no consent platform, its own privacy
    // dialog. Initialising completes through the callback.
    RewardedVideos::Initialize([self](bool success, const std::string& error) {
        if (MediationAdsController* c = self.get()) c->OnInitialized(success, error);
    });
}

void MediationAdsController::OnInitialized(bool success, const std::string& error) {
    Debug::Log("rewarded videos: initialised " + std::string(success ? "true" : "false") +
               (error.empty() ? "" : ", " + error));
    // A failed start is not retried: no video is offered in this process.
    if (success) SetupRewardedVideos();
}

void MediationAdsController::SetupRewardedVideos() {
    Ref<MediationAdsController> self = this;
    RewardedVideos::SetListener([self](RewardedVideos::Event event, const std::string& error) {
        if (MediationAdsController* c = self.get()) c->OnVideoEvent(event, error);
    });
    RewardedVideos::LoadRewardedVideo();
}

void MediationAdsController::OnVideoEvent(RewardedVideos::Event event, const std::string& error) {
    using Event = RewardedVideos::Event;
    switch (event) {
        case Event::Loaded:
        case Event::LoadFailed:
            // A failed load is not retried; the next close or failed open loads again.
            break;
        case Event::Opened:
            earnedThisShow_ = false;
            break;
        case Event::OpenFailed:
            Debug::Log("rewarded video failed to open: " + error);
            ReportNotEarned();
            RewardedVideos::LoadRewardedVideo();
            break;
        case Event::Closed:
            if (!earnedThisShow_) ReportNotEarned();
            earnedThisShow_ = false;
            RewardedVideos::LoadRewardedVideo();
            break;
        case Event::Earned:
            earnedThisShow_ = true;
            if (CorvanController* c = CorvanController::Instance.get()) c->GetVideoReward();
            break;
    }
}

void MediationAdsController::ReportNotEarned() {
    if (CorvanController* c = CorvanController::Instance.get()) c->VideoNotEarned();
}

void MediationAdsController::ShowMediationRewardedVideo() {
    RewardedVideos::ShowRewardedVideo("");
}

bool MediationAdsController::HasMediationRewardedVideo() const {
    return RewardedVideos::IsRewardedVideoLoaded();
}

void MediationAdsController::OnApplicationPause(bool paused) {
    if (duplicate_) return;
    isPaused_ = paused;
    sceneName = SceneManager::ActiveSceneName();
    if (sceneName != LoadController::kSceneMainGame) return;
    // Coming back shows nothing: the pause box stays until the player closes it.
    if (!paused) return;
    time = Clock::Now();
    if (!pageMainGame)
        if (GameObject* cam = MainCamera::Object();
            cam && cam->activeInHierarchy() && cam->GetComponent<PausablePage>())
            pageMainGame = cam;
    if (!pauseCounter) pauseCounter = GameObject::Find(kPathCountTime);
    const PausablePage* page = pageMainGame ? pageMainGame->GetComponent<PausablePage>() : nullptr;
    if (!page || Modules::statusGame != StatusGame::play) return;
    // The resume count is found by its path, or else where the main page holds it; running, it
    // means the game is paused already.
    GameObject* counter = pauseCounter ? pauseCounter.get() : page->ResumeCountBox();
    if (!counter || counter->activeInHierarchy()) return;
    pageMainGame->SendMessage("ButtonPauseGameClick");
}
