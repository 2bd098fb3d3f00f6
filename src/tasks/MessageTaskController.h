// MessageTaskController: the task toast of the main page ("Task complete" and the task) and,
// 5 s after the last toast, a reminder of the first open task of the page. It sits on the main
// page's root; both show only while that root is active.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class MessageTaskController : public engine::Behaviour<MessageTaskController> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Label>;

    ObjectRef messageBox, messageRemid;
    TextRef textDetails, textRemid, textMessage;
    // The main page's run display: a finished task's toast shows at once only while it is shown.
    ObjectRef containUIPlay;

    static void BindOperations(engine::Operations<MessageTaskController>& ops);

    void Start() override;

    bool RunDisplayShown() const;
    void ShowMessageTask(int indexTask);
    void AutoShowRemidTask();
    void ShowRemid();
    void ShowMessageRemid(int indexRemid);
};
