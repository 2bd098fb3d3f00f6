// Task progression: counting events, marking tasks done, turning pages, and the stored page,
// done flags and challenge counters.
#include "tasks/TaskData.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/GameObject.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/StoredText.h"
#include "state/TaskProgress.h"
#include "tasks/LanguageTask.h"
#include "tasks/MessageTaskController.h"
#include "tasks/ModulesMissions.h"
#include "tasks/TaskTable.h"

namespace {

// The state's load reads the task progress through the loader it owns.
[[maybe_unused]] const bool kLoaderSet = (TaskProgress::SetLoader(&TaskData::LoadDataTask), true);
// The comma expression registers the callback during static initialisation and yields true merely
// to give the constant a value.
[[maybe_unused]] const bool kRunResetSet = (TaskProgress::SetRunReset([] {
                                                Modules::ResetMissions();
                                                Modules::ResetChallenge();
                                                TaskData::ResetOneRun();
                                            }),
                                            true);
// Must hold exactly kTasksPerPage numbers, because LoadDataTask uses the result of reading it
// without a further check.
constexpr const char* kDefaultTaskList = "0;0;0;0;0;0;0;0;0;0";

bool ValidTask(int index) {
    return index >= 0 && index < TaskData::kTaskCount;
}

bool Active(engine::GameObject* go) {
    return go && go->activeInHierarchy();
}

// The toast's component on the main page's root, while that root is shown.
MessageTaskController* Toast() {
    engine::GameObject* main = Modules::containMainGame.get();
    return Active(main) ? main->GetComponent<MessageTaskController>() : nullptr;
}

// The scratch card a full page pays, with its popup; with grant false only the popup of a card
// paid before.
void PageRewardPopup(bool grant) {
    Modules::BonusMissionsChallenge(6, LanguageTask::Text(LanguageTask::taskTitleBonus()), 1, {0, 0, 0}, true,
                                    grant);
}

void PayPageCard() {
    // At INT_MAX the count stays where it is, since incrementing a signed int beyond that is
    // undefined; the save still runs.
    if (Modules::totalScratchCard < INT_MAX) ++Modules::totalScratchCard;
    Modules::SaveScratchCard();
}
}  // namespace

void TaskData::Report(TaskEvent event, float amount) {
    const TaskTable& table = TaskTable::Game();
    // One event can feed several tasks, and finishing one may turn the page in the middle of this
    // loop. The handlers check the page for each feed, so later feeds are judged against the new
    // page.
    for (const TaskTable::Feed& feed : table.feeds(event)) {
        const TaskTable::Task& task = table.task(feed.task);
        // A feed marked `one` counts occurrences: an event with amount 250 adds 1 to its task,
        // where an unmarked feed adds 250.
        const float value = feed.one ? 1.0f : amount;
        switch (task.kind) {
            case TaskTable::Kind::count:
                // The last argument is the counter's floor; events such as coin losses carry
                // negative amounts.
                HandleTask(task.id, value, task.target, 0);
                break;
            case TaskTable::Kind::save:
                HandleTaskSave(task.id, value, task.target, 0);
                break;
            case TaskTable::Kind::stay:
                HandleTaskStay(task.id, value, task.target);
                break;
            case TaskTable::Kind::less:
                HandleTaskLess(task.id, value, task.target);
                break;
        }
    }
}

void TaskData::ResetOneRun() {
    countTimeRun = 0;
    // Dividing by ten gives the page of a task: id 34 belongs to page 3 and is cleared only while
    // that page is in progress.
    for (int id : TaskTable::Game().runTasks())
        if (id / kTasksPerPage == pageTask) countVar[id] = 0;
}

void TaskData::ShowPending() {
    if (!Active(Modules::containMainGame.get())) return;
    // The id is cleared only after the toast has been handed over, so with the run display hidden
    // it stays pending for the next call.
    if (newTaskDone != -1)
        if (MessageTaskController* toast = Toast(); toast && toast->RunDisplayShown()) {
            toast->ShowMessageTask(newTaskDone);
            newTaskDone = -1;
        }
    if (newTaskPage) {
        newTaskPage = false;
        // The card was already added by PayPageCard when the page filled, so granting here would
        // pay it twice.
        PageRewardPopup(false);
    }
}

bool TaskData::CheckTaskDone(int index) {
    // A bad id counts as done, so the handlers that ask here first drop it before they index
    // listTask or countVar.
    if (!ValidTask(index)) return true;
    if (index / kTasksPerPage != pageTask) return true;
    return listTask[index % kTasksPerPage] != 0;
}

bool TaskData::CountEvent(int indexTask, float numX, float maxValue, float minValue) {
    if (CheckTaskDone(indexTask)) return false;
    float& counter = countVar[indexTask];
    counter += numX;
    // With a floor of 0, a counter of 3 that receives -5 ends at 0, not -2, so a loss leaves no
    // debt for later gains.
    if (counter < minValue) counter = minValue;
    if (counter >= maxValue) UpdateTaskDone(indexTask);
    // True even when this event finished the task, so HandleTaskSave also stores the final value.
    return true;
}

