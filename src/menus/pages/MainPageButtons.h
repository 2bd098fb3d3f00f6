// MainPageButtons: sits next to the main page on its camera and publishes the page's menu
// operations that the menu's buttons and animation events call by name (share, invite, rate,
// the counters, the developer's controls); each time the page becomes active it runs the
// page's menu steps, among them the wheel button's look and a finished task page's scratch
// card. It also holds the main page's rewarded video: a video button names the fixed prize, and
// the earned video opens the mystery-box page with it.
#pragma once

#include "engine/core/Component.h"

class PageMainGame;

class MainPageButtons : public engine::Behaviour<MainPageButtons> {
  public:
    static void BindOperations(engine::Operations<MainPageButtons>& ops);

    void OnEnable() override;

    void ButtonShareFacebook();
    void ButtonInviteFacebook();
    void ShowRateBox();
    void UpdateNewTotalSkis();
    void UpdateNewTotalKey();
    void AddCoins();
    void ResetStats();
    void ButtonViewAdsClick(int rewardId);
    void GetVideoReward();
    int rewardIndex() const { return rewardIndex_; }

  private:
    PageMainGame* Page() const;
    int rewardIndex_ = 0;
};
