// The row of video buttons that shows one at a time (see RewardButtons.h).
#include "services/RewardButtons.h"

#include "engine/core/GameObject.h"
#include "services/RewardReady.h"

using namespace engine;

void RewardButtons::Show(bool shown) {
    // Covers an empty row, where even the starting index 0 is out of range.
    if (buttonIndex_ < 0 || buttonIndex_ >= static_cast<int>(rewardButtons.size())) return;
    if (GameObject* go = rewardButtons[buttonIndex_].get()) go->SetActive(shown);
}

void RewardButtons::OnEnable() {
    Show(RewardVideoReady());
}

void RewardButtons::Start() {
    if (RewardVideoReady()) Show(true);
}

void RewardButtons::UpdateButtons() {
    // The current button is hidden before the index moves, so two never show together. With three
    // buttons, index 2 wraps to 0; with no video the index stays.
    Show(false);
    if (!RewardVideoReady() || rewardButtons.empty()) return;
    buttonIndex_ = (buttonIndex_ + 1) % static_cast<int>(rewardButtons.size());
    Show(true);
}
