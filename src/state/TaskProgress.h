// TaskProgress: how the state's load reads the tasks' progress with the rest of the saved game.
// The tasks set the loader as the program starts (TaskData.cpp); without them nothing is read.
#pragma once

class TaskProgress {
  public:
    TaskProgress() = delete;
    using Loader = void (*)();

    static void SetLoader(Loader load) { loader = load; }
    static void Load() {
        if (loader) loader();
    }
    // What a run's reset starts again: the day's mission and challenge counters and the tasks of
    // one run (set by the tasks as the program starts).
    static void SetRunReset(Loader reset) { runReset = reset; }
    static void ResetRun() {
        if (runReset) runReset();
    }

  private:
    static inline Loader loader = nullptr;
    static inline Loader runReset = nullptr;
};
