// The task store as the save uses it: the page, its ten done flags and the two stored
// challenge counters, and the stored counting event.
#include <gtest/gtest.h>

#include "state/StateTest.h"
#include "engine/platform/Settings.h"

using engine::Settings;

// Checks the task store through its saved strings as well as its fields: values go in and come out
// through SaveLoadData, and the memory store's log shows whether a call wrote anything. Task
// numbers follow the page layout, page * 10 + slot, so task 95 is slot 5 of page 9. The counting
// tests set the page before they report, since tasks of other pages are ignored.
class TaskDataStore : public StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // The key is set after the base SetUp and before a test stores its first value, so saving
        // and loading share one key.
        SaveLoadData::UseDeviceKey(kDeviceId);
    }
};

TEST_F(TaskDataStore, LoadReadsPageFlagsAndCounters) {
    SaveLoadData::SaveData("SaveTaskPage", "9");
    SaveLoadData::SaveData("SaveTaskList", "1;0;1;0;0;0;0;0;0;1");
    SaveLoadData::SaveData("SaveTask95", "3");
    SaveLoadData::SaveData("SaveTask114", "12");
    // Clears the writes made by the setup above, so the last check sees only what loading wrote.
    memoryStore->ClearLog();
    TaskData::LoadDataTask();
    EXPECT_EQ(TaskData::pageTask, 9);
    EXPECT_EQ(TaskData::listTask, (std::array<int, 10>{1, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(TaskData::Counter(95), 3);
    EXPECT_FLOAT_EQ(TaskData::Counter(114), 12);
    EXPECT_TRUE(WrittenKeys().empty());
}

TEST_F(TaskDataStore, LoadDefaultsForMissingShortOrRejectedValues) {
    SaveLoadData::SaveData("SaveTaskList", "1;1;1;1;1;1;1;1;1");  // nine parts: no list
    SaveLoadData::SaveData("SaveTask114", "-4");
    SaveLoadData::SaveData("SaveTaskPage", "3");
    // Overwrites the entry stored beside the page, bypassing SaveData. The two no longer agree, so
    // the page reads as 0 although "3" was stored.
    Settings::SetString("SaveTaskPagemh", "zz");
    TaskData::LoadDataTask();
    EXPECT_EQ(TaskData::pageTask, 0);
    EXPECT_EQ(TaskData::listTask, (std::array<int, 10>{}));
    EXPECT_FLOAT_EQ(TaskData::Counter(114), 0);

    SaveLoadData::SaveData("SaveTaskList", "0;1;0;0;0;0;0;0;0;0;7;7");  // extra parts ignored
    TaskData::LoadDataTask();
    EXPECT_EQ(TaskData::listTask[1], 1);
}

TEST_F(TaskDataStore, SaveTaskDataWritesPageAndFlags) {
    TaskData::pageTask = 11;
    TaskData::listTask = {0, 1, 0, 0, 0, 0, 0, 0, 1, 0};
    TaskData::SaveTaskData();
    EXPECT_EQ(SaveLoadData::LoadData("SaveTaskPage"), "11");
    EXPECT_EQ(SaveLoadData::LoadData("SaveTaskList"), "0;1;0;0;0;0;0;0;1;0");
}

TEST_F(TaskDataStore, HandleTaskSaveCountsStoresAndCompletes) {
    TaskData::pageTask = 11;  // task 114 is slot 4 of page 11
    // The arguments after the task are the step, the target and the minimum; 19 steps stop one
    // short of 20.
    for (int i = 0; i < 19; ++i) TaskData::HandleTaskSave(114, 1, 20, 0);
    EXPECT_EQ(SaveLoadData::LoadData("SaveTask114"), "19");
    EXPECT_EQ(TaskData::listTask[4], 0);
    TaskData::HandleTaskSave(114, 1, 20, 0);
    EXPECT_EQ(TaskData::listTask[4], 1);
    EXPECT_EQ(SaveLoadData::LoadData("SaveTask114"), "20");
    EXPECT_EQ(SaveLoadData::LoadData("SaveTaskList"), "0;0;0;0;1;0;0;0;0;0");

    memoryStore->ClearLog();
    // The counter stays at 20 rather than going on to 21.
    TaskData::HandleTaskSave(114, 1, 20, 0);  // done: nothing moves, nothing stored
    TaskData::HandleTaskSave(95, 1, 5, 0);    // another page: ignored
    EXPECT_TRUE(WrittenKeys().empty());
    EXPECT_FLOAT_EQ(TaskData::Counter(114), 20);
    EXPECT_FLOAT_EQ(TaskData::Counter(95), 0);

    // -1 and 160 lie just outside the valid range on either side.
    TaskData::HandleTaskSave(-1, 1, 5, 0);  // no such task
    TaskData::HandleTaskSave(160, 1, 5, 0);
    EXPECT_TRUE(WrittenKeys().empty());
}

TEST_F(TaskDataStore, MinimumAndAFullPageOpenTheNext) {
    TaskData::pageTask = 9;
    // 0 - 3 would give -3; the minimum of 0 holds it.
    TaskData::HandleTaskSave(95, -3, 5, 0);
    EXPECT_FLOAT_EQ(TaskData::Counter(95), 0);  // never below the minimum
    // Only slot 5 is open, which is task 95, so reaching its target of 5 fills the page and the
    // flags start again for page 10.
    TaskData::listTask = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1};
    TaskData::HandleTaskSave(95, 5, 5, 0);
    EXPECT_EQ(TaskData::pageTask, 10);
    EXPECT_EQ(TaskData::listTask, (std::array<int, 10>{}));
    EXPECT_TRUE(TaskData::newTaskPage);
    EXPECT_EQ(SaveLoadData::LoadData("SaveTaskPage"), "10");

    TaskData::pageTask = 15;  // the last page is played again
    TaskData::listTask = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    // Task 159 is slot 9 of page 15, the only one open, so this fills the last page and there is
    // no page 16 to turn to.
    TaskData::UpdateTaskDone(159);
    EXPECT_EQ(TaskData::pageTask, 15);
}
