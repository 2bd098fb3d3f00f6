// TaskData: the progression through the 160 tasks on 16 pages of 10, held as static state for
// the life of the process. Run and menu components report events here; only the tasks of
// the current page count, and a full page opens the next one.
#pragma once

#include <array>

#include "tasks/TaskEvent.h"

class TaskData {
  public:
    TaskData() = delete;

    static constexpr int kTaskCount = 160;
    static constexpr int kTasksPerPage = 10;
    // The tasks whose counters are stored and read back across starts.
    static constexpr std::array<int, 2> kStoredCounters = {95, 114};

    static inline int pageTask = 0;
    static inline int pageTaskShow = 0;
    static inline std::array<int, kTasksPerPage> listTask{};
    static inline int maxPage = 15;
    static inline float countTimeStay = 0;
    static inline float countTimeRun = 0;
    static inline float countScoreNoDiamond = 0;
    static inline float countScoreNoJump = 0;
    static inline float countScoreNoItem = 0;
    static inline int diamondSkip = 5000;
    // A finished task whose toast waits for the run display; -1 for none.
    static inline int newTaskDone = -1;
    // A full page whose card is paid and whose reward popup waits for the main page.
    static inline bool newTaskPage = false;

    // An event of the run or a menu page: the task table decides which tasks it feeds and how.
    // For the kinds that compare a value (lane stay, score since, caught) the amount is the value.
    static void Report(TaskEvent event, float amount = 1);

    // Clears the run time and the per-run counters of the current page; the run's reset calls it.
    static void ResetOneRun();
    // Shows the toast and pays the page reward that waited for the main page (and, for the toast,
    // its run display).
    static void ShowPending();

    // True when the task is done or is not on the current page.
    static bool CheckTaskDone(int index);
    static void HandleTask(int indexTask, float numX, float maxValue, float minValue);
    // As HandleTask, then the counter is stored under "SaveTask" + the index.
    static void HandleTaskSave(int indexTask, float numX, float maxValue, float minValue);
    static void HandleTaskStay(int indexTask, float numX, float maxValue);
    static void HandleTaskLess(int indexTask, float numX, float minValue);
    // Marks a task done; does nothing for a task already done or not on the current page.
    static void UpdateTaskDone(int indexTask);

    static void LoadDataTask();
    static void SaveTaskData();
    static void SaveTaskValue(int indexTask);

    static float Counter(int indexTask);
    // Back to the state of a fresh process.
    static void RestoreDefaults();

  private:
    // Adds to the counter; false when the event does not count (task done, other page, bad id).
    static bool CountEvent(int indexTask, float numX, float maxValue, float minValue);
    static inline std::array<float, kTaskCount> countVar{};
};
