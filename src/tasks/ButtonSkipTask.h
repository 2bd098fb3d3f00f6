// ButtonSkipTask: the skip button of one task row. It completes an open task of the current
// page for TaskData::diamondSkip coins; on the last page, on a done task or on a finished page
// it is disabled. Short of coins, the row says so for 2 s and nothing is spent.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class MessageListTask;

class ButtonSkipTask : public engine::Behaviour<ButtonSkipTask> {
  public:
    int indexBut = 0;
    engine::Ref<engine::Label> textDetails;
    engine::Ref<engine::GameObject> tickText, tickIcon;
    engine::Color colorTextOrigin{1, 1, 1, 1}, colorNotEnough{1, 0.2f, 0.2f, 1};
    engine::Color colorButDisable{0.5f, 0.5f, 0.5f, 1}, colorButEnable{1, 1, 1, 1};
    engine::Ref<MessageListTask> messageListTask;

    static void BindOperations(engine::Operations<ButtonSkipTask>& ops);

    void OnEnable() override;
    void ClickSkipTask();
    void SetNormalText();

    int indexTask() const { return indexTask_; }

  private:
    bool Skippable() const;
    void SetButton(bool enabled);

    int indexTask_ = 0;
};
