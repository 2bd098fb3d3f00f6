// A task row's skip button (see ButtonSkipTask.h).
#include "tasks/ButtonSkipTask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tasks/LanguageTask.h"
#include "tasks/MessageListTask.h"
#include "tasks/TaskData.h"
#include "texts/MessageTexts.h"

using namespace engine;

void ButtonSkipTask::BindOperations(Operations<ButtonSkipTask>& ops) {
    ops.Bind("ClickSkipTask", &ButtonSkipTask::ClickSkipTask);
    ops.Bind("SetNormalText", &ButtonSkipTask::SetNormalText);
}

void ButtonSkipTask::OnEnable() {
    CancelInvoke("SetNormalText");
    if (Label* text = textDetails.get()) text->color = colorTextOrigin;
    if (transform()->childCount() > 0)
        if (auto* caption = transform()->GetChild(0)->gameObject()->GetComponent<Label>()) {
            caption->text = LanguageTask::Text(LanguageTask::taskButSkip());
            if (FontPtr font = MessageTexts::FontA()) caption->font = font;
        }
    indexTask_ = TaskData::kTasksPerPage * TaskData::pageTask + indexBut;
    SetButton(Skippable());
}

bool ButtonSkipTask::Skippable() const {
    return TaskData::pageTaskShow == TaskData::pageTask && TaskData::pageTask < TaskData::maxPage &&
           indexTask_ / TaskData::kTasksPerPage == TaskData::pageTask && !TaskData::CheckTaskDone(indexTask_);
}

void ButtonSkipTask::SetButton(bool enabled) {
    if (auto* face = GetComponent<Image>()) face->color = enabled ? colorButEnable : colorButDisable;
    if (auto* button = GetComponent<Button>()) button->interactable = enabled;
}

void ButtonSkipTask::ClickSkipTask() {
    // Checked again at the click: the page may have turned since the row was shown.
    if (!Skippable()) {
        SetButton(false);
        return;
    }
    const int price = TaskData::diamondSkip;
    if (Modules::totalCoin < price) {
        if (Label* text = textDetails.get()) {
            text->text = LanguageTask::Text(LanguageTask::taskNotEnough());
            text->color = colorNotEnough;
        }
        CancelInvoke("SetNormalText");
        Invoke("SetNormalText", 2);
        return;
    }
    {
        // The coins paid and the task ticked become lasting together.
        SaveLoadData::Batch batch;
        TaskData::Report(TaskEvent::coinsSpent, static_cast<float>(price));
        Modules::totalCoin -= price;
        Modules::SaveCoin();
        TaskData::UpdateTaskDone(indexTask_);
    }
    if (GameObject* number = tickText.get()) number->SetActive(false);
    if (GameObject* tick = tickIcon.get()) tick->SetActive(true);
    SetButton(false);
    if (MessageListTask* list = messageListTask.get()) list->UpdateTexts();
}

void ButtonSkipTask::SetNormalText() {
    if (Label* text = textDetails.get()) {
        text->text = LanguageTask::TaskText(indexTask_) +
                     MessageListTask::SkipNote(indexTask_ / TaskData::kTasksPerPage);
        text->color = colorTextOrigin;
    }
}
