// Reported events as the task pages count them: only the current page, coins never below 0,
// the per-run counters cleared by a run, the order of a purchase's toasts, a done task not done
// twice, and the page reward.
#include <gtest/gtest.h>

#include "state/StateTest.h"
#include "tasks/TaskTable.h"

class TaskReports : public StateTest {};

TEST_F(TaskReports, OnlyTheCurrentPageCounts) {
    TaskData::pageTask = 2;
    TaskData::Report(TaskEvent::jump);  // tasks 3, 19 (pages 0, 1) and later pages
    TaskData::Report(TaskEvent::roll);  // 6, 9 (page 0), 44 (page 4) ...
    EXPECT_FLOAT_EQ(TaskData::Counter(3), 0);
    EXPECT_FLOAT_EQ(TaskData::Counter(44), 0);
    TaskData::Report(TaskEvent::jetpackPickup);  // 25 is on page 2
    EXPECT_FLOAT_EQ(TaskData::Counter(25), 1);
    EXPECT_FLOAT_EQ(TaskData::Counter(48), 0);  // page 4 starts from 0 when it opens
}

TEST_F(TaskReports, CoinLossNeverTakesACounterBelowZero) {
    TaskData::Report(TaskEvent::coinPickup, 8);
    EXPECT_FLOAT_EQ(TaskData::Counter(0), 8);
    TaskData::Report(TaskEvent::coinLoss, -20);
    EXPECT_FLOAT_EQ(TaskData::Counter(0), 0);
    TaskData::Report(TaskEvent::coinPickup, 100);
    EXPECT_EQ(TaskData::listTask[0], 1);
}

TEST_F(TaskReports, ThresholdKindsCompareTheValueAtTheTarget) {
    TaskData::pageTask = 1;
    TaskData::Report(TaskEvent::laneStay, 5.5f);
    EXPECT_EQ(TaskData::listTask[1], 0);
    TaskData::Report(TaskEvent::laneStay, 6);  // exactly the target: done
    EXPECT_EQ(TaskData::listTask[1], 1);
    EXPECT_FLOAT_EQ(TaskData::Counter(11), 0);  // no counter moves

    TaskData::pageTask = 2;
    TaskData::Report(TaskEvent::caught, 10.5f);
    EXPECT_EQ(TaskData::listTask[9], 0);
    TaskData::Report(TaskEvent::caught, 10);  // caught at 10.0 s still counts
    EXPECT_EQ(TaskData::listTask[9], 1);
}

TEST_F(TaskReports, ARunClearsOnlyItsOwnCountersOfTheCurrentPage) {
    TaskData::pageTask = 1;
    TaskData::Report(TaskEvent::jump, 1);          // 19: in one run
    TaskData::Report(TaskEvent::coinPickup, 150);  // 12 and 18: in one run
    TaskData::Report(TaskEvent::barrierPassed);    // 14: across runs
    TaskData::countTimeRun = 7;
    TaskData::ResetOneRun();
    EXPECT_FLOAT_EQ(TaskData::Counter(19), 0);
    EXPECT_FLOAT_EQ(TaskData::Counter(12), 0);
    EXPECT_FLOAT_EQ(TaskData::Counter(18), 0);
    EXPECT_FLOAT_EQ(TaskData::Counter(14), 1);
    EXPECT_FLOAT_EQ(TaskData::countTimeRun, 0);
}

TEST_F(TaskReports, AShopBoxTicksItsTasksInThePurchaseOrder) {
    // Page 2 holds 20 (buy 1 safe box); page 6 holds 61 and 64. The box and the spend tick
    // together; the toast kept pending is the last one.
    TaskData::pageTask = 6;
    TaskData::Report(TaskEvent::shopMysteryBox, 80000);
    EXPECT_FLOAT_EQ(TaskData::Counter(61), 1);
    EXPECT_EQ(TaskData::listTask[4], 1);  // 64: 80,000 coins spent
    EXPECT_EQ(TaskData::newTaskDone, 64);
    TaskData::Report(TaskEvent::shopMysteryBox, 10);
    TaskData::Report(TaskEvent::shopMysteryBox, 10);
    EXPECT_EQ(TaskData::listTask[1], 1);        // 61: three boxes
    EXPECT_FLOAT_EQ(TaskData::Counter(53), 0);  // page 5: not counted
}

TEST_F(TaskReports, ADoneTaskOrATaskOfAnotherPageIsNotDoneAgain) {
    TaskData::pageTask = 5;
    TaskData::listTask = {1, 1, 1, 0, 1, 1, 1, 1, 1, 1};
    // The skip's spend completes 53, which fills page 5; the skip's own UpdateTaskDone(53) must
    // not tick slot 3 of page 6.
    TaskData::Report(TaskEvent::coinsSpent, 50000);
    EXPECT_EQ(TaskData::pageTask, 6);
    TaskData::UpdateTaskDone(53);
    EXPECT_EQ(TaskData::listTask, (std::array<int, 10>{}));
    EXPECT_EQ(SaveLoadData::LoadData("SaveTaskList"), "0;0;0;0;0;0;0;0;0;0");
    TaskData::UpdateTaskDone(63);  // on page 6: done
    EXPECT_EQ(TaskData::listTask[3], 1);
    TaskData::UpdateTaskDone(63);
    EXPECT_EQ(TaskData::newTaskDone, 63);
}

TEST_F(TaskReports, AFullPageOffTheMainPagePaysItsCardWithThePageTurnAndItsPopupWaits) {
    TaskData::pageTask = 0;
    TaskData::listTask = {1, 1, 1, 0, 1, 1, 1, 1, 1, 1};
    memoryStore->ClearLog();
    for (int i = 0; i < 20; ++i) TaskData::Report(TaskEvent::jump);
    EXPECT_EQ(TaskData::pageTask, 1);
    EXPECT_EQ(TaskData::newTaskDone, 3);
    EXPECT_TRUE(TaskData::newTaskPage);
    // The card is stored in the commit that stores the next page: a kill before the main page
    // returns keeps it.
    EXPECT_EQ(Modules::totalScratchCard, 1);
    EXPECT_EQ(SaveLoadData::LoadData("SaveScratchCard"), "1");
    EXPECT_EQ(Flushes(), 1);

    TaskData::ShowPending();  // the main page is not shown: nothing happens
    EXPECT_TRUE(TaskData::newTaskPage);
}

TEST_F(TaskReports, AStoredPageOutsideTheBookReadsAsTheFirst) {
    for (const char* page : {"16", "99999999999", "-1"}) {
        Stored("SaveTaskPage", page);
        SaveLoadData::UseDeviceKey(kDeviceId);
        TaskData::pageTask = 4;
        TaskData::LoadDataTask();
        EXPECT_EQ(TaskData::pageTask, 0) << page;
        EXPECT_FALSE(TaskData::CheckTaskDone(0)) << page;
    }
}
