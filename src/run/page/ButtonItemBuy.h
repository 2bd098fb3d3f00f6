// ButtonItemBuy: an in-run item button (head start or score booster) made from the page's
// template for each run. A tap uses one item from stock, or opens the score-booster buy box
// when none is left; an idle button closes after a while, and a closed one lets the buttons
// above it fall into its place before it goes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "run/items/ItemBuyCode.h"

class ButtonItemBuy : public engine::Behaviour<ButtonItemBuy>, public ItemBuyCode {
  public:
    // "headStart" or "scoreBooster".
    std::string codeItem;

    // How long an untouched button waits before it may close.
    static constexpr float kHideDelay = 10;

    static void BindOperations(engine::Operations<ButtonItemBuy>& ops);
    const std::string& ItemCode() const override { return codeItem; }

    void ClickButton();
    void AutoHide();
    void HideButton();
    // Called by the closing animation's end.
    void AddForeDown();
    // The guide's end after a head start taken in the guide: the hero's own steps.
    void RemoveGuide();
    void ShowTextBegin();

  private:
    void ClickHeadStart();
    void ClickScoreBooster();
    void ShowNumber(int count);
    void Close();
};
