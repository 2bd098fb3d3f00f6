// LoadDataGame: the start-up work of the loading scene. Its creation step counts the launch
// (capped at 1000), starts the free-key and free-hoverboard waits on the first launch and loads
// the saved state, once per process; its first step asks again for a permission taken back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

class LoadDataGame : public engine::Behaviour<LoadDataGame> {
  public:
    static constexpr const char* STORAGE_PERMISSION = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* STATE_PERMISSION = "android.permission.READ_PHONE_STATE";
    static constexpr int kMaxLaunches = 1000;

    engine::SpritePtr iconAvatarNull;
    std::vector<std::string> listPermission;
    int timePermission = 0;
    int countPermission = 0;
    int totalPermission = 0;

    void Awake() override;
    void Start() override;
    void RequestPermissions();
    void CheckPermissionDone();

    // The saved state is loaded at most once per process, however often this scene is built.
    static bool saveLoaded() { return saveLoaded_; }
    static void ForgetLoadForTests() { saveLoaded_ = false; }

  private:
    // The answers of the one request; kept apart from the component so an answer that comes
    // after the scene is gone still counts and stores the flag, touching nothing else.
    struct Tally {
        int answers = 0, grants = 0, total = 0;
    };
    std::shared_ptr<Tally> tally_;
    static inline bool saveLoaded_ = false;
};
