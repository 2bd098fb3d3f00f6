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

  private:
    static inline Loader loader = nullptr;
};
