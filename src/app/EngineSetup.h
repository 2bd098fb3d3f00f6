// Plugs the engine's services into the frame: physics into the fixed step, the UI's pointer
// handling after input, and the input script's presses and positions into the UI.
#pragma once

#include <functional>

// Safe to call more than once (tests do); each service is hooked in once per process. Without
// `dumpState` the state dump's per-frame watch stays out of the frame.
void InstallEngineServices(bool dumpState = true);

// Input that arrives inside the frame, before the UI reads it (the input script): it then runs
// where the frame runs, so a press that loads a scene has that load carried out after the frame.
void SetFrameInputFeed(std::function<void()> feed);
