// RewardButtons: of a row of video buttons, one shows at a time while a rewarded video is
// ready, and UpdateButtons steps to the next; none shows while no video is.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class RewardButtons : public engine::Behaviour<RewardButtons> {
  public:
    std::vector<engine::Ref<engine::GameObject>> rewardButtons;

    void OnEnable() override;
    void Start() override;
    void UpdateButtons();
    int buttonIndex() const { return buttonIndex_; }

    static void BindOperations(engine::Operations<RewardButtons>& ops) {
        ops.Bind("UpdateButtons", &RewardButtons::UpdateButtons);
    }

  private:
    void Show(bool shown);
    int buttonIndex_ = 0;
};
