// The services controller and its reward dispatch (see CorvanController.h).
#include "services/CorvanController.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "services/MediationAdsController.h"
#include "services/StandInPage.h"
#include "services/VideoRevive.h"
#include "state/MainCamera.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// The page component of a page root sits on its child "MainCamera".
GameObject* PageCamera(GameObject* root) {
    if (!root) return nullptr;
    Transform* cam = root->transform()->Find("MainCamera");
    return cam ? cam->gameObject() : nullptr;
}

// Whether a page component of the object (not the stand-in of a page still to come) publishes
// the operation.
bool Answers(const GameObject* go, std::string_view operation) {
    for (const auto& c : go->components())
        if (c && c->HasOperation(operation) && !dynamic_cast<const StandInPage*>(c.get())) return true;
    return false;
}

// The grants of the box page: which page the button sat on and which fixed prize it pays.
struct BoxGrant {
    // Matches the stored choice; ids 1 to 4 have their own cases in GetVideoReward, so the table
    // starts at 5.
    int id;
    bool fromShop;  // else from the results page
    int prize;      // fixed prize, or -1 for a closed random box
};
// For example, choice 9 hides the shop, adds a box and sends "CallStart" without an argument,
// while choice 12 hides the results page and sends "CallStartReward" with 4.
constexpr BoxGrant kBoxGrants[] = {
    {5, true, 0},   {6, true, 1},   {7, true, 4},   {8, true, 2},    {9, true, -1},  {10, true, 5},
    {11, false, 0}, {12, false, 4}, {13, false, 2}, {14, false, -1}, {15, false, 1}, {16, false, 5},
};

}  // namespace

void CorvanController::Awake() {
    // A copy that fails to claim the instance is only marked here; Start reads the mark and leaves
    // the settings and analytics alone.
    duplicate_ = !ClaimInstance(Instance, this, true);
}

void CorvanController::OnDestroy() {
    ReleaseInstance(Instance, this);
}

void CorvanController::Start() {
    if (duplicate_) return;
    bool created = false;
    for (const char* key : {"AllStuffUnlocked", "UnlockCounter", "Unlocker"}) {
        // A stored value is kept, so zeros are written, and the settings saved, only when a key is
        // missing.
        if (Settings::HasKey(key)) continue;
        Settings::SetInt(key, 0);
        created = true;
    }
    if (created) Settings::Save();

    // The callback may run after this controller is gone, so it holds a Ref and checks it. Only
    // the status field depends on that check; analytics is switched on either way.
    Ref<CorvanController> self = this;
    Analytics::CheckAndFixDependencies([self](Analytics::DependencyStatus status) {
        if (CorvanController* c = self.get()) c->dependencyStatus = status;
        if (status == Analytics::DependencyStatus::Available) {
            Analytics::SetAnalyticsCollectionEnabled(true);
            Debug::Log(std::string("analytics dependencies: ") + Analytics::StatusName(status));
        } else {
            Debug::LogError(std::string("analytics dependencies missing: ") + Analytics::StatusName(status));
        }
    });
}

bool CorvanController::HasRewardedVideo() const {
    MediationAdsController* ads = MediationAdsController::Instance.get();
    return ads && ads->HasMediationRewardedVideo();
}

bool CorvanController::ShowRewardVideo(int reward) {
    // This also guards the unchecked use of the ads instance below.
    if (!HasRewardedVideo()) return false;
    // Stored before the video is shown, because GetVideoReward reads the choice from the settings
    // and not from pendingChoice_.
    Settings::SetInt(kChoiceKey, reward);
    Settings::Save();
    pendingChoice_ = reward;
    lastChoice = reward;
    MediationAdsController::Instance->ShowMediationRewardedVideo();
    return true;
}

void CorvanController::VideoNotEarned() {
    // Taken and cleared first, so a second report for the same request finds 0 and does nothing.
    const int choice = pendingChoice_;
    pendingChoice_ = 0;
    if (choice == kChoiceReborn) VideoRevive::NotEarned();
}

void CorvanController::GrantOnBoxPage(GameObject* hidePage, const char* nextPage, const char* operation,
                                      int prize, bool addBox) {
    GameObject* boxRoot = Modules::containOpenBox.get();
    GameObject* boxPage = PageCamera(boxRoot);
    // Without the box page (or one that cannot pay this prize yet) nothing is hidden, so the
    // player is never left on an empty screen.
    if (!boxPage || !Answers(boxPage, operation)) {
        Debug::LogWarning("reward: the mystery-box page is not in this scene");
        return;
    }
    if (hidePage) hidePage->SetActive(false);
    // A null name leaves the return page as it was.
    if (nextPage) Modules::nextPageOpenBox = nextPage;
    if (addBox) {
        // The sum is made in long long: a total already at INT_MAX stays there instead of
        // overflowing, and a total of -5 becomes 0.
        Modules::totalMysteryBox =
            static_cast<int>(std::clamp<long long>(1LL + Modules::totalMysteryBox, 0, INT_MAX));
        Modules::SaveMysteryBox();
    }
    boxRoot->SetActive(true);
    // Prize 0 is a real prize, so only a negative one takes the call without an argument.
    if (prize >= 0)
        boxPage->SendMessage(operation, Arg(prize));
    else
        boxPage->SendMessage(operation);
}

void CorvanController::GetVideoReward() {
    const int choice = Settings::GetInt(kChoiceKey, 0);
    if (choice < kMinChoice || choice > kMaxChoice) return;
    // The video has paid, so a later not-earned report must not decline the revive it granted.
    pendingChoice_ = 0;
    switch (choice) {
        // Pays fixed prize 1 with no page to hide, and keeps the return page already set.
        case 1:
            GrantOnBoxPage(nullptr, nullptr, "CallStartReward", 1, false);
            break;
        case kChoiceReborn:
            VideoRevive::Earned();
            break;
        case 3:
            if (GameObject* page = PageCamera(Modules::containOpenBox.get()))
                page->SendMessage("DoubleTheReward");
            break;
        case 4:
            if (GameObject* page = MainCamera::Object(); page && page->activeInHierarchy())
                page->SendMessage("GetVideoReward");
            break;
        default:
            // Each id appears once in the table, so at most one row grants.
            for (const BoxGrant& g : kBoxGrants) {
                if (g.id != choice) continue;
                GameObject* from =
                    g.fromShop ? Modules::containShopItem.get() : Modules::containAchievement.get();
                GrantOnBoxPage(from, g.fromShop ? "ShopItems" : "ShowAchievement",
                               g.prize >= 0 ? "CallStartReward" : "CallStart", g.prize, g.prize < 0);
            }
            break;
    }
    // Zero lies below kMinChoice, so another call without a new request returns at the range check
    // and the same choice cannot pay twice.
    Settings::SetInt(kChoiceKey, 0);
    Settings::Save();
}
