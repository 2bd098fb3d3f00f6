// TaskDump: the "tasks" and "missions" sections of the state dump: the task page in progress
// with its counters, and the daily mission and challenge as held.
#pragma once

class TaskDump {
  public:
    TaskDump() = delete;
    static void Register();
    // What the dump shows of the daily records: counted when a reward popup pays one.
    static inline int missionsPaid = 0;
    static inline int challengesPaid = 0;
};
