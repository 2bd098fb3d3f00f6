// The loading scene "LoadData": the start-up work, the start-up registries with the one-shot
// sound pool, the pool carriers, the loading screen and the privacy popup.
#pragma once

class LoadDataScene {
  public:
    LoadDataScene() = delete;
    static constexpr int kSoundSources = 8;
    // Where the privacy-policy button leads; a scene value like the popup's layout.
    static constexpr const char* kPrivacyPolicyLink = "https://endless-runner.example.com/privacy.html";
    static void Build();
};
