// The task toast and reminder (see MessageTaskController.h).
#include "tasks/MessageTaskController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "state/Modules.h"
#include "tasks/LanguageTask.h"
#include "tasks/TaskData.h"
#include "texts/MessageTexts.h"

using namespace engine;

namespace {

bool MainPageShown() {
    GameObject* main = Modules::containMainGame.get();
    return main && main->activeInHierarchy();
}

void SetText(const MessageTaskController::TextRef& ref, const std::string& text) {
    Label* label = ref.get();
    if (!label) return;
    label->text = text;
    if (FontPtr font = MessageTexts::FontA()) label->font = font;
}

// Activation comes before the trigger because Start leaves the toast's box inactive. A box without
// an Animator is simply shown.
void Play(GameObject* box) {
    if (!box) return;
    box->SetActive(true);
    if (auto* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriPlay");
}

}  // namespace

void MessageTaskController::BindOperations(Operations<MessageTaskController>& ops) {
    ops.Bind("ShowMessageTask", &MessageTaskController::ShowMessageTask);
    ops.Bind("AutoShowRemidTask", &MessageTaskController::AutoShowRemidTask);
    ops.Bind("ShowRemid", &MessageTaskController::ShowRemid);
    ops.Bind("ShowMessageRemid", &MessageTaskController::ShowMessageRemid);
}

void MessageTaskController::Start() {
    if (GameObject* box = messageBox.get()) box->SetActive(false);
}

// TaskData asks this before it sends a toast; on false it keeps the task id in newTaskDone for a
// later ShowPending.
bool MessageTaskController::RunDisplayShown() const {
    GameObject* play = containUIPlay.get();
    return play && play->activeInHierarchy();
}

void MessageTaskController::ShowMessageTask(int indexTask) {
    if (!MainPageShown()) return;
    Play(messageBox.get());
    SetText(textDetails, LanguageTask::TaskText(indexTask));
    SetText(textMessage, LanguageTask::Text(LanguageTask::taskMessage()));
    AutoShowRemidTask();
}

void MessageTaskController::AutoShowRemidTask() {
    // Cancelling first restarts the wait: toasts at 0 s and 3 s lead to one reminder at 8 s, not
    // to two at 5 s and 8 s.
    CancelInvoke("ShowRemid");
    Invoke("ShowRemid", 5);
}

// The flags are read when the timer fires, so a page turned during the wait is respected. On page
// 2 with the first two tasks done, slot 2 is found and task 22 is shown; with no open task nothing
// appears.
void MessageTaskController::ShowRemid() {
    for (int i = 0; i < TaskData::kTasksPerPage; ++i)
        if (TaskData::listTask[i] == 0) {
            ShowMessageRemid(TaskData::pageTask * TaskData::kTasksPerPage + i);
            return;
        }
}

void MessageTaskController::ShowMessageRemid(int indexRemid) {
    // Checked here as well because the main page may have been hidden during the five seconds of
    // waiting.
    if (!MainPageShown()) return;
    Play(messageRemid.get());
    SetText(textRemid, LanguageTask::TaskText(indexRemid));
}
