// CorvanController: the services controller, one for the whole process. Reward buttons ask it
// whether a rewarded video is ready and request one with a reward choice id, kept in "Choice"
// until the video pays; GetVideoReward then turns the id into its grant (revive, doubled box
// prize, a fixed prize on the mystery-box page, a random box). At start it switches analytics
// on and creates the stored counters the free-unlock rule reads.
#pragma once

#include "engine/core/Component.h"
#include "engine/platform/Analytics.h"

class CorvanController : public engine::Behaviour<CorvanController> {
  public:
    static inline engine::Ref<CorvanController> Instance;
    // The choice id of the last video shown for a request in this process (0: none yet).
    static inline int lastChoice = 0;

    // Reward choice ids that mean something to the dispatch.
    static constexpr int kChoiceReborn = 2;
    static constexpr int kMinChoice = 1, kMaxChoice = 16;
    static constexpr const char* kChoiceKey = "Choice";

    engine::Analytics::DependencyStatus dependencyStatus =
        engine::Analytics::DependencyStatus::UnavailableOther;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A rewarded video is loaded and can be shown now.
    bool HasRewardedVideo() const;
    // Stores the choice and shows the loaded video; false (and nothing stored) when none is.
    bool ShowRewardVideo(int reward);
    // The dispatch of an earned reward by the stored "Choice".
    void GetVideoReward();
    // The video requested last will not pay (failed to open or closed early): a revive request
    // runs the revive box's decline, so the run does not stay over with no box.
    void VideoNotEarned();

    static void BindOperations(engine::Operations<CorvanController>& ops) {
        ops.Bind("ShowRewardVideo", &CorvanController::ShowRewardVideoClick);
        ops.Bind("GetVideoReward", &CorvanController::GetVideoReward);
    }

  private:
    void ShowRewardVideoClick(int reward) { ShowRewardVideo(reward); }
    // The box page's part of a grant: `hidePage` off (when given), the return page named,
    // optionally a box added, the box page shown and called.
    void GrantOnBoxPage(engine::GameObject* hidePage, const char* nextPage, const char* operation, int prize,
                        bool addBox);

    bool duplicate_ = false;
    // The choice of the request whose video is showing, until it pays or reports not earned.
    int pendingChoice_ = 0;
};
