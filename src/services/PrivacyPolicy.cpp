// The first-run privacy popup (see PrivacyPolicy.h).
#include "services/PrivacyPolicy.h"

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"
#include "state/LoadController.h"

using namespace engine;

void PrivacyPolicy::Awake() {
    // A second copy fails to claim the slot, and the flag makes its Start do nothing, so it
    // neither asks nor starts the loading screen.
    duplicate_ = !ClaimInstance(Instance, this, true);
}

void PrivacyPolicy::OnDestroy() {
    ReleaseInstance(Instance, this);
}

void PrivacyPolicy::Start() {
    if (duplicate_) return;
    // Only the presence of the key counts here, not its value.
    if (!privacyPopupEnabled || Settings::HasKey(saveId)) {
        StartNextScene();
        return;
    }
    // Marked as asked before any answer: a run that ends with the popup open asks no more.
    Settings::SetInt(saveId, 1);
    Settings::Save();
    privacyConsent = Settings::GetInt(saveId, 0) == 1;
    if (GameObject* popup = popupPrivacyPolicy.get()) {
        popup->SetActive(true);
        if (auto* canvas = popup->GetComponentInParent<Canvas>()) {
            canvas->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
            // Halfway between the two, so width and height weigh equally in the scaling.
            canvas->matchWidthOrHeight = 0.5f;
        }
    }
}

void PrivacyPolicy::ButtonStartPlayingClicked() {
    Answer(1);
}
void PrivacyPolicy::ButtonOptOutClicked() {
    Answer(0);
}

// The answer goes under its own key, apart from saveId, which only records that the popup was
// opened.
void PrivacyPolicy::Answer(int consent) {
    ShowHidePopup();
    Settings::SetInt("ConsentPrivacy", consent);
    Settings::Save();
    // The popup can be reopened from another scene; there the answer is just stored, and no
    // loading screen starts.
    if (SceneManager::ActiveSceneName() == LoadController::kSceneLoadData) StartNextScene();
}

void PrivacyPolicy::ButtonPrivacyPolicyClicked() {
    Application::OpenURL(privacyPolicyLink);
}

void PrivacyPolicy::ShowPrivacyPopup() {
    if (GameObject* popup = popupPrivacyPolicy.get()) popup->SetActive(true);
}

void PrivacyPolicy::ShowHidePopup() {
    if (GameObject* popup = popupPrivacyPolicy.get()) popup->SetActive(false);
}

// True once Start has opened the popup, even if no answer was given.
bool PrivacyPolicy::PrivacyPolicyAsked() const {
    return Settings::GetInt(saveId, 0) == 1;
}

void PrivacyPolicy::StartNextScene() {
    // Both answers, or a double press, start one wait: the loading screen starts once.
    if (nextSceneStarted_) return;
    nextSceneStarted_ = true;
    StartRoutine(NextScene());
}

Routine PrivacyPolicy::NextScene() {
    // Real time, so a stopped or slowed game clock does not hold up the loading screen.
    co_await WaitForSecondsRealtime(sceneDelay);
    // Looked up after the wait, since the controller may be gone by then.
    if (LoadController* lc = loadController.get()) lc->CallStart();
}