void TaskData::HandleTask(int indexTask, float numX, float maxValue, float minValue) {
    CountEvent(indexTask, numX, maxValue, minValue);
}

void TaskData::HandleTaskSave(int indexTask, float numX, float maxValue, float minValue) {
    if (CountEvent(indexTask, numX, maxValue, minValue)) SaveTaskValue(indexTask);
}

void TaskData::HandleTaskStay(int indexTask, float numX, float maxValue) {
    // Nothing is added up: a target of 30 needs one report of 30 or more, and two reports of 15 do
    // not meet it.
    if (!CheckTaskDone(indexTask) && numX >= maxValue) UpdateTaskDone(indexTask);
}

void TaskData::HandleTaskLess(int indexTask, float numX, float minValue) {
    if (!CheckTaskDone(indexTask) && numX <= minValue) UpdateTaskDone(indexTask);
}

void TaskData::UpdateTaskDone(int indexTask) {
    // A task already done, or of another page, is not done again: a skip that completed the
    // page first must not tick a task of the next one.
    if (CheckTaskDone(indexTask)) return;
    listTask[indexTask % kTasksPerPage] = 1;
    Modules::PlayAudioClipFree(Modules::audioTaskDone);
    // The id counts across all pages, so a toast that waits in newTaskDone still names the right
    // task after the page turns below. There is one slot, and a later finish replaces the id in
    // it.
    if (MessageTaskController* toast = Toast(); toast && toast->RunDisplayShown())
        toast->ShowMessageTask(indexTask);
    else
        newTaskDone = indexTask;
    if (std::any_of(listTask.begin(), listTask.end(), [](int f) { return f == 0; })) {
        SaveTaskData();
        return;
    }
    // The next page and the card the full one pays become lasting together, wherever the page
    // fills; away from the main page only the popup waits for it.
    SaveLoadData::Batch batch;
    // Page 14 leads to 15, and 15 stays at 15; the flags are cleared in both cases, so the last
    // page opens again with ten open tasks.
    pageTask = std::min(pageTask + 1, maxPage);
    listTask.fill(0);
    SaveTaskData();
    if (Active(Modules::containMainGame.get())) {
        // Here the popup grants the card itself. The other branch pays it directly and leaves a
        // popup without a grant to ShowPending, so either way the page pays one card.
        PageRewardPopup(true);
    } else {
        PayPageCard();
        newTaskPage = true;
    }
}

void TaskData::LoadDataTask() {
    std::string page = SaveLoadData::LoadData("SaveTaskPage");
    pageTask = Modules::IntParseFast(page.empty() ? "0" : page);
    // Task ids and page checks are computed from this number, so a stored value outside 0 to
    // maxPage falls back to the first page.
    if (pageTask < 0 || pageTask > maxPage) pageTask = 0;

    auto flags = StoredText::ReadIntRecord(SaveLoadData::LoadData("SaveTaskList"), kTasksPerPage);
    if (!flags) flags = StoredText::ReadIntRecord(kDefaultTaskList, kTasksPerPage);
    std::copy(flags->begin(), flags->end(), listTask.begin());

    // Only these counters outlive the process; task 95 is read from "SaveTask95", and a negative
    // value becomes 0.
    for (int id : kStoredCounters) {
        std::string text = SaveLoadData::LoadData("SaveTask" + std::to_string(id));
        int value = Modules::IntParseFast(text.empty() ? "0" : text);
        countVar[id] = value < 0 ? 0.0f : static_cast<float>(value);
    }
}

void TaskData::SaveTaskData() {
    SaveLoadData::SaveData("SaveTaskPage", StoredText::IntegerText(pageTask));
    std::vector<int> flags(listTask.begin(), listTask.end());
    SaveLoadData::SaveData("SaveTaskList", StoredText::JoinInts(flags));
}

void TaskData::SaveTaskValue(int indexTask) {
    if (!ValidTask(indexTask)) return;
    SaveLoadData::SaveData("SaveTask" + std::to_string(indexTask),
                           StoredText::CounterText(countVar[indexTask]));
}

float TaskData::Counter(int indexTask) {
    return ValidTask(indexTask) ? countVar[indexTask] : 0.0f;
}

// Changes memory only and leaves the stored progress alone. The values repeat the initialisers in
// TaskData.h, so a changed default or a new field there needs the same change here.
void TaskData::RestoreDefaults() {
    pageTask = 0;
    pageTaskShow = 0;
    listTask.fill(0);
    maxPage = 15;
    countVar.fill(0);
    countTimeStay = countTimeRun = 0;
    countScoreNoDiamond = countScoreNoJump = countScoreNoItem = 0;
    diamondSkip = 5000;
    newTaskDone = -1;
    newTaskPage = false;
}
