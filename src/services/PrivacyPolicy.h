// PrivacyPolicy: the first-run privacy popup of the loading scene, kept across scene loads so
// the settings box can show it again. After the answer, or at once when nothing is to be asked,
// it waits 3 s of real time and starts the loading screen, once.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class LoadController;

class PrivacyPolicy : public engine::Behaviour<PrivacyPolicy> {
  public:
    static inline engine::Ref<PrivacyPolicy> Instance;

    engine::Ref<LoadController> loadController;
    bool privacyPopupEnabled = true;
    engine::Ref<engine::GameObject> popupPrivacyPolicy;
    std::string saveId = "PrivacyConsent";
    // Opened only when it is an https address (the platform refuses anything else).
    std::string privacyPolicyLink;
    float sceneDelay = 3;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ButtonStartPlayingClicked();
    void ButtonOptOutClicked();
    void ButtonPrivacyPolicyClicked();
    void ShowPrivacyPopup();
    void ShowHidePopup();
    bool PrivacyPolicyAsked() const;

    // Whether the wait before the loading screen has begun (it begins at most once per screen).
    bool nextSceneStarted() const { return nextSceneStarted_; }

    static void BindOperations(engine::Operations<PrivacyPolicy>& ops) {
        ops.Bind("ButtonStartPlayingClicked", &PrivacyPolicy::ButtonStartPlayingClicked);
        ops.Bind("ButtonOptOutClicked", &PrivacyPolicy::ButtonOptOutClicked);
        ops.Bind("ButtonPrivacyPolicyClicked", &PrivacyPolicy::ButtonPrivacyPolicyClicked);
        ops.Bind("ShowPrivacyPopup", &PrivacyPolicy::ShowPrivacyPopup);
        ops.Bind("ShowHidePopup", &PrivacyPolicy::ShowHidePopup);
    }

  private:
    engine::Routine NextScene();
    void Answer(int consent);
    void StartNextScene();

    bool privacyConsent = false;
    bool nextSceneStarted_ = false;
    bool duplicate_ = false;
};
