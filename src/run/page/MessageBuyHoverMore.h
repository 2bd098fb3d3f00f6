// MessageBuyHoverMore: the in-run box that sells one hoverboard for 300 coins when a double tap
// finds none in stock. Its Cancel rides a board once the resume countdown ends.
#pragma once

#include "engine/ui/Image.h"
#include "run/page/RunBuyBox.h"

class MessageBuyHoverMore : public RunBuyBoxOf<MessageBuyHoverMore> {
  public:
    static constexpr int kPrice = 300;
    static constexpr const char* kPriceText = "300";

    TextRef totalSkis;
    engine::Ref<engine::Image> iconHover;

    static int& Stock();
    static int Cap();
    static void SaveStock();
    TextRef& StockLabel() { return totalSkis; }
    void ShowItem();
    static void AfterCancel();
};
