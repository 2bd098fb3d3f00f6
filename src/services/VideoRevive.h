// VideoRevive: what the reward dispatch asks of the run when a revive video ends: the revive
// it paid for, or the revive box's decline when it will not pay. The run's life cycle sets both
// as the program starts (run/life/ModulesLife.cpp); without a run nothing happens.
#pragma once

class VideoRevive {
  public:
    VideoRevive() = delete;
    using Step = void (*)();

    static void Set(Step earned, Step notEarned) {
        earned_ = earned;
        notEarned_ = notEarned;
    }
    static void Earned() {
        if (earned_) earned_();
    }
    static void NotEarned() {
        if (notEarned_) notEarned_();
    }

  private:
    static inline Step earned_ = nullptr;
    static inline Step notEarned_ = nullptr;
};
