// The loading scene's start-up work (see LoadDataGame.h).
#include "state/LoadDataGame.h"

#include "engine/platform/Permissions.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/time/Time.h"
#include "state/Modules.h"

using namespace engine;

namespace {
// The device's own sleep setting: whatever the system is set to.
constexpr int kSleepSystemSetting = -2;

// Stores the flag once every answer was a grant.
void StoreIfAllGranted(int answers, int grants, int total) {
    // With two permissions asked, one grant is too early (1 of 2 answers), a grant and a refusal
    // fail the second test, and two grants store the flag.
    if (answers >= total && grants >= answers) {
        Settings::SetInt("SaveBootGame", 1);
        Settings::Save();
    }
}
}  // namespace

void LoadDataGame::Awake() {
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    Screen::SetSleepTimeout(kSleepSystemSetting);
    Time::SetTimeScale(1);
    const int n = Settings::GetInt("SaveTotalUseGame", 0);
    Modules::totalUseGame = n;
    Modules::iconAvatarNull = iconAvatarNull;
    // Tests the count as it was stored, before this launch is added, so the waits begin on the
    // first launch.
    if (n == 0) {
        Modules::SaveNewDateTime("GetSkis");
        Modules::SaveNewDateTime("GetKey");
    }
    // A stored count above the cap (or a corrupt negative one) is brought back in range.
    long long next = static_cast<long long>(n) + 1;
    // The sum is made in a wider type, so even the largest int cannot overflow. A stored 1000
    // gives 1001 and is cut to 1000; a stored -5 gives -4 and is raised to 1.
    if (next > kMaxLaunches) next = kMaxLaunches;
    if (next < 1) next = 1;
    Modules::totalUseGame = static_cast<int>(next);
    Settings::SetInt("SaveTotalUseGame", Modules::totalUseGame);
    Settings::Save();
    if (!saveLoaded_) {
        // Set before the load, so a scene built again in the same process keeps the state in
        // memory instead of reading over it.
        saveLoaded_ = true;
        Modules::LoadDataSave();
    }
}

void LoadDataGame::Start() {
    RequestPermissions();
}

void LoadDataGame::RequestPermissions() {
    listPermission = Permissions::Missing({STORAGE_PERMISSION, STATE_PERMISSION});
    totalPermission = static_cast<int>(listPermission.size());
    if (totalPermission == 0) {
        Settings::SetInt("SaveBootGame", 1);
        Settings::Save();
        return;
    }
    // Each request gets its own tally, so a late answer to an older request cannot be counted
    // towards a newer one.
    tally_ = std::make_shared<Tally>();
    tally_->total = totalPermission;
    // The answers may come after the component is destroyed; the reference then gives null, where
    // a captured raw pointer would dangle.
    Ref<LoadDataGame> self(this);
    auto answer = [self, tally = tally_](bool granted) {
        ++tally->answers;
        if (granted) ++tally->grants;
        if (LoadDataGame* me = self.get()) {
            me->timePermission = tally->answers;
            me->countPermission = tally->grants;
            me->CheckPermissionDone();
        } else {
            StoreIfAllGranted(tally->answers, tally->grants, tally->total);
        }
    };
    Permissions::RequestUserPermissions(listPermission, {[answer](const std::string&) { answer(true); },
                                                         [answer](const std::string&) { answer(false); }});
}

void LoadDataGame::CheckPermissionDone() {
    StoreIfAllGranted(timePermission, countPermission, totalPermission);
}
