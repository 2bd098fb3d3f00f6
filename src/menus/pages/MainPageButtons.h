// MainPageButtons: sits next to the main page on its camera and publishes the page's menu
// operations that the menu's buttons and animation events call by name (share, invite, rate,
// the counters, the developer's controls); each time the page becomes active it runs the
// page's menu steps.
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

  private:
    PageMainGame* Page() const;
};
