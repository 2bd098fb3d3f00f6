// MessageBuyKeys: the box that opens when the keys fall short of a revive's price. It shows
// the keys needed and owned (on the main page's labels); Apply tries the revive again, Cancel
// lets the run end.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

class MessageBuyKeys : public engine::Behaviour<MessageBuyKeys> {
  public:
    engine::Ref<engine::Label> textTitle;

    static void BindOperations(engine::Operations<MessageBuyKeys>& ops);

    void OnEnable() override;
    void StartShowMessage();
    void ButtonApply();
    void ButtonCancel();

  private:
    void Close();
    // Each button acts once per opening: the closing animation must not take a second tap.
    bool armed = false;
};
