// MessageBuyScoreMore: the in-run box that sells one score booster for 200 coins when the
// score-booster button is tapped with none in stock. Its Cancel makes the item buttons again,
// with the new count, once the resume countdown ends.
#pragma once

#include "run/page/RunBuyBox.h"

class MessageBuyScoreMore : public RunBuyBoxOf<MessageBuyScoreMore> {
  public:
    static constexpr int kPrice = 200;
    static constexpr const char* kPriceText = "200";

    TextRef totalScore;

    static int& Stock();
    static int Cap();
    static void SaveStock();
    TextRef& StockLabel() { return totalScore; }
    void ShowItem() {}
    static void AfterCancel();
};
