// TaskTable: the 160 tasks as data (target, kind, whether a run clears the counter) and, per
// event, the tasks it feeds in order. Read from the game's task file by a checked parser: any
// fault in the file is named, and a table with faults is not used.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tasks/TaskEvent.h"

class TaskTable {
  public:
    static constexpr int kTaskCount = 160;
    static constexpr int kTasksPerPage = 10;

    enum class Kind { count, save, stay, less };

    struct Task {
        int id = -1;
        int page = 0;
        float target = 0;
        Kind kind = Kind::count;
        bool run = false;  // the counter starts again with every run
    };

    // One task an event feeds: with the event's amount, or with a fixed 1.
    struct Feed {
        int task = 0;
        bool one = false;
    };

    struct Result {
        bool ok = false;
        std::vector<std::string> problems;
    };

    // Parses `text` into this table; `origin` labels the messages.
    Result Parse(std::string_view text, std::string_view origin);

    const Task& task(int id) const { return tasks_[id]; }
    const std::vector<Feed>& feeds(TaskEvent event) const { return feeds_[static_cast<int>(event)]; }
    // The ids whose counters a run clears, in id order.
    const std::vector<int>& runTasks() const { return runTasks_; }

    // The table the game plays with, parsed from the file compiled into the game on first use.
    static const TaskTable& Game();

  private:
    std::array<Task, kTaskCount> tasks_{};
    std::array<std::vector<Feed>, TaskEvents::kCount> feeds_{};
    std::vector<int> runTasks_;
};
