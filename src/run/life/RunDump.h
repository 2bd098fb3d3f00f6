// RunDump: the run in the state dump: every scalar run value of the state holder with the
// playing hero's state, lane and place (`run`), and the run that ended last (`lastRun`), with
// the seconds of play at each of its crashes.
#pragma once

class RunDump {
  public:
    RunDump() = delete;

    // Registers the sections and the per-frame watch that notes run starts and crashes. Once.
    static void RegisterStateDump();

    // The current run has ended: by "crash" (a crash that was not revived), "fall" (out of the
    // world) or "home" (left from the pause box). Keeps its values as the last run.
    static void RunEnded(const char* endedBy);
};
